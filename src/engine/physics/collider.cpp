/*
 * Keeps a collider's Box2D fixtures in step with its scene object. Enabling attaches it to the
 * carrier of the nearest body, or to a fixed one of its own, and `reshape` then hands its shape to
 * a maker that builds the fixtures. `followObject` attaches or reshapes again when the object's
 * parent, or its pose on the carrier, has changed. The same `makeShape` also feeds makers that
 * only measure or draw, and those work from the world pose. `carrier` is null while detached, and
 * `reshape` then does nothing.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/carrier.hpp"
#include "engine/physics/fixture_maker.hpp"
#include "engine/physics/rules.hpp"
#include "engine/physics/simulation.hpp"

#include <algorithm>
#include <limits>

namespace cinder {
namespace {

/// Finds the box around a collider's shape without making a fixture.
class BoundsMaker : public ShapeMaker {
public:
    using ShapeMaker::ShapeMaker;

    // Starts inside out, so that the first point sets both corners: (1, 2) and then (3, 0) give a
    // min of (1, 0) and a max of (3, 2).
    Bounds bounds{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};

private:
    void makeCircle(Vec2 centre, float radius) override { bounds = {centre - radius, centre + radius}; }

    void makeOutline(const std::vector<Vec2>& points, Outline) override {
        for (const Vec2 point : points)
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
};

/// Draws a collider's outline among the editing marks.
class MarksMaker : public ShapeMaker {
public:
    MarksMaker(const Pose& pose, Vec2 offset, Marks& marks, Colour colour)
        : ShapeMaker(pose, offset), marks(marks), colour(colour) {}

private:
    void makeCircle(Vec2 centre, float radius) override { marks.circle(centre, radius, colour); }

    void makeOutline(const std::vector<Vec2>& points, Outline outline) override {
        for (std::size_t i = 1; i < points.size(); ++i)
            marks.line(points[i - 1], points[i], colour);
        // Closed and filled outlines do not repeat their first point, so the last side is drawn
        // here.
        if (outline != Outline::open)
            marks.line(points.back(), points.front(), colour);
    }

    Marks& marks;
    Colour colour;
};

/// An object's pose on the body of `base`, which turns and moves but cannot scale. It is put together from local poses,
/// so that it stays the same to the bit while the body moves.
std::optional<Pose> poseOn(const Object& base, const Object* object) {
    // The climb went past the root without meeting `base`, so the object is not below it and has
    // no pose there.
    if (!object)
        return {};
    // The carrier's own place and turn are left to the Box2D body. Only the scale has to go into
    // the fixtures.
    if (object == &base)
        return Pose{.scale = base.pose().scale};
    const std::optional<Pose> outer = poseOn(base, object->parent());
    if (!outer)
        return {};
    // Below a mirrored parent a local turn runs the other way: 10 degrees under a mirrored outer
    // 30 give 20, not 40.
    const float rotation = outer->rotation + (outer->mirrored() ? -1 : 1) * object->localRotation();
    return Pose{{outer->toWorld(object->localPosition()), 0},
                rotation,
                outer->scale * object->scale(),
                rotation == outer->rotation ? outer->right : direction(rotation)};
}

bool hearsStays(const Object& object) {
    return std::ranges::any_of(object.components(), [](auto& component) { return component->kind().hooks.stays; });
}

} // namespace

void Collider::describe(Kind<Collider>& kind) {
    kind.field("trigger", &Collider::trigger_)
        .field("offset", &Collider::offset_)
        .field("friction", &Collider::friction_)
        .field("footing", &Collider::footing)
        .field("bounce", &Collider::bounce);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::loaded() {
    if (friction_ < 0 || bounce < 0)
        throw ContentError{"friction and bounce cannot be negative"};
    if (footing < 0 || footing > 90)
        throw ContentError{"footing: it is a slope, from 0 to 90 degrees"};
    // Looked up once on loading, so that `meets` and the queries need only compare bits.
    const PhysicsRules::Layer& layer = world().get<PhysicsRules>().layer(object().layer());
    layerBit = layer.bit;
    layersMet = layer.meets;
}

// The object's first collider keeps the number for all of them, whichever wakes first. 0 means
// that none has been drawn yet.
void Collider::wake() {
    Collider& first = object().get<Collider>();
    if (first.objectNumber == 0)
        first.objectNumber = world().get<Simulation>().nextObjectNumber();
    objectNumber = first.objectNumber;
}

void Collider::enable() {
    world().get<Simulation>().colliders.join(*this, seat);
    attach();
}

void Collider::disable() {
    seat.leave();
    detach();
}

void Collider::drawMarks(Marks& marks) const {
    constexpr Colour solidColour{0.3f, 1, 0.4f}, triggerColour{1, 0.85f, 0.2f};
    if (!live())
        return;
    MarksMaker maker{object().pose(), offset_, marks, trigger_ ? triggerColour : solidColour};
    makeShape(maker);
}

void Collider::setTrigger(bool trigger) {
    // `std::exchange` gives back the old value, so setting the same one again costs nothing. A
    // change needs new fixtures, as density depends on it too.
    if (std::exchange(trigger_, trigger) != trigger)
        reshape();
}

void Collider::setFriction(float friction) {
    // Without fixtures the value is still stored, and the next `reshape` puts it into the new
    // ones.
    if (std::exchange(friction_, friction) == friction || fixtures.empty())
        return;
    for (b2Fixture* fixture : fixtures)
        fixture->SetFriction(friction);
    // A Box2D contact keeps the friction that was mixed when it was made, so it has to be told.
    // The list is that of the whole body and may include contacts of its other colliders.
    for (b2ContactEdge* edge = fixtures.front()->GetBody()->GetContactList(); edge; edge = edge->next)
        edge->contact->ResetFriction();
}

void Collider::setOffset(Vec2 offset) {
    if (std::exchange(offset_, offset) != offset)
        reshape();
}

// While attached, the answer is the carrier's. Otherwise the nearest `Body` is looked up, and if
// that is disabled the result is null: the search does not go on to one further up.
Body* Collider::body() const {
    if (carrier)
        return carrier->body;
    Body* nearest = object().findAbove<Body>();
    return nearest && nearest->enabled() ? nearest : nullptr;
}

Object& Collider::bodyObject() const {
    const Body* owner = body();
    return owner ? owner->object() : object();
}

const std::string& Collider::tag() const {
    return object().tag().empty() ? bodyObject().tag() : object().tag();
}

Bounds Collider::bounds() const {
    BoundsMaker maker{object().pose(), offset_};
    makeShape(maker);
    return maker.bounds;
}

void Collider::ignore(Collider& other) {
    // Each is entered in the other's list, because `meets` reads only its own. References that
    // have died go at the same time, and so does an earlier entry for the same collider.
    for (const auto& [one, another] : {std::pair{this, &other}, std::pair{&other, this}}) {
        std::erase_if(one->ignored, [gone = another](const Ref<Collider>& ref) { return !ref || ref.get() == gone; });
        one->ignored.emplace_back(another);
    }
    // Makes Box2D filter existing contacts again. One side is enough, since any contact between
    // the two has a fixture of this collider.
    for (b2Fixture* fixture : fixtures)
        fixture->Refilter();
}

// Relies on the pointer that `reshape` stores in the user data, so it is only for fixtures made
// there.
Collider& Collider::of(const b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// Tests one direction only: this collider's mask and ignore list against the other. The object
// numbers matter besides the carriers, since colliders of one object without a body have a carrier
// each.
bool Collider::meets(const Collider& other) const {
    return (layersMet & other.layerBit) != 0 && carrier != other.carrier && objectNumber != other.objectNumber &&
           std::ranges::none_of(ignored, [&](const Ref<Collider>& ref) { return ref.get() == &other; });
}

void Collider::attach() {
    // Has to come first: with `carrier` still set, `body()` would return the old body instead of
    // searching.
    detach();
    Body* owner = body();
    carrier = owner ? owner->carrier() : nullptr;
    if (!carrier) {
        ownCarrier = std::make_unique<Carrier>(object(), nullptr);
        carrier = ownCarrier.get();
    }
    carrier->colliders.push_back(this);
    parentWhenAttached = object().parent();
    // Contacts are told to both objects, so a listener on either is enough. Needs `carrier` to be
    // set.
    wantsStays = hearsStays(object()) || hearsStays(carrier->object);
    reshape();
}

void Collider::detach() {
    if (!carrier)
        return;
    // Fixtures and list entry are reached through the carrier, so they go before `ownCarrier` is
    // freed.
    carrier->replaceFixtures(fixtures, {});
    std::erase(carrier->colliders, this);
    carrier = nullptr;
    ownCarrier.reset();
}

void Collider::reshape() {
    if (!carrier)
        return;
    const std::optional<Pose> pose = poseOnCarrier();
    // The object has left the carrier's branch. `attach` finds a new carrier and comes back here,
    // this time with a pose.
    if (!pose)
        return attach();
    shapedAt = *pose;

    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.isSensor = trigger_;
    // Triggers weigh nothing, so they add no mass to the body.
    definition.density = trigger_ ? 0 : 1;
    definition.friction = friction_;
    definition.restitution = bounce;
    FixtureMaker maker{shapedAt, offset_, carrier->solid(), definition};
    makeShape(maker);
    carrier->replaceFixtures(fixtures, std::move(maker.fixtures));
}

void Collider::followObject() {
    // Its body may have been switched off, or its object given to another parent.
    if (!carrier || (object().parent() != parentWhenAttached && (ownCarrier || &carrier->object != &object())))
        attach();
    // An own carrier sits on this very object, so moves and turns reach it here, and only a change
    // of scale is left for the test below.
    if (ownCarrier) {
        ownCarrier->followObject();
        ownCarrier->finishStep(); // The solver will not move it.
    }
    // An exact comparison is enough, as `poseOn` gives the same bits while only the body moves. A
    // child shifted from 2 to 3 under its body is reshaped; a body that goes from 0 to 10 leaves
    // its colliders' fixtures alone.
    if (poseOnCarrier() != shapedAt)
        reshape();
}

std::optional<Pose> Collider::poseOnCarrier() const {
    return poseOn(carrier->object, &object());
}

} // namespace cinder
