#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::economy {

void addEconomyKinds(Kinds& kinds);

// Each is in the file of its name.
void addAccount(Kinds& kinds);
void addBelongings(Kinds& kinds);
void addDailyRewards(Kinds& kinds);
void addLevelBars(Kinds& kinds);
void addMissionRewards(Kinds& kinds);
void addPlacements(Kinds& kinds);
void addStepBars(Kinds& kinds);
void addUnlocks(Kinds& kinds);

} // namespace cinder::economy
