/*
 * Checks the services around the shop: adverts and their rewards, signing in, the player's name on
 * the leaderboard and the request for a rating. Most tests open the menu on a stage and read the
 * outcome from widgets, saved values or the trace of events. The advert tests depend on how long
 * each step runs, and the rating test on one save file kept across several stages.
 */
#include "economy/shop_stage.hpp"
#include "services/adverts.hpp"
#include "services/sign_in.hpp"

namespace cinder::economy {
namespace {

TEST(Adverts, OnlyTheRewardedOneWatchedToItsEndPaysAndOnlyOnce) {
    ShopStage stage;
    stage.openMenu();
    stage.go("Watch advert");
    stage.go("Skip advert", 6);
    stage.go("Strip/Shop");
    stage.go("Trailer", 6);
    EXPECT_EQ(stage.timesOf("shown", "Advert").size(), 2);
    // Two adverts have been shown by now, and a scale of 0 means that the reward has not popped up
    // for either.
    EXPECT_EQ(stage["Advert reward"].scale(), Vec2{0});

    stage.go("Watch advert", 6.5);
    stage.go("Advert reward/Take");
    EXPECT_EQ(stage.rubies(), 1);
    stage.go("BackPlayers");
    EXPECT_FALSE(stage["Watch advert"].shown());
}

// Writes each advert result it hears to the trace under its own object's name, so a test can tell
// which listener was reached. It registers on waking and never takes itself off the list.
class Eavesdropper : public AdvertListener {
public:
    void wake() override { world().get<Adverts>().addListener(*this); }
    void advertFinished(std::string_view, AdvertResult result) override {
        world().trace("heard", object(), result == AdvertResult::failed ? "failed" : "ended");
    }
};

TEST(Adverts, NothingReachesAListenerThatIsGone) {
    Stage stage{[](Kinds& kinds) { kinds.add<Eavesdropper>("Eavesdropper"); }};
    stage.load(R"(require("prefabs.widgets").canvas { require "prefabs.menus.placard"() },
                  { components = { { "NoReward0" } } }, { name = "Old", components = { { "Eavesdropper" } } })");
    stage.run(1);
    EXPECT_TRUE(stage["Advert"].shown());
    // This load replaces the scene while the advert is still up, so Old goes before a result
    // arrives and New registers in time to hear it, as a failure.
    stage.load(R"({ name = "New", components = { { "Eavesdropper" } } })");
    stage.run(6);
    EXPECT_THAT(stage.timesOf("heard", "Old"), testing::IsEmpty());
    EXPECT_EQ(stage.timesOf("heard", "New", "failed").size(), 1);
}

TEST(Account, ARunSignsInAndCountsOnceHoweverOftenTheMenuOpens) {
    ShopStage stage;
    stage.prefs().set(saved::leaderboardScore, 960);
    stage.loadMenu();
    // The menu is brought up a second time within the same run, which must add neither a start nor
    // a greeting.
    stage.openMenu();
    EXPECT_EQ(stage.prefs().get(saved::timesOpened), 1);
    EXPECT_EQ(stage.timesOf("shown", "Greeting").size(), 1);

    stage.go("Records");
    EXPECT_EQ(stage.text("Rank 6/Name"), stage.world.get<SignIn>().userId());
    EXPECT_EQ(stage.text("Rank 6/Score"), "960");
    stage.world.quitApp();
    EXPECT_FALSE(stage.world.get<SignIn>().authenticated());
}

TEST(Account, TheStandInIsCalledInTheSavedLanguageAndKeepsItsNumber) {
    struct Case {
        int language;
        std::string saved, called;
    };
    const Case cases[] = {
        {1, "", "Soldier "},
        {4, "", "Soldat "},
        {4, "Soldier 1234", "Soldat 1234"}, // as a save from before held it
        {2, "Soldier 1234", "Солдат 1234"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.called);
        ShopStage stage;
        stage.prefs().set(saved::chosenLanguage, each.language);
        stage.prefs().set(saved::leaderboardScore, 960);
        // A case without a saved name leaves the key unset, so the name has to be made up during
        // the run.
        if (!each.saved.empty())
            stage.prefs().set(TextKey{"profile.name"}, each.saved);
        stage.loadMenu();
        stage.openMenu();
        stage.go("Records");
        EXPECT_THAT(stage.text("Rank 6/Name"), testing::StartsWith(each.called));
        // The pattern must match the whole name, so it has to end in a space and exactly four
        // digits.
        EXPECT_THAT(stage.text("Rank 6/Name"), testing::MatchesRegex(".* [0-9]{4}"));
    }
}

TEST(Account, TheRatingIsAskedForOnceAfterSeveralStarts) {
    // Declared outside the loop so that one file serves all the starts, each of which is a new
    // stage that opens it before loading.
    const ScratchSave save;
    std::vector<int> askedOn;
    for (int start = 1; start <= 7; ++start) {
        ShopStage stage;
        stage.prefs().open(save.file);
        stage.load(R"(require("prefabs.menus.profile").account())");
        stage.run(0.5);
        if (stage["Rating"].shown()) {
            askedOn.push_back(start);
            stage.go("Star 4", 2);
            EXPECT_FALSE(stage["Rating"].shown());
        }
        stage.world.quitApp();
    }
    // Starts 6 and 7 are there to show that the answer given on the fifth is remembered.
    EXPECT_THAT(askedOn, testing::ElementsAre(5));
}

} // namespace
} // namespace cinder::economy
