#pragma once

#include "engine/physics/shape_maker.hpp"

#include <box2d/b2_fixture.h>

namespace cinder {

/// Makes a shape into fixtures of a Box2D body. What has been scaled down to nothing makes none.
class FixtureMaker : public ShapeMaker {
public:
    FixtureMaker(const Pose& pose, Vec2 offset, b2Body& body, const b2FixtureDef& definition)
        : ShapeMaker(pose, offset), body(body), definition(definition) {}

    std::vector<b2Fixture*> fixtures;

private:
    void makeCircle(Vec2 centre, float radius) override;
    void makeOutline(const std::vector<Vec2>& points, Outline outline) override;
    void makeConvex(std::span<const Vec2> points);
    void makeChain(std::span<const Vec2> points, bool closed);
    void add(const b2Shape& shape);

    b2Body& body;
    b2FixtureDef definition;
};

} // namespace cinder
