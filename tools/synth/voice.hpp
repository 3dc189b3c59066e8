#pragma once

#include "synth/recipe.hpp"
#include "synth/signal.hpp"

namespace synth {

/// Plays a voice from its attack until it is silent. Its pitch is multiplied by `frequency`, and the note is held for
/// `seconds`. The seed chooses its noise.
Samples playNote(const Voice& voice, double frequency, double seconds, unsigned seed);

/// Exactly `seconds` of a voice whose end runs on into its start. Its rates are rounded to whole cycles for that.
Samples playDrone(const Voice& voice, double seconds, unsigned seed);

} // namespace synth
