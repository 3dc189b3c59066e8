/*
 * Turns the names of keys in content into `Key` values, by their place in one table that runs
 * parallel to the enum. The assertion checks only the count, so a key must be added at the same
 * place in both.
 */
#include "engine/input/key.hpp"

#include "engine/scene/fields.hpp"

#include <algorithm>

namespace cinder {
namespace {

// clang-format off
constexpr std::string_view names[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Home", "End", "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "MouseLeft", "MouseRight", "MouseMiddle",
};
// clang-format on
static_assert(std::size(names) == keyCount);

// Throws for a value that is not text as well as for an unknown name.
Key readKey(const Value& name) {
    const std::optional<Key> key = keyNamed(name.asText());
    if (!key)
        throw ContentError{"there is no key '" + name.asText() + "'"};
    return *key;
}

} // namespace

std::optional<Key> keyNamed(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names))
        return std::nullopt;
    // "Space" comes after 26 letters and 10 digits, so it gives 36, which is `Key::space`. Case
    // matters: "space" is not found.
    return static_cast<Key>(found - names);
}

void read(const Source& source, Keys& out) {
    if (source.value.isText())
        out.any = {readKey(source.value)};
    else
        for (const Value* name : source.splicedItems())
            out.any.push_back(readKey(*name));
}

} // namespace cinder
