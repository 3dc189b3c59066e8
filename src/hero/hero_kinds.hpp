#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::hero {

/// The player's side of a mission: the hero in both rigs, its weapons, the car and the cameras.
void addHeroKinds(Kinds& kinds);

// Each is in the file of its name.
void addAimKinds(Kinds& kinds);
void addCameraKinds(Kinds& kinds);
void addMaxHealthLoaders(Kinds& kinds); ///< In health.cpp.
/// The two ways to build the hero from the same parts: `PlayerControl`, `HealthBar` and `SelectWeapons` side by side,
/// or the single script `PlayerControl0`.
void addRigKinds(Kinds& kinds);

void addCarKinds(Kinds& kinds);
void addCarGunKinds(Kinds& kinds);

void addCrateKinds(Kinds& kinds);
void addGunKinds(Kinds& kinds);
void addProjectileKinds(Kinds& kinds);
void addSidearmKinds(Kinds& kinds);

} // namespace cinder::hero
