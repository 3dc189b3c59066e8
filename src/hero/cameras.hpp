#pragma once

#include <string_view>

namespace cinder {
class World;
}

namespace cinder::hero {

// A main camera that lacks the component is no error: a death must run to its end whatever the level carries.

/// Switches the main camera's follow off, which freezes the view where it is.
void holdView(World& world, std::string_view follow = "Camera1");
void stopMusic(World& world);

} // namespace cinder::hero
