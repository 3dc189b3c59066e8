/*
 * Registers the level kinds by passing one Kinds to each group's add function; a new group takes
 * effect once it is listed here.
 */
#include "levels/level_kinds.hpp"

#include <initializer_list>

namespace cinder::levels {

void addLevelKinds(Kinds& kinds) {
    for (const auto add :
         {addEndings, addEntrances, addFinishes, addHazards, addLoaders, addPlatforms, addProps, addScenery,
          addSetPieces, addSetPieceTriggers, addStaging, addStories, addVans, addWakeUpTriggers, addWaves, addZones})
        add(kinds);
}

} // namespace cinder::levels
