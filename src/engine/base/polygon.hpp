#pragma once

#include "engine/base/math.hpp"

#include <array>
#include <span>
#include <vector>

namespace cinder {

/// Positive if `b` points to the left of `a`.
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive if the outline runs counter-clockwise.
float signedArea(std::span<const Vec2> outline);

bool isConvex(std::span<const Vec2> outline);

/// Cuts an outline, which may be concave and run either way, into counter-clockwise triangles of its indices. One that
/// crosses itself is filled only in part.
std::vector<std::array<int, 3>> triangulate(std::span<const Vec2> outline);

} // namespace cinder
