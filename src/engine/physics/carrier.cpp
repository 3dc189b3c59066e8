#include "engine/physics/carrier.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/physics/units.hpp"
#include "engine/physics/wheel_joint.hpp"

namespace cinder {
namespace {

/// Nothing goes further than this in one step, so a longer move is a leap, which passes nothing on its way.
constexpr float longestTravel = 4;
/// A script's move up to this length is a walker's stride.
constexpr float longestStride = 1;
/// How far up the normal of a slope must point for it to be ground; what is steeper is a wall.
constexpr float leastGroundNormal = 0.6f;
/// For a body that has no solid area to work it out from, in square metres.
constexpr float defaultInertiaPerMass = metresPerUnit * metresPerUnit;

} // namespace

Carrier::Carrier(Object& object, Body* body) : object(object), body(body) {
    noteObject();
    previous = current = seen;

    b2BodyDef definition;
    definition.position = toMetres(current.position);
    definition.angle = toRadians(current.rotation);
    Simulation& simulation = object.world().get<Simulation>();
    if (body) {
        definition.type = body->type_ == BodyType::dynamic ? b2_dynamicBody : b2_kinematicBody;
        definition.linearDamping = body->drag;
        definition.angularDamping = body->angularDrag;
        definition.fixedRotation = body->fixedRotation;
        definition.bullet = body->fast;
        simulation.bodies.join(*this, seat);
    }
    solid_ = simulation.solids.CreateBody(&definition);
}

Carrier::~Carrier() {
    while (const b2JointEdge* edge = solid_->GetJointList())
        reinterpret_cast<WheelJoint*>(edge->joint->GetUserData().pointer)->disconnect();
    while (!colliders.empty())
        colliders.back()->detach();
    solid_->GetWorld()->DestroyBody(solid_);
}

void Carrier::replaceFixtures(std::vector<b2Fixture*>& held, std::vector<b2Fixture*> made) {
    for (b2Fixture* fixture : std::exchange(held, std::move(made)))
        solid_->DestroyFixture(fixture);
    solid_->SetAwake(true);
    reweigh();
}

bool Carrier::driven() const {
    return body && (body->type_ == BodyType::dynamic || body->velocity_ != Vec2{0} || body->angularVelocity_ != 0);
}

void Carrier::noteObject() {
    seen = objectPlace();
    seenParent = object.parent();
    seenLocalPosition = object.localPosition();
}

void Carrier::followObject() {
    const Place place = objectPlace();
    const Vec2 move = place.position - seen.position;
    if (!driven() || glm::length(move) > longestTravel) {
        previous = place;
        if (std::exchange(current, place) != place)
            moveSolid();
    } else if (place != seen) {
        const Vec2 own = ownMove(place.position);
        const Vec2 detour = walked(own) - own;
        // In this order, the body of an object that is not in between steps lands exactly where that was put.
        for (Place* step : {&previous, &current})
            *step = {place.position + (step->position - seen.position) + detour,
                     place.rotation + (step->rotation - seen.rotation)};
        moveSolid();
    }
    noteObject();
}

/// The share of the object's move that is not its parent's carrying it along.
Vec2 Carrier::ownMove(Vec2 position) const {
    const Object* parent = object.parent();
    if (parent != seenParent || Vec2{object.localPosition()} == seenLocalPosition)
        return Vec2{0};
    return position - (parent ? parent->pose().toWorld(seenLocalPosition) : seenLocalPosition);
}

/// Bends a stride along the ground, and ends it at a wall. Left to the solver, a walker would wade through the way up,
/// hop down the other side and be squeezed up walls.
Vec2 Carrier::walked(Vec2 move) const {
    if (move.x == 0 || glm::length(move) > longestStride)
        return move;
    const bool level = std::abs(move.y) < 0.01f * std::abs(move.x);
    std::optional<float> rise;
    for (const b2ContactEdge* edge = solid_->GetContactList(); edge; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        if (!contact.IsTouching() || !contact.IsEnabled() || edge->other->GetType() == b2_dynamicBody)
            continue;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        const b2Vec2 normal = contact.GetFixtureB()->GetBody() == solid_ ? manifold.normal : -manifold.normal;
        if (normal.y >= leastGroundNormal) {
            const float along = -move.x * normal.x / normal.y;
            rise = std::max(rise.value_or(along), along);
        } else if (normal.y > -leastGroundNormal && normal.x * move.x < 0) {
            return {0, move.y};
        }
    }
    return level && rise ? Vec2{move.x, *rise} : move;
}

void Carrier::moveSolid() {
    solid_->SetTransform(toMetres(current.position), toRadians(current.rotation));
    solid_->SetAwake(true);
    for (b2ContactEdge* edge = solid_->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

void Carrier::placeObject(float ahead) {
    const Place place{current.position + (previous.position - current.position) * (1 - ahead),
                      current.rotation + (previous.rotation - current.rotation) * (1 - ahead)};
    if (place.rotation != object.rotation())
        object.setRotation(place.rotation);
    if (place.position != object.position())
        object.setPosition(place.position);
    noteObject();
}

void Carrier::prepareStep() {
    const b2BodyType type = body->type_ == BodyType::dynamic ? b2_dynamicBody : b2_kinematicBody;
    if (solid_->GetType() != type) {
        solid_->SetType(type);
        reweigh();
    }
    // Weighing moves the centre of mass, and Box2D then changes the velocity too.
    if (!weighed || body->changed)
        takeOverSettings();
    previous = current;
    centreBeforeStep = toUnits(solid_->GetWorldCenter());
    angleBeforeStep = solid_->GetAngle();
}

void Carrier::takeOverSettings() {
    if (!std::exchange(weighed, true))
        weigh();
    body->changed = false;
    solid_->SetAwake(true);
    solid_->SetGravityScale(body->gravityScale_);
    solid_->SetLinearVelocity(toMetres(body->velocity_));
    solid_->SetAngularVelocity(body->fixedRotation ? 0 : toRadians(body->angularVelocity_));
    solid_->ApplyForceToCenter(toMetres(std::exchange(body->force_, Vec2{0})), false);
    solid_->ApplyTorque(std::exchange(body->torque_, 0) * metresPerUnit * metresPerUnit, false);
}

void Carrier::weigh() {
    solid_->ResetMassData();
    b2MassData data;
    solid_->GetMassData(&data);
    const float inertiaPerMass = data.mass > 0 ? data.I / data.mass - data.center.LengthSquared() : 0;
    if (body->centreOfMass)
        data.center = toMetres(*body->centreOfMass * object.pose().scale);
    data.mass = body->mass_;
    data.I =
        data.mass * ((inertiaPerMass > 1e-4f ? inertiaPerMass : defaultInertiaPerMass) + data.center.LengthSquared());
    solid_->SetMassData(&data);
}

void Carrier::finishStep() {
    if (body) {
        body->velocity_ = toUnits(solid_->GetLinearVelocity());
        body->angularVelocity_ = toDegrees(solid_->GetAngularVelocity());
        // Box2D works a position out from the centre of mass, which rounds even when nothing has moved.
        const bool turned = solid_->GetAngle() != angleBeforeStep;
        if (turned)
            current.rotation = toDegrees(solid_->GetAngle());
        if (turned || toUnits(solid_->GetWorldCenter()) != centreBeforeStep)
            current.position = toUnits(solid_->GetPosition());
    }
    travel_ = current.position - (std::exchange(stepped, true) ? positionAfterStep : previous.position);
    if (glm::length(travel_) > longestTravel * 1.01f)
        travel_ = current.position - previous.position;
    positionAfterStep = current.position;
}

} // namespace cinder
