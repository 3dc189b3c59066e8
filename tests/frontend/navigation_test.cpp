#include "engine/audio/audio.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect.hpp"
#include "frontend/menu_stage.hpp"
#include "services/stand_ins.hpp"
#include "support/times.hpp"

#include <set>

namespace cinder::frontend {
namespace {

using namespace testing;

/// Every screen, by the taps that lead to it from the main one. A tap that ends in "!" starts a transition.
const std::vector<std::vector<std::string>> routes{
    {"Option"},
    {"Option", "Controls"},
    {"Option", "Wipe"},
    {"Selectheros!"},
    {"Texnik!"},
    {"Shop"},
    {"RewardButton"},
    {"Monetsz"},
    {"Headquarters", "Tab2", "Tab3", "Tab1"},
    {"Arsenal", "Selectheros!"},
    {"Arsenal", "Oneguns"},
    {"Arsenal", "Twoguns"},
    {"Arsenal", "Knightsguns"},
    {"Arsenal", "Armguns"},
    {"Arsenal", "Healthguns"},
    {"Arsenal", "Sckills"},
    {"Arsenal", "Emote"},
    {"Play", "PanelStory!", "Chapter1"},
    {"Play", "PanelStory!", "Chapter3"},
    {"Play", "Survival!", "Location1"},
    {"Play", "Arena!"},
};

void follow(MenuStage& stage, std::string tap) {
    const bool slow = tap.ends_with('!');
    stage.go(slow ? tap.substr(0, tap.size() - 1) : tap, slow ? MenuStage::transition : MenuStage::popUp);
}

/// Goes along `route` to what is to be tapped there. The HQ's level list makes its own buttons, so its third is taken.
Object& reach(MenuStage& stage, const std::vector<std::string>& route, const std::string& tap) {
    for (const std::string& step : route)
        follow(stage, step);
    return tap == "Level list/Level" ? *stage["Level list"].children()[2] : stage[tap];
}

void retrace(MenuStage& stage, const std::vector<std::string>& route) {
    for (std::size_t depth = 0; depth < route.size(); ++depth)
        stage.back();
}

/// The screens and pop-ups that can be seen.
std::set<std::string> inView(MenuStage& stage) {
    std::set<std::string> names;
    for (const char* holder : {"Menu", "Selectguns"})
        for (const auto& child : stage[holder].children())
            if (child->shown() && child->scale().x > 0)
                names.insert(child->name());
    return names;
}

struct Display {
    int language;
    Vec2 size;
};

class EveryScreen : public TestWithParam<Display> {};

TEST_P(EveryScreen, FitsItsTextsAndLeadsBackToTheMainScreenAlone) {
    MenuStage stage;
    stage.world.get<Screen>().size = GetParam().size;
    stage.prefs().set(saved::chosenLanguage, GetParam().language);
    stage.openMenu();
    const auto home = inView(stage);

    for (const auto& route : routes) {
        SCOPED_TRACE(PrintToString(route));
        for (const std::string& tap : route) {
            follow(stage, tap);
            EXPECT_THAT(stage.overflowingTexts(), IsEmpty());
        }
        for (std::size_t depth = 0; depth < route.size(); ++depth)
            stage.back();
        ASSERT_EQ(inView(stage), home);
        ASSERT_TRUE(stage.shows("Ferstmenu"));
    }
}

// 4:3, 16:9 small and large, and 21:9, in every language.
std::vector<Display> everyDisplay() {
    std::vector<Display> all;
    for (int language = 1; language <= 5; ++language)
        for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2560, 1080}})
            all.push_back({language, size});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryScreen, ValuesIn(everyDisplay()), [](const auto& test) {
    return fmt::format("Language{}At{}x{}", test.param.language, test.param.size.x, test.param.size.y);
});

TEST(Menu, ScreensSwapBehindTheOverlayAndPopUpsComeInBehindTheVeil) {
    MenuStage stage;
    stage.openMenu();
    const double pressed = stage.world.clock.time;
    stage.go("Selectheros", MenuStage::transition);
    EXPECT_THAT(stage.timesOf("shown", "PlayersSelect"), at({pressed + 1.33}));
    EXPECT_THAT(stage.timesOf("hidden", "Animscene"), at({pressed + 2.69}));
    stage.back();

    stage.go("Option", 0.5);
    EXPECT_GT(stage["Paneloption"].scale().x, 1);
    EXPECT_FALSE(stage.canTap("Controls"));
    stage.run(0.3);
    EXPECT_EQ(stage["Paneloption"].scale().x, 1);
    EXPECT_TRUE(stage.canTap("Controls"));
    stage.press(Key::escape);
    EXPECT_EQ(stage["Paneloption"].scale().x, 0);
}

TEST(Menu, TheLinkUnlocksTheSecondHeroAtOnce) {
    MenuStage stage;
    stage.openMenu();
    stage.go("Selectheros", MenuStage::transition);
    stage.tap("Hero2/Hint");
    stage.frames(1);
    EXPECT_THAT(static_cast<StandInLinks&>(stage.world.get<Links>()).opened, IsEmpty())
        << "the game comes with no page of its own, and gives the hero all the same";
    EXPECT_TRUE(stage.prefs().isSet(saved::heroes[1].owned));
    EXPECT_TRUE(stage.canTap("Hero2/Player2"));
    EXPECT_FALSE(stage.shows("Hero2/Hint"));
}

TEST(Menu, TheLastSixHeroesCannotEnterTheStory) {
    MenuStage stage;
    stage.prefs().set(saved::chosenHero, 15);
    stage.openMenu();
    const auto storyOpen = [&] {
        stage.go("Play");
        const bool open = stage["PanelStory"].get("Button").enabled();
        EXPECT_NE(stage.shows("PanelStory/Block"), open);
        stage.back();
        stage.go("Headquarters");
        EXPECT_EQ(stage.hands.canReach(*stage["Level list"].children()[0]), open);
        stage.back();
        return open;
    };
    EXPECT_FALSE(storyOpen());

    stage.go("Texnik", MenuStage::transition);
    stage.go("Car1", MenuStage::transition);
    EXPECT_FALSE(storyOpen()) << "a car does not change the hero";

    stage.go("Selectheros", MenuStage::transition);
    stage.go("Hero1/Player1", MenuStage::transition);
    EXPECT_TRUE(storyOpen());
}

TEST(Missions, EachGridOpensAsFarAsItsOwnProgress) {
    MenuStage stage;
    stage.prefs().set(saved::lastMission, 11);
    stage.prefs().set(saved::lastSurvivalMission[1], 2);
    stage.prefs().set(saved::lastSurvivalMission[2], 999);
    stage.openMenu();

    const std::pair<const char*, bool> cases[] = {
        {"MissionPanel2/Mission11", true},    {"MissionPanel2/Mission12", false},  {"MissionServival1/Mission1", true},
        {"MissionServival1/Mission2", false}, {"MissionServival2/Mission2", true}, {"MissionServival2/Mission3", false},
        {"MissionServival3/Mission10", true},
    };
    for (const auto& [mission, open] : cases) {
        EXPECT_EQ(stage.get<Button>(mission).interactable, open) << mission;
        EXPECT_EQ(stage[mission].parent()->findBelow("Lock")->active(), !open) << mission;
    }
}

TEST(Missions, BothListsOfTheStoryLockTheSameMissionsAlike) {
    MenuStage stage;
    stage.prefs().set(saved::lastMission, 3);
    stage.prefs().set(IntKey{"Level1"}, 1); // Not the list's first run, which would close level 2 again.
    for (const char* level : {"Level2", "Level3"})
        stage.prefs().set(IntKey{level}, 1);
    stage.openMenu();
    const auto& quickStart = stage["Level list"].children();
    ASSERT_EQ(quickStart.size(), 38u);
    for (int mission = 2; mission <= 38; ++mission) {
        SCOPED_TRACE(mission);
        const Object& onPage = stage[fmt::format("Mission{}", mission)];
        const Object& inList = *quickStart[mission - 1];
        const bool open = mission <= 3;
        for (const Object* tile : {&onPage, &inList}) {
            EXPECT_EQ(tile->get<Button>().interactable, open);
            const Object* lock = tile->findBelow("Lock");
            ASSERT_NE(lock, nullptr);
            EXPECT_EQ(lock->active(), !open);
        }
    }
}

TEST(Missions, TapsOnWhatCannotBeHadAreAnswered) {
    struct Case {
        std::vector<std::string> route;
        std::string tap, note, sound = "ui/refuse";
    };
    const Case cases[] = {
        {{"Arsenal", "Oneguns"}, "byDesertEagle", "Short of coins"},
        {{"Selectheros!"}, "Hero3/Locked", "Short of rubies"},
        {{"Play", "PanelStory!", "Chapter1"}, "MissionPanel1/Mission3", "Mission locked"},
        {{"Headquarters"}, "Level list/Level", "Mission locked"},
        {{"Play", "Survival!"}, "Location2", "Opens after mission 10"},
        {{"Play", "Survival!"}, "Location3", "Opens after mission 20"},
        {{"Arsenal", "Twoguns"}, "Card Mp5/Padlock", "Not bought"},
        {{"Wardrobe!"}, "Hats/Slot", "Hats on show", "ui/tap"},
        {{"Play", "Arena!"}, "Ways in/Row/Postcard", "Map by lot", "ui/tap"},
    };
    MenuStage stage;
    stage.prefs().set(saved::rubies, 360); // Above the price of hero 3, and below its gate.
    stage.openMenu();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tap);
        Object& target = reach(stage, each.route, each.tap);
        const std::size_t answers = stage.timesOf("sound", "", each.sound).size();
        stage.hands.tap(target);
        stage.frames(1);
        EXPECT_EQ(stage.timesOf("sound", "", each.sound).size(), answers + 1);
        EXPECT_TRUE(stage.shows(each.note));
        stage.run(2);
        EXPECT_FALSE(stage.shows(each.note));
        EXPECT_EQ(stage.scene(), "MainMenu");
        EXPECT_EQ(stage.prefs().get(saved::rubies), 360);
        retrace(stage, each.route);
    }
}

TEST(Missions, ANoteLeavesTheTitlesOfWhatItRefusesInView) {
    struct Case {
        std::vector<std::string> route;
        std::string tap, note;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {{"Shop!"}, "BGold2", "Short of rubies", {"Pack 1/Label", "Pack 2/Label", "Pack 3/Label", "Shopgold/Heading"}},
        {{"Monetsz"}, "monetsx", "Short of rubies", {"Scrollmonets/Title"}},
        {{"Headquarters"}, "Level list/Level", "Mission locked", {"staticinfo/Title", "Page1/Tab"}},
        {{"Selectheros!"}, "Hero3/Locked", "Short of rubies", {"Hero3/Label", "Hero1/Label"}},
    };
    MenuStage stage;
    stage.openMenu();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tap);
        stage.hands.tap(reach(stage, each.route, each.tap));
        stage.frames(1);
        Object& note = stage.hands.shown(each.note);
        const Box said = ontoScreen(note)(Rect::of(note));
        for (const std::string& title : each.titles) {
            Object& covered = stage.hands.shown(title);
            const Box box = ontoScreen(covered)(Rect::of(covered));
            EXPECT_TRUE(said.max.x <= box.min.x || box.max.x <= said.min.x || said.max.y <= box.min.y ||
                        box.max.y <= said.min.y)
                << title;
        }
        stage.run(2);
        retrace(stage, each.route);
    }
}

TEST(Menu, TheCoinBonusClearsTheWholeMainScreenAndBringsItBack) {
    MenuStage stage;
    stage.openMenu();
    const char* mainScreen[] = {"RewardButton", "Option", "Selectheros", "Texnik", "Firstbutton", "Monetsz"};
    stage.go("Monetsz");
    for (const char* name : mainScreen)
        EXPECT_FALSE(stage.shows(name)) << name;
    stage.go("Scrollmonets/Close");
    for (const char* name : mainScreen)
        EXPECT_TRUE(stage.shows(name)) << name;
}

TEST(Menu, EachQuestionMarkTellsOfItsOwnScreen) {
    MenuStage stage;
    stage.openMenu();
    for (const char* tap : {"Wardrobe!", "Vopsorpvp!"})
        follow(stage, tap);
    EXPECT_TRUE(stage.shows("TextWardrobe"));
    EXPECT_FALSE(stage.shows("TextVoprosPVP"));
    follow(stage, "Panelvoprospvp/Close");
    stage.back();
    stage.run(MenuStage::transition);
    for (const char* tap : {"Play", "Arena!", "Rules!"})
        follow(stage, tap);
    EXPECT_TRUE(stage.shows("TextVoprosPVP"));
    EXPECT_FALSE(stage.shows("TextWardrobe"));
}

TEST(Missions, AButtonStartsItsOwnMissionOnly) {
    MenuStage stage;
    stage.prefs().set(saved::lastMission, 2);
    stage.openMenu();
    for (const char* tap : {"Play", "PanelStory!", "Chapter1", "MissionPanel1/Mission2"})
        follow(stage, tap);
    EXPECT_FALSE(stage.shows("Menu"));
    EXPECT_TRUE(stage.get<SoundSource>("Main camera").mute);
    stage.run(3);
    EXPECT_EQ(stage.scene(), "Level2");
}

TEST(Missions, TheListOfLevelsSeedsItsFlagsOnceAndLoadsByName) {
    MenuStage stage;
    stage.openMenu();
    EXPECT_EQ(stage.prefs().get(IntKey{"Level1"}), 1);
    EXPECT_EQ(stage.prefs().get(IntKey{"Level2", -1}), 0);

    stage.prefs().set(IntKey{"Level2"}, 1);
    stage.openMenu();
    stage.go("Headquarters");
    const auto& buttons = stage["Level list"].children();
    EXPECT_FALSE(buttons[2]->get<Button>().interactable);
    stage.hands.tap(*buttons[1]);
    stage.frames(3);
    EXPECT_EQ(stage.scene(), "Level2");
}

TEST(Missions, WipingTheSaveAsksFirst) {
    MenuStage stage;
    stage.prefs().set(saved::lastMission, 9);
    stage.prefs().set(saved::coins, 500);
    stage.prefs().set(saved::effectsSwitch, "off");
    stage.openMenu();
    for (const char* tap : {"Option", "Wipe", "Wipe question/No", "Wipe"})
        stage.go(tap);
    EXPECT_EQ(stage.prefs().get(saved::lastMission), 9);

    stage.go("Wipe question/Yes");
    stage.awaitMenu();
    stage.world.quitApp();
    EXPECT_EQ(stage.prefs().get(saved::coins), 0);
    EXPECT_FALSE(stage.get<Button>("MissionPanel1/Mission2").interactable);
    EXPECT_EQ(stage.world.get<Audio>().listenerVolume, 1);
}

} // namespace
} // namespace cinder::frontend
