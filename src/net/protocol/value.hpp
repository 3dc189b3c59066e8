#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace cinder::net {

/// One argument of a remote call, item of creation data or item of a state stream. Always finite on arrival.
using Value = std::variant<bool, int, float, glm::vec2, glm::vec3>;
using Values = std::vector<Value>;

namespace detail {
template <class... Types, std::size_t... index>
std::optional<std::tuple<Types...>> unpack(const Values& values, std::index_sequence<index...>) {
    if (values.size() != sizeof...(Types) || !(std::holds_alternative<Types>(values[index]) && ...))
        return std::nullopt;
    return std::tuple<Types...>{std::get<Types>(values[index])...};
}
} // namespace detail

/// The values as a tuple, or nothing unless they are exactly these types in this order.
template <class... Types>
std::optional<std::tuple<Types...>> unpack(const Values& values) {
    return detail::unpack<Types...>(values, std::index_sequence_for<Types...>{});
}

using Property = std::variant<bool, int, double, std::vector<std::string>, std::vector<int>, std::vector<glm::vec3>>;

/// The name of a property and the type of its value. A numbered key has its number written after the word.
template <class T>
struct Key {
    std::string_view word;
    std::optional<int> number;

    std::string text() const { return std::string(word) + (number ? std::to_string(*number) : ""); }
};

/// The properties of a room or a player, or a set of changes to them.
struct Properties {
    std::map<std::string, Property> entries;

    Properties() = default;
    template <class T>
    Properties(const Key<T>& key, std::type_identity_t<T> value) {
        set(key, std::move(value));
    }

    /// Chains: `Properties().set(keys::kills, 0).set(keys::deaths, 0)`.
    template <class T>
    Properties& set(const Key<T>& key, std::type_identity_t<T> value) {
        entries.insert_or_assign(key.text(), Property(std::move(value)));
        return *this;
    }

    template <class T>
    std::optional<T> get(const Key<T>& key) const {
        const auto entry = entries.find(key.text());
        if (entry == entries.end() || !std::holds_alternative<T>(entry->second))
            return std::nullopt;
        return std::get<T>(entry->second);
    }

    template <class T>
    bool has(const Key<T>& key) const {
        return get(key).has_value();
    }

    void merge(const Properties& changes) {
        for (const auto& [key, value] : changes.entries)
            entries.insert_or_assign(key, value);
    }

    bool operator==(const Properties&) const = default;
};

} // namespace cinder::net
