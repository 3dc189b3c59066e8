/*
 * Places a collider's shape in the world and evens out its winding before handing it to the
 * subclass.
 */
#include "engine/physics/shape_maker.hpp"

#include "engine/base/polygon.hpp"

#include <algorithm>

namespace cinder {

void ShapeMaker::circle(float radius) {
    // The larger scale wins, as the result stays a circle: radius 1 at scale (2, -3) gives 3.
    makeCircle(pose.toWorld(offset), radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y)));
}

void ShapeMaker::polygon(std::span<const Vec2> points) {
    place(points, Outline::filled);
}

void ShapeMaker::line(std::span<const Vec2> points, bool closed) {
    place(points, closed ? Outline::closed : Outline::open);
}

// Filled and closed outlines end up counter-clockwise whichever way they were listed. A mirrored
// pose already swaps an open line's sides, so only an unmirrored one is reversed.
void ShapeMaker::place(std::span<const Vec2> points, Outline outline) {
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    for (const Vec2 point : points)
        placed.push_back(pose.toWorld(point + offset));
    // An open line is given with its solid side on the right.
    if (outline == Outline::open ? !pose.mirrored() : signedArea(placed) < 0)
        std::ranges::reverse(placed);
    makeOutline(placed, outline);
}

} // namespace cinder
