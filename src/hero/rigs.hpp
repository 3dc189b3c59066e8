#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::hero {

/// The two ways to build the hero from the same parts: `PlayerControl`, `HealthBar` and `SelectWeapons` side by side,
/// or the single script `PlayerControl0`.
void addRigKinds(Kinds& kinds);
void addAimKinds(Kinds& kinds);

} // namespace cinder::hero
