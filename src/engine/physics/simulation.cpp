#include "engine/physics/simulation.hpp"

#include "engine/physics/carrier.hpp"
#include "engine/physics/pieces.hpp"
#include "engine/physics/rules.hpp"
#include "engine/physics/units.hpp"
#include "engine/physics/wheel_joint.hpp"

#include <algorithm>

namespace cinder {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// What goes further than this in a step could skip a small trigger, and is swept.
constexpr float longestUnswept = 0.3f;
/// How far a body may reach below a one-way line, and still land on it.
constexpr float oneWayReach = 0.4f;

bool isFast(Vec2 travel) {
    return glm::dot(travel, travel) > longestUnswept * longestUnswept;
}

int depthOf(const Object& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

/// Whether a body is on top of a one-way line, and not on its way through.
bool standsOn(const b2Body& body, b2Vec2 point, b2Vec2 normal) {
    if (normal.y < 0.5f)
        return false;
    // Measured along the normal, so that the low corner of a wide body on a slope does not count as below it.
    const b2Transform upright = b2MulT({point, b2Rot{std::atan2(-normal.x, normal.y)}}, body.GetTransform());
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2AABB box = Piece{fixture->GetShape(), 0, upright}.boxAlong({0, 0});
        if (!fixture->IsSensor() && box.lowerBound.y < -oneWayReach * metresPerUnit)
            return false;
    }
    return true;
}

} // namespace

Simulation::Simulation(World& world) : solids(toMetres({0, -world.get<PhysicsRules>().gravity()})) {
    solids.SetContactFilter(this);
    solids.SetContactListener(this);
}

void Simulation::beforeSteps() {
    followDrivenObjects();
    placeObjects(1);
}

void Simulation::afterSteps(float ahead) {
    followDrivenObjects();
    placeObjects(ahead);
}

void Simulation::physicsStep(float dt) {
    colliders.forEach([](Collider& collider) { collider.followObject(); });
    bodies.forEach([](Carrier& carrier) {
        carrier.followObject();
        carrier.prepareStep();
    });
    joints.forEach([](WheelJoint& joint) { joint.prepareStep(); });

    solids.Step(dt, velocityIterations, positionIterations);

    bodies.forEach([](Carrier& carrier) { carrier.finishStep(); });
    placeObjects(1);
    for (const b2Contact* contact = solids.GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching() && contact->IsEnabled())
            addCollision(*contact);
    colliders.forEach([&](Collider& collider) { findOverlaps(collider); });
    contacts.deliver();
}

// All are read before any is placed, because placing a chassis moves the wheels below it.
void Simulation::followDrivenObjects() {
    bodies.forEach([](Carrier& carrier) {
        if (carrier.driven())
            carrier.followObject();
    });
}

void Simulation::placeObjects(float ahead) {
    byDepth.clear();
    bodies.forEach([&](Carrier& carrier) {
        if (carrier.driven())
            byDepth.emplace_back(depthOf(carrier.object), &carrier);
    });
    for (int depth = 0, left = static_cast<int>(byDepth.size()); left > 0; ++depth)
        for (const auto& [itsDepth, carrier] : byDepth)
            if (itsDepth == depth) {
                carrier->placeObject(ahead);
                --left;
            }
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && Collider::of(*a).meets(Collider::of(*b));
}

void Simulation::PreSolve(b2Contact* contact, const b2Manifold* before) {
    // Box2D always puts the chain first.
    if (Collider::of(*contact->GetFixtureA()).oneWay) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const b2Vec2 onLine = manifold.points[0] - manifold.separations[0] / 2 * manifold.normal;
        contact->SetEnabled(standsOn(*contact->GetFixtureB()->GetBody(), onLine, manifold.normal));
    }
    footContact(*contact, *before);
    // What bounces may be off again by the end of the step.
    if (before->pointCount == 0 && contact->IsEnabled())
        addCollision(*contact);
}

void Simulation::footContact(b2Contact& contact, const b2Manifold& before) {
    const Collider &a = Collider::of(*contact.GetFixtureA()), &b = Collider::of(*contact.GetFixtureB());
    if (a.footing <= 0 && b.footing <= 0)
        return;
    const bool aIsFoot = a.footing > 0;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // The normal points from a to b. Turned towards the foot, its upward part is the cosine of the slope.
    const float up = std::clamp(aIsFoot ? -manifold.normal.y : manifold.normal.y, -1.0f, 1.0f);
    const float grip = std::max(0.0f, 1 - toDegrees(std::acos(up)) / (aIsFoot ? a : b).footing);
    // The blow of a landing would brake it in full, so a foot keeps its way in the step in which it comes down.
    const float mixed = b2MixFriction(contact.GetFixtureA()->GetFriction(), contact.GetFixtureB()->GetFriction());
    contact.SetFriction(before.pointCount == 0 ? 0 : mixed * grip);
}

void Simulation::addCollision(const b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const auto count = static_cast<std::size_t>(contact.GetManifold()->pointCount);
    std::array<Vec2, b2_maxManifoldPoints> points{};
    std::transform(manifold.points, manifold.points + count, points.begin(), toUnits);
    contacts.add(Collider::of(*contact.GetFixtureA()), Collider::of(*contact.GetFixtureB()), {points.data(), count},
                 {manifold.normal.x, manifold.normal.y});
}

// A trigger looks for everything, and a fast solid looks for triggers.
void Simulation::findOverlaps(Collider& collider) {
    const Vec2 travel = collider.carrier->travel();
    if (!collider.trigger_ && !isFast(travel))
        return;
    for (const b2Fixture* fixture : collider.fixtures)
        for (int link = 0; link < fixture->GetShape()->GetChildCount(); ++link) {
            const Piece piece = Piece::of(*fixture, link);
            forEachNear(solids, piece.boxAlong(toMetres(-travel)), [&](const b2Fixture& near, int nearLink) {
                Collider& other = Collider::of(near);
                if ((!collider.trigger_ && !other.trigger_) || !collider.meets(other))
                    return;
                const Piece otherPiece = Piece::of(near, nearLink);
                const auto passedThrough = [&] {
                    const Vec2 way = travel - other.carrier->travel();
                    if (!isFast(way) || contacts.overlapped(collider, other))
                        return false;
                    const Piece start = piece.moved(toMetres(-way));
                    return start.overlaps(otherPiece) || start.cast(toMetres(way), otherPiece);
                };
                if (piece.overlaps(otherPiece) || passedThrough())
                    contacts.add(collider, other);
            });
        }
}

} // namespace cinder
