#pragma once

namespace cinder::autoplay {

/// How the stand-in plays. All but the first are there to show that a mission can be lost.
enum class Style {
    careful,
    neverFire, ///< Dodges, but leaves the enemy alone.
    onlyRun,   ///< Follows the way, and heeds nothing but the ground.
    standStill,
};

} // namespace cinder::autoplay
