/*
 * Registers the enemy kinds, one family per table and then the kinds without one.
 */
#include "enemies/enemy_kinds.hpp"

#include "enemies/behaviour/brain.hpp"
#include "enemies/health/health.hpp"

namespace cinder::enemies {

void addEnemyKinds(Kinds& kinds) {
    // The loop holds function pointers, so a table added here needs the same signature.
    for (const auto table : {infantryBrains, specialBrains, vehicleBrains, aircraftBrains})
        kinds.addFamily<Brain>(table());
    for (const auto table : {soldierProfiles, specialProfiles, aircraftProfiles, armourProfiles, jeepProfiles})
        kinds.addFamily<Health>(table());
    addProjectiles(kinds);
    addTraps(kinds);
    addPresenceKinds(kinds);
}

} // namespace cinder::enemies
