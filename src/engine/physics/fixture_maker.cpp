/*
 * Turns circles and outlines into fixtures on one Box2D body, converting units to metres on the
 * way. An outline first loses points that lie too close together, then becomes a chain, one convex
 * polygon or a set of triangles. Whatever is too small is left out, so `fixtures` may stay empty.
 */
#include "engine/physics/fixture_maker.hpp"

#include "engine/base/polygon.hpp"
#include "engine/physics/units.hpp"

#include <box2d/box2d.h>

#include <algorithm>

namespace cinder {
namespace {

// Box2D aborts on shapes that are much smaller than these.
constexpr float shortestSide = 0.02f;
// Like the side above, in the game's units rather than metres, as it is tested before the
// conversion.
constexpr float leastArea = 0.001f;

std::vector<b2Vec2> inMetres(std::span<const Vec2> points) {
    std::vector<b2Vec2> converted(points.size());
    std::ranges::transform(points, converted.begin(), toMetres);
    return converted;
}

// Measures from the last point kept, not from the neighbour: of 0, 0.015 and 0.03 on a line, the
// first and last remain.
std::vector<Vec2> withoutShortSides(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> kept;
    for (const Vec2 point : points)
        if (kept.empty() || glm::distance(point, kept.back()) >= shortestSide)
            kept.push_back(point);
    // A closed outline also has a side from its last point to its first.
    while (closed && kept.size() > 1 && glm::distance(kept.front(), kept.back()) < shortestSide)
        kept.pop_back();
    return kept;
}

} // namespace

void FixtureMaker::makeCircle(Vec2 centre, float radius) {
    if (radius < shortestSide)
        return;
    b2CircleShape shape;
    shape.m_p = toMetres(centre);
    shape.m_radius = radius * metresPerUnit;
    add(shape);
}

void FixtureMaker::makeOutline(const std::vector<Vec2>& given, Outline outline) {
    const std::vector<Vec2> points = withoutShortSides(given, outline != Outline::open);
    if (points.size() < (outline == Outline::open ? 2 : 3))
        return;
    if (outline != Outline::filled)
        return makeChain(points, outline == Outline::closed);
    if (points.size() <= b2_maxPolygonVertices && isConvex(points))
        return makeConvex(points);
    // Cutting can make new short sides, so each triangle is thinned again. One left with two
    // points has no area and is dropped by `makeConvex`.
    for (const auto& [a, b, c] : triangulate(points))
        makeConvex(withoutShortSides({points[a], points[b], points[c]}, true));
}

void FixtureMaker::makeConvex(std::span<const Vec2> points) {
    // The area is signed, so the points must come in the winding that makes it positive.
    if (signedArea(points) < leastArea)
        return;
    b2PolygonShape shape;
    shape.Set(inMetres(points).data(), static_cast<int>(points.size()));
    add(shape);
}

void FixtureMaker::makeChain(std::span<const Vec2> points, bool closed) {
    const std::vector<b2Vec2> metres = inMetres(points);
    const int count = static_cast<int>(metres.size());
    // An open chain also takes a neighbour beyond each end: for points at 0, 1 and 3 on a line
    // these are -1 and 5.
    b2ChainShape shape;
    if (closed)
        shape.CreateLoop(metres.data(), count);
    else // As if it went straight on at both ends, so that lines laid end to end have no seam either.
        shape.CreateChain(metres.data(), count, 2 * metres[0] - metres[1], 2 * metres[count - 1] - metres[count - 2]);
    add(shape);
}

void FixtureMaker::add(const b2Shape& shape) {
    // Box2D copies the shape in `CreateFixture`, so the caller's local one need only last for this
    // call.
    definition.shape = &shape;
    fixtures.push_back(body.CreateFixture(&definition));
}

} // namespace cinder
