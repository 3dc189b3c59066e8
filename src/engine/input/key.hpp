#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace cinder {

struct Source;

/// A key, by its place on the keyboard whatever the layout, or a mouse button. Escape is also a phone's back key.
enum class Key {
    // clang-format off
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    space, enter, escape, tab, backspace, del, home, end, left, right, up, down,
    leftShift, rightShift, leftCtrl, rightCtrl, leftAlt, rightAlt,
    mouseLeft, mouseRight, mouseMiddle,
    // clang-format on
};

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::mouseMiddle) + 1;

/// "A", "1", "Space", "Return", "Escape", "Left", "LeftShift", "MouseLeft" and so on.
std::optional<Key> keyNamed(std::string_view name);

/// A field for the keys that do one thing: a name, or a list of names.
struct Keys {
    std::vector<Key> any;
};

void read(const Source& source, Keys& out);

} // namespace cinder
