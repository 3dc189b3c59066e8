#include "engine/audio/audio.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/text.hpp"
#include "frontend/menu_stage.hpp"
#include "services/stand_ins.hpp"
#include "support/site.hpp"
#include "support/times.hpp"

#include <set>
#include <thread>

namespace cinder::frontend {
namespace {

using namespace testing;
using State = WebRequest::State;

StandInWeb& web(Stage& stage) {
    return static_cast<StandInWeb&>(stage.world.get<Web>());
}

TEST(Launch, GoesFromTheLogoToTheMenuOnTimeAndStopsAskingAtTheFirstAnswer) {
    MenuStage stage;
    web(stage).outcomes = {State::Failed};
    stage.open("Logo");
    stage.awaitMenu();

    EXPECT_THAT(stage.timesOf("on", "Curtain", "Animator"), at({6}));
    EXPECT_THAT(stage.timesOf("scene", "Check"), at({8}));
    EXPECT_THAT(stage.timesOf("scene", "MainMenu"), at({11.15}, 0.2));
    EXPECT_THAT(web(stage).requested, ElementsAre(StartsWith("http://"), StartsWith("https://")));
}

TEST(Launch, WithNoAnswerItSaysSoAndWaits) {
    MenuStage stage;
    web(stage).outcomes.assign(5, State::Failed);
    stage.open("Check");
    stage.run(20);

    EXPECT_EQ(stage.scene(), "Check");
    EXPECT_THAT(web(stage).requested, SizeIs(5));
    EXPECT_TRUE(stage.shows("Offline"));
    EXPECT_FALSE(stage.shows("Checking"));
}

TEST(Launch, APlayerNeedNotWaitForASiteThatHangs) {
    MenuStage stage;
    web(stage).outcomes = {State::Pending};
    stage.open("Check");
    stage.run(2);
    stage.go("Play offline", 3.5);

    EXPECT_EQ(stage.scene(), "MainMenu");
    EXPECT_THAT(web(stage).requested, SizeIs(1));
}

/// The shipped check, with real requests to sites on loopback.
class OverTheWire : public Test {
protected:
    /// Runs until the check shows that object.
    void check(std::span<Site> sites, std::string_view outcome) {
        std::string urls;
        for (const Site& site : sites)
            urls += fmt::format("'{}', ", site.url());
        stage.loadLua(
            fmt::format("require('links').connection_check = {{ {} }} return (require 'scenes.check')", urls));
        ASSERT_TRUE(stage.runUntil(
            [&] {
                std::ranges::for_each(sites, &Site::serve);
                std::this_thread::sleep_for(std::chrono::milliseconds{1});
                return stage.shows(outcome);
            },
            60));
    }

    MenuStage stage{{}, 1, std::make_unique<CurlWeb>()};
};

TEST_F(OverTheWire, ALaterSiteAnswersAndTheLastIsNeverAsked) {
    Site sites[] = {Site{}, Site{Site::busy}, Site{}, Site{Site::page}, Site{Site::page}};
    check(sites, "Loading");
    EXPECT_TRUE(sites[1].visited());
    EXPECT_TRUE(sites[3].visited());
    EXPECT_FALSE(sites[4].visited());
    stage.awaitMenu();
}

TEST_F(OverTheWire, NoneAnswersAndPlayOfflineGetsIn) {
    Site sites[] = {Site{}, Site{}, Site{"no web server\r\n"}, Site{}, Site{Site::busy}};
    check(sites, "Offline");
    EXPECT_TRUE(sites[4].visited());
    stage.run(5);
    stage.go("Play offline");
    stage.awaitMenu();
}

TEST(Launch, ASceneThatFailsToLoadLeadsBackToTheMenu) {
    MenuStage stage;
    stage.load(R"(require("prefabs.menus.loading").screen { scene = 9999, active = true })");
    stage.awaitMenu();
    EXPECT_THAT(stage.takeErrors(), ElementsAre("there is no scene '9999'"));
}

TEST(Launch, ALoadingScreenCountsUpToAHundred) {
    MenuStage stage;
    stage.load(R"(require("prefabs.menus.loading").screen { scene = 0, active = true })");
    std::string percent;
    float fill = 0;
    while (stage.scene() != "Logo" && stage.world.clock.time < 5) {
        percent = stage.get<Text>("Percent").text();
        fill = stage.get<Image>("Progress").fill();
        stage.frames(1);
    }
    EXPECT_EQ(percent, "100%");
    EXPECT_FLOAT_EQ(fill, 1);
}

TEST(Launch, TheChosenHeroRunsOnTheLoadingScreen) {
    std::set<std::string> hats;
    for (const int hero : {1, 4, 18}) {
        MenuStage stage;
        stage.prefs().set(saved::chosenHero, hero);
        stage.load(R"(require("prefabs.menus.loading").screen { active = true })");
        stage.frames(1);
        hats.emplace(stage.get<Sprite>("Runner/Figure/Hips/Torso/Neck/Head/Headgear").picture.name());
    }
    EXPECT_EQ(hats.size(), 3u) << "Ash, Max and Robert have hats of their own";
}

TEST(Launch, TheBarOfALoadingScreenShowsWhatItsLabelSays) {
    MenuStage stage;
    stage.load(R"(require("prefabs.menus.loading").screen { scene = 0, active = true })");
    float before = 0;
    while (stage.scene() != "Logo" && stage.world.clock.time < 5) {
        float shown = stage.get<Image>("Progress").fill();
        for (const auto& part : stage["Track"].children())
            if (part->shown() && part->find<Image>())
                shown = std::max(shown, part->scale().x * part->get<Image>().fill());
        const std::string percent = stage.get<Text>("Percent").text();
        if (!percent.empty() || shown > 0) {
            ASSERT_EQ(percent, fmt::format("{}%", std::lround(shown * 100))) << "at " << stage.world.clock.time << " s";
        }
        EXPECT_GE(shown, before);
        before = shown;
        stage.frames(1);
    }
}

TEST(Launch, TheMenuIsSilentAndOutOfReachForSevenSeconds) {
    MenuStage stage;
    stage.open("MainMenu");
    stage.run(6.9);
    EXPECT_THAT(stage.timesOf("hidden", "Main camera"), at({0.3}));
    EXPECT_THAT(stage.timesOf("on", "Play", "Button"), at({2.77}));
    EXPECT_EQ(stage.get<Rect>("Strip").offset().y, 24);
    EXPECT_FALSE(stage.canTap("Play"));
    EXPECT_EQ(stage.world.get<Audio>().gainOf("music/menu"), 0);

    stage.run(0.3);
    EXPECT_EQ(stage.get<Text>("Start screen/Percent").text(), "90%");
    EXPECT_FALSE(stage.shows("Start camera"));
    EXPECT_TRUE(stage.canTap("Play"));
    EXPECT_GT(stage.world.get<Audio>().gainOf("music/menu"), 0);
}

} // namespace
} // namespace cinder::frontend
