#pragma once

#include "engine/scene/kind.hpp"

namespace cinder::hero {

/// Keeps the hero leaning on a wall that it is run against. A wall takes away all sideways speed and nothing steers in
/// the air, so without this a jump from the foot of a crate would come straight down again and never mount it.
class Scramble : public Component {
public:
    static void describe(Kind<Scramble>& kind);
    void physicsStep(float dt) override;

private:
    float reach = 1.2f; ///< How far ahead of the feet a wall counts.
    float speed = 5;
};

} // namespace cinder::hero
