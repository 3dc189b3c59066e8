#pragma once

#include <string_view>

// The name of a saved value together with its type and what it reads as while it is missing. A key does not own its
// name.

namespace cinder {

struct IntKey {
    std::string_view name;
    int fallback = 0;
    /// For a stat that nothing but a positive number makes sense of: 0 or less reads as if the key were missing.
    bool positive = false;
};

struct FloatKey {
    std::string_view name;
    float fallback = 0;
    /// For a stat that nothing but a positive number makes sense of, such as a maximum health: any other value, one
    /// that is not a number included, reads as if the key were missing.
    bool positive = false;
};

/// Reads as empty while it is missing.
struct TextKey {
    std::string_view name;
};

/// An integer that counts as set only while it equals its marker.
struct FlagKey {
    std::string_view name;
    int marker = 1;
};

} // namespace cinder
