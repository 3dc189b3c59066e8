#pragma once

#include "engine/scene/pose.hpp"

#include <span>
#include <vector>

namespace cinder {

/// Takes a collider's shape and puts it at a pose. What is then made of it is up to the subclass: fixtures, bounds or
/// editing marks.
class ShapeMaker {
public:
    ShapeMaker(const Pose& pose, Vec2 offset) : pose(pose), offset(offset) {}
    virtual ~ShapeMaker() = default;

    void circle(float radius);
    void polygon(std::span<const Vec2> points);
    void line(std::span<const Vec2> points, bool closed);

protected:
    enum class Outline { filled, closed, open };

    virtual void makeCircle(Vec2 centre, float radius) = 0;
    /// The inside, or the solid side, is on the left of the way along the points.
    virtual void makeOutline(const std::vector<Vec2>& points, Outline outline) = 0;

private:
    void place(std::span<const Vec2> points, Outline outline);

    Pose pose;
    Vec2 offset;
};

} // namespace cinder
