#pragma once

#include "engine/prefs/prefs.hpp"

#include <cstddef>

namespace cinder {

/// The option of `count` that a choice key names, counted from 0. A key that is missing, holds another type or names no
/// option, as a damaged or hand-edited save may, reads as the first: a level always has its hero, and a menu its words.
inline std::size_t chosenOption(const Prefs& prefs, IntKey key, std::size_t count) {
    const int number = prefs.get(key);
    return number >= 1 && static_cast<std::size_t>(number) <= count ? static_cast<std::size_t>(number) - 1 : 0;
}

} // namespace cinder
