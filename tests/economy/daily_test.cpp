/*
 * Checks the daily reward and the timed coin bonus against a clock that the tests move by hand.
 * The fixture's wait shifts the wall clock and then lets the stage run, and claim measures a
 * reward by the rubies it adds. Streaks, unreadable saved times and the bonus's expiry are all
 * judged by that clock, so each wait must come before the check that relies on it.
 */
#include "economy/shop_stage.hpp"
#include "services/stand_ins.hpp"

namespace cinder::economy {
namespace {

using namespace std::chrono_literals;

class Daily : public testing::Test {
protected:
    void wait(std::chrono::seconds length) {
        // The cast is to a reference, so it throws if the stage holds some other clock.
        dynamic_cast<StandInWallClock&>(stage.world.get<WallClock>()).time += length;
        stage.run(1.1);
    }

    /// The rubies that trying to claim brings.
    int claim() {
        // The difference is 0 when the claim is refused, which lets one table hold both paid and
        // refused visits.
        const int before = stage.rubies();
        stage.call("Calendar", "Days", "ClaimReward");
        return stage.rubies() - before;
    }

    ShopStage stage;
};

TEST_F(Daily, AClaimPaysShowsItsPopUpAndStartsTheCountdown) {
    stage.openMenu();
    EXPECT_TRUE(stage.active("RewardButton/Due"));
    stage.go("RewardButton");
    stage.go("Claim");
    EXPECT_EQ(stage.text("Rubins/Value"), "10");
    EXPECT_EQ(stage.text("Claimed/Count"), "10");
    EXPECT_EQ(stage.text("Calendar/Countdown"), "23:59:59");
    EXPECT_EQ(stage.prefs().get(saved::dailyCalendar.lastClaim), "2030-01-01T00:00:00Z");
    EXPECT_FALSE(stage.active("RewardButton/Due"));

    // Children count from 0, so this is day 2. Both languages' texts are read, whichever is
    // chosen.
    const Object& second = *stage["Days"].children().at(1);
    EXPECT_TRUE(second.findBelow("Next day")->active());
    EXPECT_EQ(second.findBelow("USA")->get<Text>().text(), "Day 2");
    EXPECT_EQ(second.findBelow("German")->get<Text>().text(), "Tag 2");
    stage.go("Claimed/Take");
    stage.go("MenuReward/Close");
}

TEST_F(Daily, TheStreakFollowsTheClock) {
    stage.loadMenu();
    // Each wait adds to the ones before. A claim needs 24 hours since the last paid one, and the
    // streak survives up to 48: one second more drops it to 10. Going back 100 hours pays nothing,
    // and the 130 after it make 30 since the last claim, so 15 follows. After the tenth reward,
    // 100, the row starts again at 10.
    const std::pair<std::chrono::seconds, int> visits[] = {
        {0s, 10},  {0s, 0},   {24h - 1s, 0}, {1s, 15},  {48h, 20}, {48h + 1s, 10}, {-100h, 0}, {130h, 15}, {24h, 20},
        {24h, 25}, {24h, 30}, {24h, 40},     {24h, 50}, {24h, 60}, {24h, 75},      {24h, 100}, {24h, 10}};
    for (int visit = 0; const auto& [away, paid] : visits) {
        wait(away);
        EXPECT_EQ(claim(), paid) << "visit " << visit++;
    }
}

TEST_F(Daily, ATimeThatCannotBeReadIsNoClaim) {
    stage.loadMenu();
    for (const char* time :
         {"01/01/2030 00:00:00", "2030-02-30T00:00:00Z", "2030-01-01T00:61:00Z", "2030-01-01", "%n"}) {
        stage.prefs().set(saved::dailyCalendar.lastClaim, time);
        // With so long a streak saved, a payment of 10 shows that the unreadable time started it
        // afresh.
        stage.prefs().set(saved::dailyCalendar.streak, 99);
        wait(0s);
        EXPECT_EQ(claim(), 10) << time;
    }
}

TEST_F(Daily, TheCoinBonusIsBoughtWithRubiesAndRunsOutUnwatched) {
    stage.give(0, 70);
    stage.openMenu();
    stage.go("Monetsz");
    stage.hands.tap(stage["monetsx"]);
    // Both taps come before the frames run, and together they take 30 of the 70 rubies.
    stage.hands.tap(stage["monetsx"]);
    stage.frames(2);
    EXPECT_EQ(stage.rubies(), 40);
    stage.go("Scrollmonets/Close");

    wait(24h);
    EXPECT_TRUE(stage.prefs().isSet(saved::coinsDoubled));
    wait(1s);
    // At exactly 24 hours the bonus still holds. A second later the key itself is gone, not merely
    // switched off.
    EXPECT_FALSE(stage.prefs().has(saved::coinsDoubled));
}

} // namespace
} // namespace cinder::economy
