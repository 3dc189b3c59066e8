#pragma once

#include "engine/scene/component.hpp"
#include "match/rules/player_instance.hpp"

namespace cinder::match {

/// A burst that hurts everyone within its radius.
struct Blast {
    Vec2 centre{0};
    float radius = 0;
    int damage = 0; ///< At the centre. It falls off evenly to nothing at the edge.
    Participant owner;
};

/// Hurts the fighters within a blast, whatever is in the way. Only for the client that runs its owner.
void dealDamage(const Blast& blast, const Component& source);

} // namespace cinder::match
