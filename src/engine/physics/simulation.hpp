#pragma once

#include "engine/physics/contact_tracker.hpp"
#include "engine/scene/world.hpp"

#include <box2d/box2d.h>

namespace cinder {

class WheelJoint;

/// Runs the physics of a world. Box2D moves the bodies and resolves the solids. Triggers are fixtures only so that they
/// can be looked up: their overlaps are found here, because Box2D neither sweeps sensors nor lets them meet anything
/// but a dynamic body.
class Simulation : public System, private b2ContactFilter, private b2ContactListener {
public:
    explicit Simulation(World& world);

    b2World solids;
    // What is live. Each joins and leaves by itself.
    Roster<Carrier> bodies;
    Roster<Collider> colliders;
    Roster<WheelJoint> joints;

    std::uint32_t nextObjectNumber() { return ++objectsNumbered; }

    void beforeSteps() override;
    void physicsStep(float dt) override;
    void afterSteps(float ahead) override;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;

    void followDrivenObjects();
    void placeObjects(float ahead);
    /// Sets the friction of a foot's contact by the slope that it meets.
    static void footContact(b2Contact& contact, const b2Manifold& before);
    void addCollision(const b2Contact& contact);
    void findOverlaps(Collider& collider);

    ContactTracker contacts;
    std::vector<std::pair<int, Carrier*>> byDepth;
    std::uint32_t objectsNumbered = 0;
};

} // namespace cinder
