/*
 * Checks and draws filled polygons and bands along lines. `Shape::loaded` works out the bounds,
 * the form and the winding once, and `draw` picks from them between one whole polygon and
 * triangles. `Ribbon::draw` lays a strip of quads whose shared edges come from `mitre`. Both
 * return early when the painter does not see their bounds, and both feather outer edges only where
 * there is no picture.
 */
#include "engine/render/shapes.hpp"

#include "engine/base/polygon.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/kind.hpp"

#include <algorithm>

namespace cinder {
namespace {

Box boundsOf(const std::vector<Vec2>& points) {
    // Needs at least one point. Both callers make sure of that before they call.
    Box box{points.front(), points.front()};
    for (const Vec2 point : points)
        box = box.including(point);
    return box;
}

} // namespace

void Shape::describe(Kind<Shape>& kind) {
    kind.required("points", &Shape::points).field("colour", &Shape::colour).field("colours", &Shape::colours);
    kind.optional("picture", &Shape::picture).field("order", &Shape::order).field("seamless", &Shape::seamless);
}

void Shape::loaded() {
    if (points.size() < 3)
        throw ContentError{"points: expected at least 3"};
    if (!colours.empty() && colours.size() != points.size())
        throw ContentError{"colours: expected one for each point"};
    bounds = boundsOf(points);
    upright = isUprightRectangle(points);
    convex = isConvex(points);
    // A negative area means clockwise: (0,0), (0,1), (1,0) has -0.5 and is turned round. The
    // colours turn with the points, so that each stays with its own.
    if (signedArea(points) < 0) {
        std::ranges::reverse(points);
        std::ranges::reverse(colours);
    }
}

void Shape::draw(Painter& painter) const {
    if (!painter.sees(bounds))
        return;
    const Painter::Saved saved{painter};
    painter.state.seamless = seamless;

    // A picture 50 pixels wide makes a tile of 2 units, so a point at x = 3 lies 1.5 tiles along.
    // Without a picture, 1 keeps the division harmless.
    const Vec2 tile = picture ? picture.size() / Picture::pixelsPerUnit : Vec2{1};
    const auto corner = [&](std::size_t i) {
        return Corner{points[i], points[i] / tile, colours.empty() ? colour : colour * colours[i]};
    };
    // An upright rectangle, such as a band of sky, is drawn whole: the renderer leaves out what such a band hides.
    if (upright)
        painter.tiledPolygon(std::array{corner(0), corner(1), corner(2), corner(3)}, picture, tile);
    else if (convex && !picture) {
        // Whole, as one polygon that the renderer can cut where it is hidden, not as triangles of its own.
        corners.clear();
        for (std::size_t i = 0; i < points.size(); ++i)
            corners.push_back(corner(i));
        painter.tiledPolygon(corners, picture, tile);
    } else {
        // These are indices into `points`, so they would be stale if the points changed after the
        // first draw.
        if (triangles.empty())
            triangles = triangulate(points);
        for (const auto& [a, b, c] : triangles)
            painter.tiledPolygon(std::array{corner(a), corner(b), corner(c)}, picture, tile);
    }
    if (!picture && !seamless)
        for (std::size_t i = 0; i < points.size(); ++i)
            painter.feather(corner(i), corner((i + 1) % points.size()));
}

void Ribbon::describe(Kind<Ribbon>& kind) {
    kind.required("points", &Ribbon::points).field("width", &Ribbon::width).field("closed", &Ribbon::closed);
    kind.optional("picture", &Ribbon::picture).field("colour", &Ribbon::colour).field("order", &Ribbon::order);
}

void Ribbon::loaded() {
    if (points.size() < 2)
        throw ContentError{"points: expected at least 2"};
    if (width < 0 || (width == 0 && !picture))
        throw ContentError{"width: must be above 0"};
    // Neighbours that are equal would make a segment of no length, which has no direction for
    // `mitre` to use.
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

/// From a point to the edge of a band that reaches 1 to the left of the line.
Vec2 Ribbon::mitre(std::size_t point) const {
    // The sum of both normals over 1 plus their dot product stays 1 away from either segment.
    // Straight on, (0,1) twice gives (0,2) / 2 = (0,1); at a right angle, (0,1) and (-1,0) give
    // (-1,1) / 1, which is longer, to reach the corner.
    const std::size_t count = points.size();
    const auto leftOf = [&](std::size_t segment) {
        const Vec2 along = normalised(points[(segment + 1) % count] - points[segment]);
        return Vec2{-along.y, along.x};
    };
    // At the ends of an open line the one segment there serves as both, which cuts the band off
    // square.
    const Vec2 before = leftOf(point > 0 ? point - 1 : closed ? count - 1 : 0);
    const Vec2 after = point + 1 < count || closed ? leftOf(point) : before;
    // The limit keeps a sharp bend from growing a spike.
    return (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
}

void Ribbon::draw(Painter& painter) const {
    const Box art = picture ? picture.box() : Box::around(Vec2{0}, Vec2{1});
    const float scale = width > 0 ? width / art.size().y : 1 / Picture::pixelsPerUnit;
    const Vec2 tile = art.size() * scale;
    // The count is tested again, and first, because `loaded` may have left a single point. A mitre
    // is at most 2 long, where the dot product is -0.5 and the sum of length 1 is divided by 0.5;
    // hence the margin of twice the height.
    if (points.size() < 2 || !painter.sees(boundsOf(points).grown(Vec2{2 * tile.y})))
        return;

    const auto edgesAt = [&](std::size_t point, float travelled) {
        const Vec2 out = mitre(point) * scale;
        return std::array{Corner{points[point] + out * art.min.y, {travelled / tile.x, 0}, colour},
                          Corner{points[point] + out * art.max.y, {travelled / tile.x, 1}, colour}};
    };
    float travelled = 0;
    std::array from = edgesAt(0, 0);
    // A closed line takes one more step, back to point 0. `travelled` is not reset for it, or the
    // last quad would run the picture backwards to its start.
    for (std::size_t i = 1; i < points.size() + (closed ? 1 : 0); ++i) {
        travelled += glm::distance(points[i - 1], points[i % points.size()]);
        const std::array to = edgesAt(i % points.size(), travelled);
        painter.tiledPolygon(std::array{from[0], to[0], to[1], from[1]}, picture, tile);
        if (!picture) {
            // Just the two long sides: the edges across the band are where quads meet, and a soft
            // rim would show there.
            painter.feather(from[0], to[0]);
            painter.feather(to[1], from[1]);
        }
        from = to;
    }
}

} // namespace cinder
