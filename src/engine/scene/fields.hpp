#pragma once

#include "engine/content/value.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"

#include <array>
#include <map>
#include <optional>
#include <span>

// How scene data becomes C++ values. A type can be a field if there is a `read(const Source&, T&)` for it, here or
// beside the type. A struct gets one by declaring `static void describe(Record<T>&)`, and an enum by a
// `choices(T)` function that returns its `Choice`s.

namespace cinder {

class Builder;

/// A value of scene data, and the means to follow its references.
struct Source {
    const Value& value;
    World& world;
    Builder* builder = nullptr; ///< Null where there are no objects to refer to.

    Source with(const Value& other) const { return {other, world, builder}; }

    /// The object whose component is being read.
    Object& owner() const;
    /// The object that this value refers to.
    Object& object() const;
    /// The items of this list, with lists in it spliced in and `false` left out.
    std::vector<const Value*> splicedItems() const;
};

/// True for the types of field that scene data may not leave out.
template <class T>
inline constexpr bool mustBeSet = false;
template <class T>
inline constexpr bool mustBeSet<Ref<T>> = true;
template <>
inline constexpr bool mustBeSet<Template> = true;

/// The named fields of a kind or a record.
class Fields {
public:
    using Read = std::function<void(void* owner, const Source&)>;

    void add(std::string_view name, bool required, Read read);
    /// A field that the kind sets itself, so that a value from scene data would have no effect: giving one is an error.
    void fix(std::string_view name, std::string why);
    bool has(std::string_view name) const;

    /// Reads the source's table into the owner. `handled` names a field that the caller has dealt with.
    void read(void* owner, const Source& source, std::string_view handled = {}) const;
    /// For a record, which has no items.
    void readRecord(void* owner, const Source& source) const;

private:
    struct Field {
        bool required;
        Read read;
    };
    std::map<std::string, Field, std::less<>> fields;
    std::size_t requiredCount = 0;
};

/// Declares fields of a `T`. `place` is a pointer to a member, or a function from a `T&` to a reference into it.
template <class T, class Self>
class FieldDeclarer {
public:
    /// References, templates, pictures and sounds must be set; any other field keeps its default when it is left out.
    template <class Place>
    Self& field(std::string_view name, Place place) {
        return declare(name, place, mustBeSet<std::remove_reference_t<std::invoke_result_t<Place, T&>>>);
    }
    template <class Place>
    Self& optional(std::string_view name, Place place) {
        return declare(name, place, false);
    }
    template <class Place>
    Self& required(std::string_view name, Place place) {
        return declare(name, place, true);
    }
    /// Rejects a value for a field that the row decides, with the reason.
    Self& fixed(std::string_view name, std::string why) {
        fields.fix(name, std::move(why));
        return static_cast<Self&>(*this);
    }

    bool hasField(std::string_view name) const { return fields.has(name); }

protected:
    explicit FieldDeclarer(Fields& into) : fields(into) {}

private:
    template <class Place>
    Self& declare(std::string_view name, Place place, bool required) {
        using Base = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        fields.add(name, required, [place](void* owner, const Source& source) {
            read(source, std::invoke(place, static_cast<T&>(*static_cast<Base*>(owner))));
        });
        return static_cast<Self&>(*this);
    }

    Fields& fields;
};

template <class T>
class Record : public FieldDeclarer<T, Record<T>> {
public:
    explicit Record(Fields& into) : FieldDeclarer<T, Record<T>>(into) {}
};

template <class Enum>
struct Choice {
    std::string_view name;
    Enum value;
};

void read(const Source& source, bool& out);
void read(const Source& source, int& out);
void read(const Source& source, float& out);
void read(const Source& source, double& out);
void read(const Source& source, std::string& out);
void read(const Source& source, Vec2& out);
void read(const Source& source, Vec3& out);
void read(const Source& source, Colour& out);
void read(const Source& source, Template& out);
void read(const Source& source, Ref<Object>& out);

template <std::derived_from<Component> T>
void read(const Source& source, Ref<T>& out) {
    const Object& object = source.object();
    out = object.find<T>();
    if (!out)
        throw ContentError{object.lacks(typeid(T))};
}

template <class T>
requires requires(Record<T>& record) {
    T::describe(record);
}
void read(const Source& source, T& out) {
    static const Fields fields = [] {
        Fields declared;
        Record<T> record{declared};
        T::describe(record);
        return declared;
    }();
    fields.readRecord(&out, source);
}

template <class Enum>
requires std::is_enum_v<Enum>
void read(const Source& source, Enum& out) {
    std::string names;
    for (const Choice<Enum>& choice : choices(Enum{})) {
        if (choice.name == source.value.asText()) {
            out = choice.value;
            return;
        }
        names.append(names.empty() ? "one of " : ", ").append(choice.name);
    }
    source.value.expected(names);
}

template <class T>
void read(const Source& source, std::optional<T>& out) {
    read(source, out.emplace());
}

/// Reads one entry of a list or a map, and says which if it is wrong.
template <class T>
void readEntry(const Source& source, std::string_view name, T& out) {
    try {
        read(source, out);
    } catch (const ContentError& error) {
        throw error.within(name);
    }
}

template <class T>
void read(const Source& source, std::vector<T>& out) {
    const std::vector<Value>& items = source.value.asList();
    out.clear();
    out.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        readEntry(source.with(items[i]), std::to_string(i + 1), out[i]);
}

template <class T, std::size_t count>
void read(const Source& source, std::array<T, count>& out) {
    const std::vector<Value>& items = source.value.asList();
    if (items.size() != count)
        source.value.expected("a list of " + std::to_string(count));
    for (std::size_t i = 0; i < count; ++i)
        readEntry(source.with(items[i]), std::to_string(i + 1), out[i]);
}

template <class T, class Compare>
void read(const Source& source, std::map<std::string, T, Compare>& out) {
    const Table& table = source.value.asTable();
    if (!table.items.empty())
        source.value.expected("named entries only");
    for (const auto& [name, value] : table.fields)
        readEntry(source.with(value), name, out[name]);
}

/// What was made of the source's table under that type before, or else an empty place to keep it in.
std::shared_ptr<const void>& cachedAsset(const Source& source, const std::type_info& type);

/// An asset: read once, and shared by every field that is given the same table. It cannot refer to objects.
template <class T>
void read(const Source& source, std::shared_ptr<const T>& out) {
    std::shared_ptr<const void>& cached = cachedAsset(source, typeid(T));
    if (!cached) {
        auto made = std::make_shared<T>();
        read(Source{source.value, source.world}, *made);
        cached = std::move(made);
    }
    out = std::static_pointer_cast<const T>(cached);
}

} // namespace cinder
