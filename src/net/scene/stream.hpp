#pragma once

#include "net/protocol/value.hpp"

namespace cinder::net {

/// One message of an object's state stream, which its owner writes and every other copy reads in the same order.
/// It holds up to eight of `bool`, `int`, `float`, `Vec2` and `Vec3`.
class Stream {
public:
    /// For writing.
    Stream() = default;
    /// For reading.
    Stream(Values received, double sentAt) : values(std::move(received)), sent(sentAt) {}

    bool isWriting() const { return !sent; }
    /// The network time at which the message that is being read was sent.
    double sentAt() const { return sent.value_or(0); }

    template <class... Types>
    void write(const Types&... items) {
        (values.emplace_back(std::in_place_type<Types>, items), ...);
    }

    /// Reads all of them, or, if the peer sent something else, none: then it returns false.
    template <class... Types>
    [[nodiscard]] bool read(Types&... items) {
        std::size_t at = position;
        if (at + sizeof...(Types) > values.size() || !(std::holds_alternative<Types>(values[at++]) && ...)) {
            mismatched = true;
            return false;
        }
        ((items = std::get<Types>(values[position++])), ...);
        return true;
    }

private:
    friend class NetworkView;

    Values values;
    std::optional<double> sent;
    std::size_t position = 0;
    bool mismatched = false;
};

} // namespace cinder::net
