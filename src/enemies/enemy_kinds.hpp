#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::enemies {

void addEnemyKinds(Kinds& kinds);

// The kinds that come from no table of brains or health.
void addProjectiles(Kinds& kinds); ///< In behaviour/projectiles.cpp.
void addTraps(Kinds& kinds);       ///< In behaviour/traps.cpp.
/// How enemies and their shots look and carry themselves, apart from what they decide and what hurts them:
/// `HealthDisplay`, `Footing`, `Rolling` and `FaceVelocity`. In presence/presence_kinds.cpp.
void addPresenceKinds(Kinds& kinds);

} // namespace cinder::enemies
