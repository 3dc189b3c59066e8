#include "frontend/menu_stage.hpp"
#include "services/stand_ins.hpp"

#include <filesystem>
#include <unistd.h>

namespace cinder::frontend {
namespace {

using namespace testing;

TEST(Choices, ALockedOptionCannotBeChosenAndSaysSo) {
    MenuStage stage;
    stage.openMenu();
    const auto refuses = [&](std::string_view card, IntKey choice) {
        const std::size_t refusals = stage.timesOf("sound", "", "ui/refuse").size();
        stage.go(card);
        EXPECT_FALSE(stage.prefs().has(choice)) << card;
        EXPECT_EQ(stage.timesOf("sound", "", "ui/refuse").size(), refusals + 1) << card;
    };
    stage.go("Arsenal");
    stage.go("Twoguns");
    refuses("Card Mp5/Padlock", saved::chosenSecondGun);
    stage.back();
    stage.go("Sckills");
    EXPECT_FALSE(stage.canTap("Card SelectShield/SelectShield")) << "a skill's choice waits hidden until it is bought";
    stage.back();
    stage.go("Selectheros", MenuStage::transition);
    refuses("Hero3/Padlock", saved::chosenHero);
}

TEST(Choices, AChoiceAndItsMarkerReachOneSave) {
    MenuStage stage;
    stage.openMenu();
    for (const char* tap : {"Arsenal", "Healthguns", "Card rocket/rocket"})
        stage.go(tap);

    EXPECT_EQ(stage.prefs().get(saved::chosenExtraItem), 2);
    EXPECT_EQ(stage.prefs().get(TextKey{"rocket1"}), "02");
    EXPECT_FALSE(stage.prefs().hasUnsavedChanges());
    EXPECT_TRUE(stage.shows("Card rocket/Mark"));
    EXPECT_FALSE(stage.shows("Card aptecha/Mark"));
    EXPECT_TRUE(stage["Healthguns/Preview2"].active());
}

TEST(Choices, TheLanguageChangesAtOnceOnEveryPanel) {
    MenuStage stage;
    stage.openMenu();
    stage.go("Option");
    stage.go("Languages/German");
    for (const std::string label : {"Paneloption/Title", "Play", "Panelselectguns/Title"}) {
        EXPECT_TRUE(stage.shows(label + "/German")) << label;
        EXPECT_FALSE(stage.shows(label + "/USA")) << label;
    }
}

TEST(Choices, NonsenseInTheSaveLeavesTheMenuUsable) {
    MenuStage stage;
    for (const IntKey key : {saved::chosenHero, saved::chosenFirstGun, saved::chosenLanguage, saved::lastMission})
        stage.prefs().set(key, -7);
    for (const IntKey key : {saved::chosenCar, saved::chosenControls, saved::chosenSecondGun})
        stage.prefs().set(TextKey{key.name}, "three");
    stage.prefs().set(IntKey{saved::musicSwitch.name}, 4);
    stage.openMenu();
    for (const char* tap : {"Option", "Languages/USA", "Podoption/Close", "Play"})
        stage.go(tap);
    EXPECT_TRUE(stage.shows("PanelStory/USA"));
}

TEST(Choices, TheInvitationGoesToTheClipboardInTheChosenLanguage) {
    MenuStage stage;
    stage.openMenu();
    stage.go("Option");
    const std::string& copied = static_cast<StandInClipboard&>(stage.world.get<Clipboard>()).text;
    stage.go("Podoption/Copy");
    EXPECT_THAT(copied, StartsWith("Cinderfront, a side-view"));
    stage.go("Languages/German");
    stage.go("Podoption/Copy");
    EXPECT_THAT(copied, StartsWith("Cinderfront, Seiten"));
    EXPECT_TRUE(stage.shows("Invitation/German"));
}

TEST(Journey, AnOfflinePlayersChoicesReachTheMissionAndOutliveARestart) {
    const auto folder = std::filesystem::path{TempDir()} / ("journey" + std::to_string(getpid()));
    const std::string file = folder / "save.sqlite";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto expectMarks = [](MenuStage& stage) {
        for (const char* mark : {"Hero2/Mark", "Card Fiveseven/Mark", "Card misslerocket/Mark", "Control3/Mark",
                                 "Languages/Russia/Mark", "Play/Russia", "Ferstmenu/Model2"})
            EXPECT_TRUE(stage[mark].active()) << mark;
        for (const char* mark : {"Hero1/Mark", "Card HKP2000/Mark", "Control1/Mark", "Play/USA"})
            EXPECT_FALSE(stage[mark].active()) << mark;
    };
    // A screen marks its choice when it is first seen.
    const auto lookAround = [](MenuStage& stage) {
        stage.go("Selectheros", MenuStage::transition);
        stage.back();
        stage.go("Option");
        stage.go("Controls");
        stage.back();
    };
    {
        MenuStage stage;
        stage.prefs().open(file);
        static_cast<StandInWeb&>(stage.world.get<Web>()).outcomes.assign(5, WebRequest::State::Failed);
        stage.open("Logo");
        stage.run(9);
        stage.go("Play offline");
        stage.awaitMenu();

        for (const char* tap : {"Option", "Languages/Russia", "Controls", "Control3", "back3", "Arsenal", "Oneguns",
                                "Card Fiveseven/Fiveseven", "PanelOneguns/Back", "Healthguns",
                                "Card misslerocket/misslerocket", "PanelHealthguns/Back"})
            stage.go(tap);
        for (const char* tap : {"Selectheros", "Hero2/Hint", "Hero2/Player2", "Play", "PanelStory", "Chapter1"})
            stage.go(tap, 3.2);
        stage.go("MissionPanel1/Mission1", 4);
        ASSERT_EQ(stage.scene(), "IntroLevel1");
        stage.go("Skip", 4);
        ASSERT_EQ(stage.scene(), "Level1");
        ASSERT_TRUE(stage.runUntil([&] { return stage.canTap("Pause button"); }, 10));
        stage.run(0.5);
        for (const char* chosen : {"Layout 3", "Draw FiveSeven", "Use missiles"})
            EXPECT_TRUE(stage.hands.findShown(chosen)) << chosen;

        stage.go("Pause button");
        EXPECT_TRUE(stage.shows("Resume/Russia"));
        stage.go("Pause panel/Exit");
        stage.awaitMenu();
        lookAround(stage);
        expectMarks(stage);
    }
    MenuStage restarted;
    restarted.prefs().open(file);
    restarted.openMenu();
    lookAround(restarted);
    expectMarks(restarted);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace cinder::frontend
