#pragma once

#include "app/settings.hpp"

namespace cinder {

/// Plays the game in a window until it is closed. Throws if it cannot begin.
void play(const Settings& settings);

} // namespace cinder
