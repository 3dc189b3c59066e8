#pragma once

#include <string>
#include <vector>

namespace cinder::playtest {

/// The names of the scenes of the index, in build order.
std::vector<std::string> shippedScenes();

/// Those of them that are story or survival missions.
std::vector<std::string> shippedMissions();

} // namespace cinder::playtest
