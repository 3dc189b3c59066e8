/*
 * Checks the rules of a match as every client sees them: the start and end of the clock, scores,
 * deaths, returns, and what happens when players come late or leave. Each test gathers guests with
 * the venue's meet or play, causes an event on one client, lets the shared clock run and then
 * reads the figures on other clients. Participants go by id in the order of joining, and the first
 * guest is master until it leaves or falls silent. Figures are kills, deaths and other score, in
 * that order.
 */
#include "match/lobby/data_carrier.hpp"
#include "match/venue.hpp"

namespace cinder::match {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

class InAMatch : public testing::Test {
protected:
    /// By a hit from the killer's own client.
    void kill(int killer, int victim) {
        // The pause afterwards gives the claim time to reach the master and the new scores time to
        // reach every client.
        venue.strike(venue[killer], killer, victim);
        venue.run(0.2);
    }
    void awaitReturnOf(int id) {
        // The time passes before the question is asked, because a fighter that has just been
        // struck down may already count as not invulnerable.
        venue.run(4);
        venue.runUntil([&] { return !venue[0].fighter(id).invulnerable(); });
        venue.run(0.2);
    }

    Venue venue;
};

TEST_F(InAMatch, TheCountdownWaitsForEveryoneAndTheClockEndsALevelMatchInADraw) {
    venue.meet({});
    Guest &ann = venue[0], &bob = venue[1];
    // A score of -1 means that the player is not ready yet. Put back here, it holds the countdown
    // for both clients until Bob publishes 0 below.
    bob.network.setPlayerProperties(1, {net::keys::score, -1});
    venue.run(5);
    EXPECT_FALSE(ann.match().countdownStarted);
    EXPECT_TRUE(ann.own().invulnerable());

    bob.network.setPlayerProperties(1, {net::keys::score, 0});
    venue.runUntil([&] { return bob.match().countdownStarted; }, 0.7);
    const double countdownAt = venue.now;
    venue.runUntil([&] { return bob.match().gameStarted; });
    EXPECT_NEAR(venue.now - countdownAt, 3, 0.1);
    venue.runUntil([&] { return bob.match().isGameOver; }, 130);
    // Three seconds of countdown and 119 of play, so 122 s from the start of the countdown.
    EXPECT_NEAR(venue.now - countdownAt, 3 + 119, 0.2);
    // Nobody has scored, so there is no winner.
    EXPECT_TRUE(bob.match().isDraw);
    EXPECT_FALSE(bob.network.room().visible);
}

TEST_F(InAMatch, AGuestThatNeverSaysItIsReadyHoldsTheStartOnlySoLong) {
    venue.meet({});
    Guest &ann = venue[0], &bob = venue[1];
    const double metAt = venue.now;
    bob.network.setPlayerProperties(1, {net::keys::score, -1});
    venue.runUntil([&] { return ann.match().countdownStarted; }, 30);
    // The first check comes a second after the start.
    EXPECT_NEAR(venue.now - metAt, 1 + ann.match().preparationTime + ann.match().readyWait, 0.6);
    venue.runUntil([&] { return bob.match().playing(); });
    venue.run(ann.match().invulnerabilityDuration + 0.3);
    // The client that was slow must still take part fully, so the kill is read from Bob's side.
    kill(0, 1);
    EXPECT_THAT(bob.figures(0), ElementsAre(1, 0, 0));
}

TEST_F(InAMatch, NamesakesKeepTheirOwnScoresAndTheDeadReturn) {
    // With equal names, anything that keeps scores by name would mix the two up, so the figures
    // are asked for by id.
    venue.play({.humans = {"Sam", "Sam"}});
    kill(1, 0);
    for (Guest& guest : venue.guests) {
        EXPECT_THAT(guest.figures(0), ElementsAre(0, 1, 0));
        EXPECT_THAT(guest.figures(1), ElementsAre(1, 0, 0));
        EXPECT_THAT(guest.notes().deaths, ElementsAre(Pair(0, 1)));
    }
    // A search by name gives the first of the namesakes.
    EXPECT_EQ(venue[1].match().getPlayerInstance("Sam")->playerID, 0);
    // kill() ran on for 0.2 s after the blow, so the death lies that far back.
    const double diedAt = venue.now - 0.2;
    venue.runUntil([&] { return !venue[0].match().dead; });
    EXPECT_NEAR(venue.now - diedAt, venue[0].match().respawnTime, 0.1);
    EXPECT_EQ(venue[0].own().health, 100);
}

TEST_F(InAMatch, AGuestsMultikillIsPaidByTheMasterAndACountThatReturnsToZeroIsPublished) {
    venue.play({.humans = {"Ann", "Bob", "Cat"}});
    venue[1].own().teleport({8, -5}); // the pit
    venue.run(1);
    // A death without a killer costs a point of other score, which makes it -1.
    EXPECT_THAT(venue[2].figures(1), ElementsAre(0, 1, -1));
    // Bob has to be alive again, and open to play, before he can strike.
    awaitReturnOf(1);

    kill(1, 0);
    kill(1, 2);
    EXPECT_EQ(venue[1].own().curMultikill, 2);
    // The double kill pays one point: -1 + 1 = 0. That zero has to be sent like any other value,
    // or the other clients would go on showing -1.
    for (Guest& guest : venue.guests)
        EXPECT_THAT(guest.figures(1), ElementsAre(2, 1, 0));
}

TEST_F(InAMatch, ADeathWithNoDealerIsTheFightersOwn) {
    venue.play();
    venue[1].own().health = 0;
    venue.run(0.2);
    // The pair is victim and killer, so the fighter is noted as its own killer.
    EXPECT_THAT(venue[0].notes().deaths, ElementsAre(Pair(1, 1)));
    EXPECT_THAT(venue[1].figures(1), ElementsAre(0, 1, -1));
}

TEST_F(InAMatch, TheEchoOfAnOlderScoreDoesNotUndoANewerKill) {
    venue.play({.humans = {"Ann", "Bob", "Cat", "Dan"}});
    for (const int victim : {1, 2, 3}) {
        venue.strike(venue[0], 0, victim);
        // One frame between the blows is too short for the scores to settle, so news of an earlier
        // kill can arrive after a later one has been counted.
        venue.tick();
    }
    venue.run(0.5);
    // The second kill in a row pays 1 and the third pays 2, which makes 3.
    EXPECT_THAT(venue[3].figures(0), ElementsAre(3, 0, 1 + 2));
}

TEST_F(InAMatch, ALatecomerIsOnEveryRosterAndInTheRunningMatch) {
    // The scene has to be "Match", as that is the one whose loading a guest follows on joining.
    // The spare place makes the room one for three.
    venue.play({.scene = "Match", .sparePlaces = 1});
    Guest& cat = venue.arriveLate("Cat");
    venue.run(3);
    EXPECT_TRUE(cat.match().playing());
    kill(2, 1);
    for (Guest& guest : venue.guests)
        EXPECT_THAT(guest.figures(2), ElementsAre(1, 0, 0));
}

TEST_F(InAMatch, TheLastOneLeftWinsAtOnce) {
    venue.play();
    venue[0].match().quitMatch();
    venue.runUntil([&] { return venue[1].match().isGameOver; }, 0.5);
    EXPECT_THAT(venue[1].match().playerRankings, ElementsAre("Bob"));
    EXPECT_FALSE(venue[1].match().isDraw);
    EXPECT_THAT(venue[1].notes().messages, ElementsAre("Ann left the match"));
    // Ann left by her own choice, so no message waits for her.
    EXPECT_EQ(venue[0].world.get<DataCarrier>().message, "");
}

TEST_F(InAMatch, ANewMasterScoresWhatAFrozenOneMissed) {
    venue.play({.humans = {"Ann", "Bob", "Cat"}});
    // Taken before the unplugging, which shifts the indexes: afterwards venue[0] is Bob. The
    // references stay good, as the guests live in a list.
    Guest &bob = venue[1], &cat = venue[2];
    venue.unplug(venue[0]);
    // Ann is still master as far as the server knows, so nobody scores this blow until Bob takes
    // over.
    venue.strike(bob, 1, 2);
    venue.runUntil([&] { return bob.network.isMaster(); });
    venue.run(0.2);
    EXPECT_THAT(cat.figures(1), ElementsAre(1, 0, 0));
    EXPECT_THAT(cat.figures(2), ElementsAre(0, 1, 0));
}

TEST_F(InAMatch, AGuestWhoseClientClaimsEveryoneFellKillsNobody) {
    venue.play({.botLooks = {0, 1, 2}});
    Guest &ann = venue[0], &bob = venue[1];
    // Calls applyDamage directly, without strike(), so no client has witnessed a blow. Four
    // fighters with two blows each make eight claims. The master must turn them all down, yet warn
    // only once.
    for (PlayerController* fighter : bob.match().playerControllers)
        if (fighter != &bob.own())
            for (int blow = 0; blow < 2; ++blow)
                fighter->applyDamage(1, bob.match().hardestBlow, false);
    venue.run(0.5);
    EXPECT_THAT(ann.notes().deaths, testing::IsEmpty());
    EXPECT_THAT(ann.figures(1), ElementsAre(0, 0, 0));
    EXPECT_THAT(ann.warnings, SizeIs(1));
}

TEST_F(InAMatch, ABotHasOneFighterWheneverTheMasterLeaves) {
    // While it lies dead, while it is gone, and after it has come back.
    for (const double leaveAfter : {0.3, 2.0, 5.0}) {
        // Each delay needs a fresh room, as the one before has lost its master.
        Venue room;
        room.play({.botLooks = {0}});
        Guest& bob = room[1];
        const Participant bot = bob.match().getPlayerInstance(net::botId(0, 3));
        room.strike(room[0], 0, bot->playerID);
        room.run(leaveAfter);
        room[0].match().quitMatch();
        room.run(7);
        // None would mean that the new master never brought the bot back, and two that it made a
        // second beside the old one.
        EXPECT_EQ(std::ranges::count(bob.match().playerControllers, bot, &PlayerController::playerInstance), 1)
            << leaveAfter;
        EXPECT_FALSE(bob.fighter(bot->playerID).isDead) << leaveAfter;
    }
}

TEST_F(InAMatch, AMapOrALookThatDoesNotExistIsDroppedForTheFirst) {
    // Bad values are the map and the looks of two humans, three in all, as many as the warnings
    // expected below.
    venue.play({.map = 7, .humanLook = 99});
    EXPECT_TRUE(venue[1]["Yard"].shown());
    EXPECT_EQ(venue[1].fighter(0).character().data->name, "Ranger");
    EXPECT_THAT(venue[1].warnings, SizeIs(3));
}

TEST(AMap, MustListItsFixedWeapon) {
    Stage stage;
    // The spawn point is tied to the minigun while the map lists just the shotgun, so loading must
    // fail and name the rule.
    EXPECT_THAT(stage.loadError(R"({ name = "Map", components = { { "GameMap", bounds = { 9, 9 },
        playerSpawnPoints = { ref "Map" }, spawnableWeapons = { require("prefabs.match.guns").shotgun },
        weaponSpawnPoints = { { point = ref "Map", onlySpawnThisHere = require("prefabs.match.guns").minigun } } } } })"),
                testing::HasSubstr("is not in spawnableWeapons"));
}

} // namespace
} // namespace cinder::match
