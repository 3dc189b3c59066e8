#pragma once

#include "engine/render/geometry.hpp"

namespace cinder {

/// What the game is drawn on, whether or not there is a display: `world.get<Screen>()`.
/// Screen space is in real pixels, from the bottom left corner, with y up.
struct Screen {
    /// The size that widgets are laid out for.
    static constexpr Vec2 reference{1280, 720};

    Vec2 size = reference;
    int framesPerSecond = 0; ///< A rate to keep in place of the display's own, which 0 stands for.

    Box box() const { return {Vec2{0}, size}; }
};

} // namespace cinder
