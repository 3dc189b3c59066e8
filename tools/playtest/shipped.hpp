#pragma once

#include "engine/scene/scenes.hpp"
#include "playtest/session.hpp"

namespace cinder::playtest {

/// The scenes of the index whose files exist. The others are named on the console.
std::vector<Scenes::Entry> shippedScenes(Console console);

} // namespace cinder::playtest
