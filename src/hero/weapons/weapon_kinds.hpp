/*
 * Declares the functions that register weapon kinds; a forward declaration of `Kinds` suffices.
 */
#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::hero {

void addGunKinds(Kinds& kinds);
void addSidearmKinds(Kinds& kinds);
void addCrateKinds(Kinds& kinds);
void addProjectileKinds(Kinds& kinds);

} // namespace cinder::hero
