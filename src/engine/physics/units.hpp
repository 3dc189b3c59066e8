#pragma once

#include "engine/base/math.hpp"

#include <box2d/b2_math.h>

namespace cinder {

/// Box2D caps speeds at 2 m a step. At this scale that is 200 units a second, and converting never rounds.
constexpr float metresPerUnit = 0.5f;

inline b2Vec2 toMetres(Vec2 units) {
    return {units.x * metresPerUnit, units.y * metresPerUnit};
}

inline Vec2 toUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} / metresPerUnit;
}

} // namespace cinder
