/*
 * Gives the box, circle, polygon and edge colliders their fields, their checks on loading and the
 * shapes that they hand to a `ShapeMaker`. Each `loaded` runs the shared checks first, then
 * refuses values that make no shape.
 */
#include "engine/physics/collider.hpp"

#include "engine/base/polygon.hpp"
#include "engine/physics/shape_maker.hpp"

namespace cinder {

void BoxCollider::describe(Kind<BoxCollider>& kind) {
    kind.inherit<Collider>().required("size", &BoxCollider::size_).field("rounding", &BoxCollider::rounding);
}

void BoxCollider::loaded() {
    Collider::loaded();
    if (size_.x <= 0 || size_.y <= 0)
        throw ContentError{"size: both sides must be more than 0"};
}

void BoxCollider::setSize(Vec2 size) {
    if (std::exchange(size_, size) != size)
        reshape();
}

void BoxCollider::makeShape(ShapeMaker& maker) const {
    const float x = size_.x / 2, y = size_.y / 2;
    // Held to half the shorter side, so that cuts cannot cross: a 4 by 2 box with a rounding of 3
    // gets a cut of 1, and its left and right sides shrink to points.
    const float cut = std::min({rounding, x, y});
    if (cut <= 0)
        return maker.polygon(std::array<Vec2, 4>{{{-x, -y}, {x, -y}, {x, y}, {-x, y}}});
    // Each corner becomes two points, `cut` away along either side: with a 4 by 4 box and a cut of
    // 0.5, (2, -2) becomes (1.5, -2) and (2, -1.5).
    maker.polygon(std::array<Vec2, 8>{{{cut - x, -y},
                                       {x - cut, -y},
                                       {x, cut - y},
                                       {x, y - cut},
                                       {x - cut, y},
                                       {cut - x, y},
                                       {-x, y - cut},
                                       {-x, cut - y}}});
}

void CircleCollider::describe(Kind<CircleCollider>& kind) {
    kind.inherit<Collider>().required("radius", &CircleCollider::radius_);
}

void CircleCollider::loaded() {
    Collider::loaded();
    if (radius_ <= 0)
        throw ContentError{"radius: it must be more than 0"};
}

void CircleCollider::makeShape(ShapeMaker& maker) const {
    maker.circle(radius_);
}

void PolygonCollider::describe(Kind<PolygonCollider>& kind) {
    kind.inherit<Collider>().required("points", &PolygonCollider::points);
}

void PolygonCollider::loaded() {
    Collider::loaded();
    // Points on one line give 0. Only the sign depends on the winding, so both directions are
    // accepted.
    if (signedArea(points) == 0)
        throw ContentError{"points: they enclose nothing"};
}

void PolygonCollider::makeShape(ShapeMaker& maker) const {
    maker.polygon(points);
}

void EdgeCollider::describe(Kind<EdgeCollider>& kind) {
    kind.inherit<Collider>()
        .required("points", &EdgeCollider::points)
        .field("closed", &EdgeCollider::closed)
        .field("oneWay", &EdgeCollider::oneWay);
}

void EdgeCollider::loaded() {
    Collider::loaded();
    // A closed line of two points would only run back over itself.
    if (points.size() < (closed ? 3 : 2))
        throw ContentError{"points: there are too few"};
}

void EdgeCollider::makeShape(ShapeMaker& maker) const {
    maker.line(points, closed);
}

} // namespace cinder
