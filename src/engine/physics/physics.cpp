/*
 * Answers what a ray or a moving circle hits and what a circle or box overlaps. Casts all end in
 * `castCircleAll`, with a ray as a circle of radius 0, and overlaps in `overlapping`. Both take
 * the fixtures near the area, filter them by collider, test the exact shapes and report a collider
 * once. Callers deal in the game's units, while Box2D is given metres.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/pieces.hpp"
#include "engine/physics/rules.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/physics/units.hpp"

#include <algorithm>

namespace cinder {
namespace {

b2Transform at(Vec2 position) {
    return {toMetres(position), b2Rot{0}};
}

b2CircleShape circleOf(float radius) {
    b2CircleShape circle;
    circle.m_radius = radius * metresPerUnit;
    return circle;
}

/// Box2D leaves out what a ray starts in.
std::optional<Hit> rayHit(const b2Fixture& fixture, int link, Vec2 from, Vec2 unit, float length) {
    // A start inside the shape counts as a hit at distance 0, with a normal that faces back along
    // the ray.
    if (fixture.TestPoint(toMetres(from)))
        return Hit{nullptr, from, -unit, 0};
    b2RayCastOutput output;
    if (length == 0 || !fixture.RayCast(&output, {toMetres(from), toMetres(from + unit * length), 1}, link))
        return {};
    // The fraction is of the whole ray: 0.25 of a length of 8 is a distance of 2.
    const float distance = output.fraction * length;
    return Hit{nullptr, from + unit * distance, {output.normal.x, output.normal.y}, distance};
}

std::optional<Hit> circleHit(const Piece& circle, const Piece& other, Vec2 unit, float length) {
    const Vec2 from = toUnits(circle.transform.p);
    if (circle.overlaps(other))
        return Hit{nullptr, from, -unit, 0};
    const auto output = circle.cast(toMetres(unit * length), other);
    if (!output)
        return {};
    const Vec2 normal{output->normal.x, output->normal.y};
    const float distance = output->lambda * length;
    // Goes from the centre at the moment of touch to the rim, against the normal. A circle of
    // radius 1 sent right from 0 at a wall at 5 stops at 4, and the hit is put at 5.
    return Hit{nullptr, from + unit * distance - normal * (circle.shape->m_radius / metresPerUnit), normal, distance};
}

// Expects the hits sorted by distance, as `castCircleAll` returns them.
std::optional<Hit> first(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

} // namespace

Physics::Physics(World& world) : world(world), simulation(world.get<Simulation>()) {}

float Physics::gravity() const {
    return world.get<PhysicsRules>().gravity();
}

std::uint64_t Physics::layers(std::initializer_list<std::string_view> names) const {
    // Without any names the mask stays 0, and a filter with that lets no collider through.
    std::uint64_t mask = 0;
    for (const std::string_view name : names)
        mask |= world.get<PhysicsRules>().layer(name).bit;
    return mask;
}

// Only the collider's own layer counts here, not the layers that it meets. A null `except` leaves
// nobody out.
bool Physics::passes(const Collider& collider, const QueryFilter& filter) {
    return (collider.layerBit & filter.layers) != 0 && (filter.triggers || !collider.trigger()) &&
           !(filter.except && collider.object().isWithin(*filter.except));
}

std::optional<Hit> Physics::castRay(Vec2 from, Vec2 direction, float length, const QueryFilter& filter) const {
    return first(castRayAll(from, direction, length, filter));
}

std::vector<Hit> Physics::castRayAll(Vec2 from, Vec2 direction, float length, const QueryFilter& filter) const {
    return castCircleAll(from, 0, direction, length, filter);
}

std::optional<Hit> Physics::castCircle(Vec2 from, float radius, Vec2 direction, float length,
                                       const QueryFilter& filter) const {
    return first(castCircleAll(from, radius, direction, length, filter));
}

std::vector<Hit> Physics::castCircleAll(Vec2 from, float radius, Vec2 direction, float length,
                                        const QueryFilter& filter) const {
    const Vec2 unit = normalised(direction);
    // Without a direction there is no way to go, so only what lies at the start can be hit. A
    // negative length counts as 0 too.
    length = unit == Vec2{0} ? 0 : std::clamp(length, 0.0f, unbounded);
    const b2CircleShape shape = circleOf(std::max(radius, 0.0f));
    const Piece circle{&shape, 0, at(from)};

    std::vector<Hit> hits;
    // One collider can turn up several times, as it may have several fixtures, and a chain has a
    // child for each of its segments.
    forEachNear(simulation.solids, circle.boxAlong(toMetres(unit * length)), [&](const b2Fixture& fixture, int link) {
        Collider& collider = Collider::of(fixture);
        if (!passes(collider, filter))
            return;
        std::optional<Hit> hit = radius > 0 ? circleHit(circle, Piece::of(fixture, link), unit, length)
                                            : rayHit(fixture, link, from, unit, length);
        if (!hit)
            return;
        hit->collider = &collider;
        // Keeps the nearest hit for each collider: if one segment is hit at 3 and another at 2,
        // only the 2 remains.
        const auto known = std::ranges::find(hits, &collider, &Hit::collider);
        if (known == hits.end())
            hits.push_back(*hit);
        else if (hit->distance < known->distance)
            *known = *hit;
    });
    // `first` relies on this order. Hits at equal distances stay in the order in which they were
    // found.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::vector<Collider*> Physics::overlapCircle(Vec2 centre, float radius, const QueryFilter& filter) const {
    const b2CircleShape shape = circleOf(radius);
    return overlapping({&shape, 0, at(centre)}, filter);
}

std::vector<Collider*> Physics::overlapBox(const Bounds& box, const QueryFilter& filter) const {
    const b2Vec2 half = toMetres(box.size() / 2.0f);
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    // The piece only points to the local shape, which lives until the search is done.
    return overlapping({&shape, 0, at(box.centre())}, filter);
}

std::vector<Collider*> Physics::overlapping(const Piece& piece, const QueryFilter& filter) const {
    std::vector<Collider*> found;
    forEachNear(simulation.solids, piece.boxAlong({0, 0}), [&](const b2Fixture& fixture, int link) {
        Collider& collider = Collider::of(fixture);
        // The exact overlap test comes last, after the cheaper ones. A collider that fails it is
        // not noted, so its other fixtures still get their turn.
        if (passes(collider, filter) && std::ranges::count(found, &collider) == 0 &&
            piece.overlaps(Piece::of(fixture, link)))
            found.push_back(&collider);
    });
    return found;
}

} // namespace cinder
