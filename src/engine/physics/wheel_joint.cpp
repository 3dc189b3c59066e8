/*
 * Keeps a Box2D wheel joint between two bodies in step with the component's settings. Loading
 * finds the chassis and records the anchor, and enabling joins the simulation's roster. From then
 * on `prepareStep`, run before the solver, creates the joint once both bodies have carriers,
 * rebuilds it after a change of scale and passes on the motor settings.
 */
#include "engine/physics/wheel_joint.hpp"

#include "engine/physics/carrier.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/physics/units.hpp"

namespace cinder {

void WheelJoint::describe(Kind<WheelJoint>& kind) {
    kind.field("wheel", &WheelJoint::wheel)
        .field("frequency", &WheelJoint::frequency)
        .field("damping", &WheelJoint::damping)
        .field("maxTorque", &WheelJoint::maxTorque_);
}

void WheelJoint::loaded() {
    chassis = object().findAbove<Body>();
    if (!chassis || chassis == wheel)
        throw ContentError{"it needs the Body of a chassis at or above it"};
    if (frequency <= 0)
        throw ContentError{"frequency: it must be more than 0"};
    anchor = chassis->object().pose().toLocal(wheel->object().position());
}

void WheelJoint::enable() {
    world().get<Simulation>().joints.join(*this, seat);
}

void WheelJoint::disable() {
    seat.leave();
    disconnect();
}

// Takes effect at the next `prepareStep`, so it may be called before the Box2D joint exists.
void WheelJoint::runMotor(float speed, float maxTorque) {
    motorRunning_ = true;
    motorSpeed_ = speed;
    maxTorque_ = maxTorque;
}

void WheelJoint::prepareStep() {
    // The anchor is baked into the joint in scaled metres, so a new chassis scale needs a new
    // joint.
    if (joint && chassis->object().pose().scale != connectedAtScale)
        disconnect();
    if (!joint)
        connect();
    if (!joint)
        return;
    joint->EnableMotor(motorRunning_);
    joint->SetMotorSpeed(toRadians(motorSpeed_));
    // Torque scales with length squared, so the factor is 0.25: 100 becomes 25.
    joint->SetMaxMotorTorque(maxTorque_ * metresPerUnit * metresPerUnit);
}

void WheelJoint::connect() {
    if (!chassis || !wheel || !chassis->carrier() || !wheel->carrier())
        return;
    connectedAtScale = chassis->object().pose().scale;

    b2WheelJointDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.bodyA = &chassis->carrier()->solid();
    definition.bodyB = &wheel->carrier()->solid();
    definition.localAnchorA = toMetres(anchor * connectedAtScale);
    definition.localAxisA = {0, 1};
    // Tuned to half the chassis, so that a car on two wheels rides the same however heavy it is.
    const float load = chassis->mass() / 2;
    // At frequency 4 this is about 25.1. A load of 1 and a damping of 0.7 then give a stiffness of
    // about 632 and a damping of about 35.
    const float omega = 2 * std::numbers::pi_v<float> * frequency;
    definition.stiffness = load * omega * omega;
    definition.damping = 2 * load * damping * omega;
    joint = static_cast<b2WheelJoint*>(definition.bodyA->GetWorld()->CreateJoint(&definition));
}

void WheelJoint::disconnect() {
    // Clearing the pointer first makes a second call do nothing.
    if (b2WheelJoint* connected = std::exchange(joint, nullptr))
        connected->GetBodyA()->GetWorld()->DestroyJoint(connected);
}

} // namespace cinder
