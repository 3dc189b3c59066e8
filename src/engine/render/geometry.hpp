#pragma once

#include "engine/scene/pose.hpp"

#include <span>

namespace cinder {

/// An upright rectangle.
struct Box {
    Vec2 min{0}, max{0};

    static Box around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    bool operator==(const Box&) const = default;

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    Vec2 at(Vec2 share) const { return min * (1.0f - share) + max * share; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Box& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
    }
    Box within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Box grown(Vec2 by) const { return {min - by, max + by}; }
};

/// Whether the points go round an upright rectangle, corner after corner.
inline bool isUprightRectangle(std::span<const Vec2> points) {
    if (points.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % 4], c = points[(i + 2) % 4];
        if ((a.x == b.x) == (a.y == b.y) || (a.x == b.x) == (b.x == c.x))
            return false;
    }
    return true;
}

/// Takes points from one space into another. `outer * inner` applies `inner` first.
struct Transform {
    Vec2 x{1, 0}, y{0, 1}; ///< Where the axes go.
    Vec2 origin{0};

    static Transform of(const Pose& pose) {
        return {pose.right * pose.scale.x, pose.up() * pose.scale.y, Vec2{pose.position}};
    }
    static Transform moving(Vec2 by) { return {.origin = by}; }
    static Transform scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}}; }
    static Transform turning(float degrees) {
        const Vec2 right = direction(degrees);
        return {right, {-right.y, right.x}};
    }

    Vec2 operator()(Vec2 point) const { return origin + along(point); }
    /// The smallest upright box around the result.
    Box operator()(const Box& box) const {
        return Box::around((*this)(box.centre()), glm::abs(x * box.size().x) + glm::abs(y * box.size().y));
    }
    /// For a direction or a distance, which is not moved.
    Vec2 along(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Transform operator*(const Transform& inner) const {
        return {along(inner.x), along(inner.y), (*this)(inner.origin)};
    }

    Vec2 scale() const { return {glm::length(x), glm::length(y)}; }
    float determinant() const { return x.x * y.y - x.y * y.x; }

    /// One that flattens everything has no inverse, and gives one that takes every point to (0, 0).
    Transform inverse() const {
        const float share = determinant() == 0 ? 0 : 1 / determinant();
        Transform back{Vec2{y.y, -x.y} * share, Vec2{-y.x, x.x} * share};
        back.origin = -back.along(origin);
        return back;
    }
};

} // namespace cinder
