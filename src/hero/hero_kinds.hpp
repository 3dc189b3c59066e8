#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::hero {

/// The player's side of a mission: the hero in both rigs, its weapons, the car and the cameras.
void addHeroKinds(Kinds& kinds);

} // namespace cinder::hero
