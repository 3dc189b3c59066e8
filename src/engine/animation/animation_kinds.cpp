/*
 * Registers Animator, under that same name, in the given kinds.
 */
#include "engine/animation/animation_kinds.hpp"

#include "engine/animation/animator.hpp"

namespace cinder {

void addAnimationKinds(Kinds& kinds) {
    kinds.add<Animator>("Animator");
}

} // namespace cinder
