#pragma once

#include "engine/physics/physics.hpp"
#include "engine/render/geometry.hpp"

namespace cinder::match {

/// Where in an arena a fighter's body fits. It asks the physics once for each small cell, and remembers.
class Airspace {
public:
    Airspace(const Physics& physics, const Box& area, Vec2 bodySize);

    /// Platforms that can be jumped through are not in the way. Outside the area nothing fits, but the sky is open.
    bool fits(Vec2 feet) const;

private:
    static constexpr float cell = 0.25f;

    const Physics& physics;
    Box area;
    Vec2 bodySize;
    int columns, rows;
    mutable std::vector<std::optional<bool>> known;
};

} // namespace cinder::match
