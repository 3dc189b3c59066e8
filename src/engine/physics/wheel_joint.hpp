#pragma once

#include "engine/physics/body.hpp"

class b2WheelJoint;

namespace cinder {

/// On a chassis: holds a wheel on a spring where it was placed, and can drive it. A `Ref<WheelJoint>` field takes an
/// object's first joint, so give each joint a child object of the chassis; it uses the nearest `Body` at or above it.
class WheelJoint : public Component {
public:
    static void describe(Kind<WheelJoint>& kind);

    /// Degrees a second, counter-clockwise: a negative speed drives to the right.
    void runMotor(float speed, float maxTorque);
    /// With the torque that it had, at first that of scene data.
    void runMotor(float speed) { runMotor(speed, maxTorque_); }
    /// Lets the wheel roll freely.
    void stopMotor() { motorRunning_ = false; }

    bool motorRunning() const { return motorRunning_; }
    float motorSpeed() const { return motorSpeed_; }
    float maxTorque() const { return maxTorque_; }

    void loaded() override;
    void enable() override;
    void disable() override;

private:
    friend class Carrier;
    friend class Simulation;

    void prepareStep();
    void connect();
    void disconnect();

    Ref<Body> wheel;
    float frequency = 4;
    float damping = 0.7f;
    float maxTorque_ = 0;
    float motorSpeed_ = 0;
    bool motorRunning_ = false;

    Ref<Body> chassis;
    Vec2 anchor{0}; ///< In the chassis's space.
    Vec2 connectedAtScale{1};
    b2WheelJoint* joint = nullptr;
    Roster<WheelJoint>::Seat seat;
};

} // namespace cinder
