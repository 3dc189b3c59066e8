#include "hero/hero_kinds.hpp"

#include "hero/cameras.hpp"
#include "hero/car/car.hpp"
#include "hero/health.hpp"
#include "hero/rigs.hpp"
#include "hero/weapons/weapon_kinds.hpp"

namespace cinder {

void addHeroKinds(Kinds& kinds) {
    using namespace hero;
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
}

} // namespace cinder
