#pragma once

#include "common/steps.hpp"

/// What the menu's tables add to the vocabulary of steps.
namespace cinder::frontend {

// A move between large screens happens behind an overlay.
inline constexpr float untilSwap = 1.33f;
inline constexpr float untilClear = 1.36f; ///< From the swap.

/// Plays the sound in one field once, on the sound source in another.
Action playOn(std::string_view source, std::string_view sound);

/// Scales a panel in with a bounce, and lets its group take touches.
Action popIn(std::string_view panel, std::string_view group);
/// Takes it away at once.
Action popOut(std::string_view panel, std::string_view group);
inline constexpr float popInTime = 0.7f;

} // namespace cinder::frontend
