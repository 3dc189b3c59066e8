/*
 * Sets up two ways to choose a mission, and registers them. A grid takes pictures, locks and
 * buttons that the scene already holds and opens them up to the campaign's last mission. The plain
 * list instead copies a template for each entry, with a saved flag of its own for each level. Both
 * read the saved progress once, when they wake or start, so a later change to the save shows only
 * when they are set up again.
 */
#include "economy/progress.hpp"
#include "engine/audio/audio.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "frontend/frontend_kinds.hpp"
#include "frontend/music.hpp"

#include <fmt/format.h>

namespace cinder::frontend {
namespace {

// A campaign's row, where missions counts the loading screens and handlers from mission 1, and so
// isn't the number of pictures, which begin with mission 2.
struct GridRow {
    std::string_view name;
    economy::Campaign campaign;
    std::size_t missions;
};

constexpr GridRow grids[] = {
    {"MissionSelect", economy::gameSettings, 38},
    {"MissionServivalSelect1", economy::settingServivalLocation1, 15},
    {"MissionServivalSelect2", economy::settingServivalLocation2, 15},
    {"MissionServivalSelect3", economy::settingServivalLocation3, 10},
};

/// Locks the missions that a campaign has not reached, and starts the others. The lists begin with mission 2.
class MissionGrid : public Component {
public:
    // The list of loading screens gets its full size here, because the accessors made in describe
    // index straight into it and never make it grow.
    explicit MissionGrid(const GridRow& from) : row(from), loadingScreens(from.missions) {}

    static void describe(Kind<MissionGrid>& kind, const GridRow& row) {
        kind.field("MissionsImage", &MissionGrid::pictures)
            .field("MissionsLockImage", &MissionGrid::locks)
            .field("MissionsButtons", &MissionGrid::buttons)
            .field("background1", &MissionGrid::background1)
            .field("background2", &MissionGrid::background2);
        // Index 0 serves lev1 and Mission1, so these run one behind the mission's number, while
        // the pictures run two behind. The lambdas copy i, since they outlive the loop.
        for (std::size_t i = 0; i < row.missions; ++i) {
            kind.field(
                fmt::format("lev{}", i + 1), [i](MissionGrid & self) -> auto& { return self.loadingScreens[i]; });
            kind.handler(fmt::format("Mission{}", i + 1), [i](MissionGrid& self) { self.startMission(i); });
        }
    }

    void loaded() override {
        // The loop in start uses one index for all three lists. Locks or buttons beyond the number
        // of pictures are let through and left untouched.
        if (locks.size() < pictures.size() || buttons.size() < pictures.size())
            throw ContentError{"every mission's picture needs a lock and a button"};
    }

    void start() override {
        const int lastOpen = row.campaign.lastMission(world().get<Prefs>());
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // Picture i stands for mission i + 2. With a last open mission of 3, pictures 0 and 1
            // (missions 2 and 3) open, and picture 2 keeps its lock.
            const bool open = lastOpen >= static_cast<int>(i) + 2;
            pictures[i]->show();
            locks[i]->setActive(!open);
            buttons[i]->interactable = open;
        }
    }

private:
    void startMission(std::size_t index) {
        // Covers the grid with the mission's own loading screen and silences the main camera's
        // music. No scene is asked for here.
        loadingScreens[index]->show();
        background1->hide();
        background2->hide();
        music(world()).mute = true;
    }

    const GridRow& row;
    std::vector<Ref<Object>> pictures, locks, loadingScreens;
    std::vector<Ref<Button>> buttons;
    Ref<Object> background1, background2;
};

/// One button of the list of levels.
class LevelButton : public Component {
public:
    static void describe(Kind<LevelButton>& kind) {
        kind.field("LevelText", &LevelButton::levelText)
            .field("unlocked", &LevelButton::unlocked)
            .optional("lock", &LevelButton::lock);
    }

    Ref<Text> levelText;
    int unlocked = 0;
    Ref<Object> lock; ///< Shown while its level is closed, as on the mission grids.
};

/// A plain list of levels, which it builds from a template. It can also wipe the save.
class LevelManager : public Component {
public:
    struct Level {
        static void describe(Record<Level>& record) {
            record.required("LevelText", &Level::levelText)
                .field("UnLocked", &Level::unLocked)
                .field("IsInteractable", &Level::isInteractable);
        }

        std::string levelText;
        int unLocked = 0;
        bool isInteractable = false;
    };

    static void describe(Kind<LevelManager>& kind) {
        kind.field("levelButton", &LevelManager::levelButton)
            .field("Spacer", &LevelManager::spacer)
            .field("LevelList", &LevelManager::levelList)
            .handler("DeleteAll", &LevelManager::deleteAll);
    }

    void wake() override {
        Prefs& prefs = world().get<Prefs>();
        // Taken before the loop writes any flag, so that one answer holds for the whole list.
        const bool firstRun = !prefs.has(IntKey{saved::levelOpen(1)});
        for (const Level& level : levelList) {
            const std::string name = "Level" + level.levelText; // Of its scene, and of its saved flag.
            // Only a saved 1 counts as reached, and it overrides what the list says. Otherwise the
            // list's own values decide.
            const bool reached = prefs.get(IntKey{name}) == 1;

            Object& copy = world().copy(levelButton, {.parent = &*spacer});
            LevelButton& entry = copy.get<LevelButton>();
            entry.levelText->setText(level.levelText);
            entry.unlocked = reached ? 1 : level.unLocked;
            Button& button = copy.get<Button>();
            // The lock follows this and not the unlocked number, so a closed button and a shown
            // lock go together.
            button.interactable = reached || level.isInteractable;
            if (entry.lock)
                entry.lock->setActive(!button.interactable);
            // The name is captured by value, because the string ends with this turn of the loop
            // and the press comes later.
            button.onPress.add([&world = world(), name] { world.get<Scenes>().load(name); });
            // Saves the list's starting values once. A level that starts with 1 is then found as
            // reached the next time the list is built.
            if (firstRun)
                prefs.set(IntKey{name}, entry.unlocked);
        }
    }

private:
    // Wipes every saved value, not only the levels, so the next list to wake takes it for a first
    // run. Buttons already built keep their state.
    void deleteAll() {
        world().get<Prefs>().removeAll();
        // The sound switch has gone with the rest, and a missing one counts as on.
        world().get<Audio>().listenerVolume = 1;
    }

    Template levelButton;
    Ref<Object> spacer;
    std::vector<Level> levelList;
};

} // namespace

void addMissionGrids(Kinds& kinds) {
    kinds.addFamily<MissionGrid>(grids);
    kinds.add<LevelButton>("LevelButton");
    kinds.add<LevelManager>("LevelManager");
}

} // namespace cinder::frontend
