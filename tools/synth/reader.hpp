#pragma once

#include "engine/content/value.hpp"
#include "synth/recipe.hpp"

namespace synth {

/// Throws a `ContentError` that names the place of an unknown field or a wrong value.
Recipe readRecipe(const cinder::Value& value);

} // namespace synth
