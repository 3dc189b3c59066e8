#include "levels/level_kinds.hpp"

#include "levels/route_mark.hpp"

#include <initializer_list>

namespace cinder::levels {

void addLevelKinds(Kinds& kinds) {
    for (const auto add :
         {addEndings, addEntrances, addFinishes, addHazards, addLoaders, addPlatforms, addProps, addScenery,
          addSetPieces, addSetPieceTriggers, addStaging, addStories, addVans, addWakeUpTriggers, addWaves, addZones})
        add(kinds);
    kinds.add<RouteMark>("RouteMark");
}

} // namespace cinder::levels
