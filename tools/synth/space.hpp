#pragma once

#include "synth/signal.hpp"

/// Effects that put a sound in a place. Each returns only what it adds, which outlasts its input.
namespace synth {

/// The reverberation of a room in which a sound takes `seconds` to die.
Stereo reverberate(const Samples& input, double seconds);

/// Repeats `seconds` apart that bounce from left to right and grow dull.
Stereo echo(const Samples& input, double seconds);

} // namespace synth
