/*
 * Gathers the hero's kinds in one registry: each group adds its own through its function, and the
 * few without such a function are added here directly.
 */
#include "hero/hero_kinds.hpp"

#include "hero/follow_point.hpp"
#include "hero/outfit.hpp"
#include "hero/when_hurt.hpp"

namespace cinder::hero {

void addHeroKinds(Kinds& kinds) {
    addCameraKinds(kinds);
    addRigKinds(kinds);
    addAimKinds(kinds);
    addMaxHealthLoaders(kinds);
    addGunKinds(kinds);
    addSidearmKinds(kinds);
    addCrateKinds(kinds);
    addProjectileKinds(kinds);
    addCarKinds(kinds);
    addCarGunKinds(kinds);
    kinds.add<FollowPoint>("FollowPoint");
    kinds.add<Outfit>("Outfit");
    kinds.add<WhenHurt>("WhenHurt");
}

} // namespace cinder::hero
