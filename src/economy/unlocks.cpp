/*
 * Records progress in the saved preferences when one of its handlers is called. Mission unlocks
 * raise a campaign's highest open mission, hero and location unlocks set a flag, and `Saver` works
 * out the level from the scene's name. A handler that writes also saves at once, and none takes
 * back what was earned before.
 */
#include "economy/economy_kinds.hpp"
#include "economy/progress.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/scenes.hpp"

namespace cinder::economy {
namespace {

struct WinRow {
    std::string_view name;
    Campaign campaign;
};

constexpr WinRow wins[] = {
    {"WinMission", gameSettings},
    {"WinServivalLocation1", settingServivalLocation1},
    {"WinServivalLocation2", settingServivalLocation2},
    {"WinServivalLocation3", settingServivalLocation3},
};

/// Opens the missions of one campaign, and never closes any.
class MissionUnlock : public Component {
public:
    explicit MissionUnlock(const WinRow& row) : campaign(row.campaign) {}

    static void describe(Kind<MissionUnlock>& kind, const WinRow&) {
        kind.handler("UnlockNextMission", &MissionUnlock::unlockNextMission);
    }

private:
    void unlockNextMission(int mission) {
        Prefs& prefs = world().get<Prefs>();
        // Winning an earlier mission again must not lower the number: with 5 stored, 3 changes
        // nothing and 6 is written.
        if (campaign.lastMission(prefs) >= mission)
            return;
        campaign.setLastMission(prefs, mission);
        prefs.save();
    }

    Campaign campaign;
};

/// Hands out the heroes and the locations that are earned by playing.
class UnlockHeroLocation : public Component {
public:
    static void describe(Kind<UnlockHeroLocation>& kind) {
        constexpr std::pair<std::string_view, FlagKey> unlocks[] = {
            {"Hero5", saved::heroes[4].owned}, {"Hero9", saved::heroes[8].owned}, {"Location2", saved::location2},
            {"Location3", saved::location3},   {"Location4", saved::location4},
        };
        // The flag is copied into the handler, which is called after this local array is gone.
        for (const auto& unlock : unlocks)
            kind.handler(unlock.first, [flag = unlock.second](UnlockHeroLocation& self) {
                Prefs& prefs = self.world().get<Prefs>();
                prefs.set(flag);
                prefs.save();
            });
    }
};

/// In a scene named "Level" and a number: keeps its best score, and opens the next one in the list-built level menu.
class Saver : public Component {
public:
    static void describe(Kind<Saver>& kind) {
        kind.field("LevelAmount", &Saver::levelAmount).handler("SetScore", &Saver::setScore);
    }

private:
    void setScore(int score) {
        Prefs& prefs = world().get<Prefs>();
        for (int level = 1; level <= levelAmount; ++level) {
            // Compares the whole name, so Level1 does not match in Level12. A scene that matches
            // no level writes and saves nothing.
            if (world().get<Scenes>().currentName() != fmt::format("Level{}", level))
                continue;
            // The last level has no next one to open.
            if (level < levelAmount)
                prefs.set(FlagKey{saved::levelOpen(level + 1)});
            const std::string best = saved::levelScore(level);
            if (prefs.get(IntKey{best}) < score)
                prefs.set(IntKey{best}, score);
            // Saves even when the score is no record, since the next level may just have been
            // opened.
            prefs.save();
        }
    }

    int levelAmount = 22;
};

} // namespace

void addUnlocks(Kinds& kinds) {
    kinds.addFamily<MissionUnlock>(wins);
    kinds.add<UnlockHeroLocation>("UnlockHeroLocation");
    kinds.add<Saver>("Saver");
}

} // namespace cinder::economy
