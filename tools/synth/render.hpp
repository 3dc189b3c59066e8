#pragma once

#include "synth/recipe.hpp"
#include "synth/signal.hpp"

namespace synth {

/// The finished sound: two channels if any track is panned, otherwise one. It has the recipe's loudness as far as the
/// ceiling allows, and either ends in silence or loops without a seam. The same recipe always gives the same samples.
/// Throws std::runtime_error if the recipe makes no sense.
std::vector<Samples> render(const Recipe& recipe);

} // namespace synth
