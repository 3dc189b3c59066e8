#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

namespace cinder {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Each channel from 0 to 1; alpha is not premultiplied.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Colour&) const = default;
    Colour operator*(Colour other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

inline Colour mix(Colour from, Colour to, float t) {
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), glm::mix(from.a, to.a, t)};
}

// Angles are in degrees, counter-clockwise from the right.

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

inline Vec2 direction(float angle) {
    return {std::cos(toRadians(angle)), std::sin(toRadians(angle))};
}
inline float angleOf(Vec2 vector) {
    return toDegrees(std::atan2(vector.y, vector.x));
}

/// The shorter turn from one angle to another, from -180 to 180.
inline float turnBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// Turns a vector by the angle of the unit vector `turn`.
inline Vec2 turned(Vec2 vector, Vec2 turn) {
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

/// Goes at most `step` along the straight line, and lands exactly on the target.
template <class Point>
Point moveTowards(Point from, Point target, float step) {
    const float distance = glm::distance(from, target);
    return distance <= step || distance == 0 ? target : from + (target - from) / distance * step;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector normalised(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector{0};
}

} // namespace cinder
