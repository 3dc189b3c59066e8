#pragma once

#include "net/protocol/limits.hpp"

/// What a message says about each of its fields. A message lists them once, in `fields`, and writing, reading and
/// checking all follow that list. Flags, vectors, values and properties have the fixed bounds of limits.hpp.
namespace cinder::net::field {

/// A number or an enumerator between two bounds, both included.
template <class T>
struct Range {
    T lowest, highest;
};
template <class T>
Range(T, T) -> Range<T>;

/// Plain text of a bounded length in bytes.
struct Text {
    int shortest, longest;
};

/// A name that selects something in the game: letters, digits and underscores, so that it is never a path.
struct Identifier {};

/// A list with at most so many items.
struct Items {
    int most;
};

constexpr Range actor{0, limits::players - 1};
constexpr Range roomSize{1, limits::players};
constexpr Range time{0.0, limits::seconds};
constexpr Text name{1, limits::nameBytes};
constexpr Text optionalName{0, limits::nameBytes};
constexpr Text sentence{1, limits::chatBytes};

} // namespace cinder::net::field
