#pragma once

#include "engine/physics/collider.hpp"

namespace cinder::hero {

/// Keeps the hero leaning on a wall that it is run against. A wall takes away all sideways speed and nothing steers in
/// the air, so without this a jump from the foot of a crate would come straight down again and never mount it.
/// The feet grip only while the hero is not running: their grip would hold it fast on slopes and on corners.
class Scramble : public Component {
public:
    static void describe(Kind<Scramble>& kind);
    void start() override;
    void physicsStep(float dt) override;

private:
    float reach = 1.2f; ///< How far ahead of the feet a wall counts.
    float speed = 5;
    Ref<Collider> feet;
    float grip = 0;
};

} // namespace cinder::hero
