/*
 * Holds a body's settings and motion, and notes in `changed` when the simulation must take them
 * over. Setters only write fields here; the `Carrier` reads them before the next physics step and
 * writes the velocities back after it. The carrier exists only while the body is switched on and
 * shown.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/carrier.hpp"
#include "engine/physics/collider.hpp"

namespace cinder {

void Body::describe(Kind<Body>& kind) {
    kind.field("type", &Body::type_)
        .field("mass", &Body::mass_)
        .field("gravityScale", &Body::gravityScale_)
        .field("drag", &Body::drag)
        .field("angularDrag", &Body::angularDrag)
        .field("fixedRotation", &Body::fixedRotation)
        .field("fast", &Body::fast)
        .field("centreOfMass", &Body::centreOfMass)
        .field("velocity", &Body::velocity_)
        .field("angularVelocity", &Body::angularVelocity_);
}

Body::Body() = default;
Body::~Body() = default;

void Body::loaded() {
    // `addImpulse` divides by the mass, so 0 cannot be let through.
    if (mass_ <= 0)
        throw ContentError{"mass: it must be more than 0"};
    if (drag < 0 || angularDrag < 0)
        throw ContentError{"drag cannot be negative"};
    if (object().find<Body>() != this)
        throw ContentError{"an object can have only one"};
}

void Body::enable() {
    carrier();
    // Colliders that became live while it was switched off have been on their own.
    for (Collider* collider : object().findAllWithin<Collider>())
        if (collider->ownCarrier)
            collider->attach();
}

void Body::disable() {
    // Destroying the carrier also disconnects its joints and detaches its colliders. The settings
    // stay for the next time it is switched on.
    carrier_.reset();
    velocity_ = force_ = Vec2{0};
    angularVelocity_ = torque_ = 0;
}

Carrier* Body::carrier() {
    if (!carrier_ && enabled() && object().shown()) {
        carrier_.emplace(object(), this);
        // A new carrier starts without the velocities, so they have to be handed over before its
        // first step.
        changed = true;
    }
    return carrier_ ? &*carrier_ : nullptr;
}

void Body::setVelocity(Vec2 velocity) {
    // `|=` keeps an earlier change that is still waiting. Setting the same velocity again marks
    // nothing, and so does not wake a sleeping body.
    changed |= std::exchange(velocity_, velocity) != velocity;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    changed |= std::exchange(angularVelocity_, degreesPerSecond) != degreesPerSecond;
}

void Body::addForce(Vec2 force) {
    // Forces add up until the next step takes the sum and sets it back to 0.
    force_ += force;
    changed = true;
}

void Body::addTorque(float torque) {
    torque_ += torque;
    changed = true;
}

void Body::addImpulse(Vec2 impulse) {
    // A kinematic body ignores impulses. For a dynamic one of mass 2, an impulse of 6 adds 3 to
    // the velocity.
    if (type_ == BodyType::dynamic)
        setVelocity(velocity_ + impulse / mass_);
}

void Body::setType(BodyType type) {
    if (std::exchange(type_, type) == type)
        return;
    // The carrier changes the simulated body's type when it prepares the next step.
    changed = true;
    if (type == BodyType::kinematic) {
        velocity_ = Vec2{0};
        angularVelocity_ = 0;
    }
}

void Body::setGravityScale(float scale) {
    changed |= std::exchange(gravityScale_, scale) != scale;
}

} // namespace cinder
