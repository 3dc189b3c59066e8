#pragma once

#include "engine/base/math.hpp"

namespace cinder {

/// Where an object is in the world: scaled, then turned, then moved. There is no shear.
struct Pose {
    Vec3 position{0};
    float rotation = 0;
    Vec2 scale{1};
    Vec2 right{1, 0}; ///< `direction(rotation)`. Mirroring does not turn it: a mirrored object faces `-right`.

    bool operator==(const Pose&) const = default;

    Vec2 up() const { return {-right.y, right.x}; }
    bool mirrored() const { return (scale.x < 0) != (scale.y < 0); }

    Vec2 toWorld(Vec2 local) const { return Vec2{position} + turned(local * scale, right); }

    Vec2 toLocal(Vec2 world) const {
        const Vec2 scaled = turned(world - Vec2{position}, {right.x, -right.y});
        return {scale.x == 0 ? 0 : scaled.x / scale.x, scale.y == 0 ? 0 : scaled.y / scale.y};
    }
};

} // namespace cinder
