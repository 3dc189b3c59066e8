#include "hero/hero_kinds.hpp"

#include "hero/cameras.hpp"
#include "hero/car/car.hpp"
#include "hero/follow_point.hpp"
#include "hero/health.hpp"
#include "hero/outfit.hpp"
#include "hero/rigs.hpp"
#include "hero/scramble.hpp"
#include "hero/weapons/weapon_kinds.hpp"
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
    kinds.add<Scramble>("Scramble");
    kinds.add<WhenHurt>("WhenHurt");
}

} // namespace cinder::hero
