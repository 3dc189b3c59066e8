#pragma once

#include "engine/physics/carrier.hpp"
#include "engine/scene/kind.hpp"

namespace cinder {

enum class BodyType {
    dynamic,  ///< Falls, and is stopped by solid colliders.
    kinematic ///< Goes only where its velocity or its object takes it.
};

constexpr std::array<Choice<BodyType>, 2> choices(BodyType) {
    return {{{"dynamic", BodyType::dynamic}, {"kinematic", BodyType::kinematic}}};
}

/// Makes its object move by physics, with the colliders at and below it. Every operation works at any time: before it
/// wakes, while it is hidden and in contact hooks. Hiding it or switching it off brings it to rest.
///
/// To place a body, place its object. In physics step and contact hooks the object is where the body is; for the rest
/// of the frame it is between the last two steps, where it is drawn. A dynamic body that a script moves a little at a
/// time walks: it follows slopes and stops at walls.
class Body : public Component {
public:
    static void describe(Kind<Body>& kind);

    Body();
    ~Body() override;

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(float degreesPerSecond);

    /// Acts during the next physics step only, and so changes the velocity by `force * 0.02 / mass`.
    void addForce(Vec2 force);
    /// Acts during the next physics step only; counter-clockwise.
    void addTorque(float torque);
    /// Changes the velocity at once, by `impulse / mass`.
    void addImpulse(Vec2 impulse);

    BodyType type() const { return type_; }
    /// A body that becomes kinematic stops where it is.
    void setType(BodyType type);
    float mass() const { return mass_; }
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    void loaded() override;
    void enable() override;
    void disable() override;

private:
    friend class Carrier;
    friend class Collider;
    friend class WheelJoint;

    /// Its part in the simulation, made on demand so that components may become live in any order. Null unless it is
    /// switched on and shown.
    Carrier* carrier();

    BodyType type_ = BodyType::dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    bool fast = false;
    std::optional<Vec2> centreOfMass;
    Vec2 velocity_{0};
    float angularVelocity_ = 0;

    Vec2 force_{0};
    float torque_ = 0;
    bool changed = true;             ///< Since the simulation last took these values over.
    std::optional<Carrier> carrier_; ///< Kept in place, as the simulation reads it beside the body's fields.
};

} // namespace cinder
