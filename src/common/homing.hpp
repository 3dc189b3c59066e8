#pragma once

#include "engine/physics/body.hpp"
#include "engine/scene/object.hpp"

namespace cinder {

/// Flies a missile nose first, its nose being its up axis, and turns the nose towards the target. For a physics step.
inline void homeIn(Object& missile, Vec2 target, float speed, float turnRate) {
    const Vec2 wanted = normalised(target - missile.position());
    const Vec2 nose = missile.pose().up();
    Body& body = missile.get<Body>();
    body.setAngularVelocity((nose.x * wanted.y - nose.y * wanted.x) * turnRate);
    body.setVelocity(nose * speed);
}

} // namespace cinder
