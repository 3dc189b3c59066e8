#pragma once

#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"

namespace cinder::economy {

/// How far the player has come in one campaign: the number of its highest open mission, which is 1 at first.
struct Campaign {
    IntKey key;

    int lastMission(const Prefs& prefs) const { return prefs.get(key); }
    /// Does not save.
    void setLastMission(Prefs& prefs, int mission) const { prefs.set(key, mission); }
};

inline constexpr Campaign gameSettings{saved::lastMission}; ///< The story.
inline constexpr Campaign settingServivalLocation1{saved::lastSurvivalMission[0]};
inline constexpr Campaign settingServivalLocation2{saved::lastSurvivalMission[1]};
inline constexpr Campaign settingServivalLocation3{saved::lastSurvivalMission[2]};

} // namespace cinder::economy
