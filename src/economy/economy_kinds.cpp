/*
 * Registers the component kinds of the economy: Musor directly, the others through one add
 * function for each group.
 */
#include "economy/economy_kinds.hpp"

#include "economy/shop.hpp"

namespace cinder::economy {

void addEconomyKinds(Kinds& kinds) {
    kinds.add<Musor>("Musor");
    for (const auto add : {addAccount, addBelongings, addDailyRewards, addLevelBars, addMissionRewards, addPlacements,
                           addStepBars, addUnlocks})
        add(kinds);
}

} // namespace cinder::economy
