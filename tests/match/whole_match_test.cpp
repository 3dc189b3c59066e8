/*
 * Plays whole matches with guests that shoot at the nearest foe, mostly over a link that drops
 * messages, and checks that the clients agree at the end. Every frame, playUntil lets each guest
 * aim and then tests its condition. Scores are compared between clients, and in one test with a
 * tally built from the deaths that were noted. The last test needs no venue and plays on a single
 * stage without a server.
 */
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "match/lobby/data_carrier.hpp"
#include "match/venue.hpp"

namespace cinder::match {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

const std::string quickMatch = MATCH_DATA_DIR "/quick_match.lua";

/// Holds the trigger down, with the mouse on the nearest foe.
void fight(Guest& guest) {
    // Between scenes there is no match, and within one there may be no fighter yet.
    if (!guest.inMatch() || !guest.match().ourPlayer)
        return;
    const PlayerController* nearest = nullptr;
    const auto distance = [&](const PlayerController* foe) {
        return glm::distance(foe->position(), guest.own().position());
    };
    for (const PlayerController* each : guest.match().playerControllers)
        if (!each->isPlayerOurs() && (!nearest || distance(each) < distance(nearest)))
            nearest = each;
    Input& input = guest.world.get<Input>();
    if (nearest && distance(nearest) < 30) {
        // Aiming goes through the screen, as a player's would, so the foe's place has to be turned
        // into a point for the mouse.
        input.moveMouse(Camera::main(guest.world)->toScreen(nearest->centre()));
        input.keyDown(Key::leftCtrl);
    } else {
        input.keyUp(Key::leftCtrl);
    }
}

/// Two players and two bots, on a link that loses a tenth of everything.
class OverALossyLink : public testing::Test {
protected:
    void playUntil(const std::function<bool()>& condition) {
        venue.runUntil(
            [&] {
                std::ranges::for_each(venue.guests, fight);
                return condition();
            },
            140);
    }

    // An explicit quality is what gives the venue a link. Without one the guests would reach the
    // server directly.
    Venue venue{net::LinkQuality{}};
};

TEST_F(OverALossyLink, TheMasterLeavesHalfWayAndTheScoresAreWhatTheKillsAccountFor) {
    venue.play({.botLooks = {1, 2}});
    Guest &ann = venue[0], &bob = venue[1];
    // Without multikills to pay for, other score changes only through deaths without a killer, so
    // the list of deaths accounts for every figure. It is cleared for both, as Bob pays once Ann
    // has left.
    bob.match().multiKillMessages.clear();
    ann.match().multiKillMessages.clear();
    playUntil([&] { return ann.match().elapsedTime > 60; });
    // A copy, because Ann's notes are about to go with her match.
    auto deaths = ann.notes().deaths;
    const std::size_t deathsUnderAnn = deaths.size();
    ann.match().quitMatch();
    // Stops just short of the end at 119 s, so that deaths and scores are read while the match
    // still runs.
    playUntil([&] { return bob.match().elapsedTime > 118.9; });
    // When two last hits cross on the wire, it is the master of that moment who says whose was first.
    std::map<int, long> timesDead;
    for (const auto& death : bob.notes().deaths)
        if (++timesDead[death.first] > std::ranges::count(deaths, death.first, &std::pair<int, int>::first))
            deaths.push_back(death);
    std::map<int, std::array<int, 3>> scored;
    for (const Participant& each : bob.match().getPlayerList())
        scored[each->playerID] = bob.figures(each->playerID);
    playUntil([&] { return bob.match().isGameOver; });

    EXPECT_GE(deathsUnderAnn, 4);
    EXPECT_GE(deaths.size(), deathsUnderAnn + 4);
    std::map<int, std::array<int, 3>> seen;
    for (const auto& [victim, killer] : deaths) {
        ++seen[victim][1];
        // Dying by one's own hand costs a point of other score, and any other death gives the
        // killer a kill.
        victim == killer ? --seen[victim][2] : ++seen[killer][0];
    }
    // Ann has left, so Bob's list of players has no figures for her id, 0.
    seen.erase(0);
    EXPECT_EQ(scored, seen);
    EXPECT_THAT(bob.match().playerRankings, SizeIs(3));
    EXPECT_GT(venue.link->dropped(), 100);
}

TEST_F(OverALossyLink, AQuickMatchEndsWithTheSameRankingsForBoth) {
    Guest &ann = venue.add("Ann"), &bob = venue.add("Bob");
    for (Guest* guest : {&ann, &bob}) {
        guest->load(R"({ name = "Lobby", components = {
            require "prefabs.match.connector" { startCreatingBotsAfter = 5 },
            { "WhenShown", calls = { { call = "FindMatch" } } } } })");
        // Ann must be in a room before Bob starts to search, and the five seconds without bots
        // leave him time to find it.
        venue.runUntil([&] { return guest->network.inRoom(); });
    }
    playUntil([&] { return ann.inMatch() && bob.inMatch() && ann.match().isGameOver && bob.match().isGameOver; });
    // Lets the last scores arrive, as the link may have dropped some on the first try.
    venue.run(1);

    EXPECT_THAT(ann.match().playerRankings, SizeIs(4));
    EXPECT_EQ(ann.match().playerRankings, bob.match().playerRankings);
    std::vector<std::string> bobsBoard;
    for (const Participant& each : bob.match().sortPlayersByScore()) {
        bobsBoard.push_back(each->playerName);
        EXPECT_EQ(ann.figures(each->playerID), bob.figures(each->playerID));
    }
    EXPECT_EQ(bobsBoard, bob.match().playerRankings);
    EXPECT_GT(bob.match().sortPlayersByScore().front()->kills, 2);
    EXPECT_THAT(bob.warnings, IsEmpty());
}

TEST_F(OverALossyLink, AServerThatDiesBringsTheMenuAndItsMessage) {
    venue.play({.botLooks = {0}});
    // With everything lost from here on, no farewell from the server can get through, and Bob has
    // to conclude from the silence that it is gone.
    venue.link->quality.loss = 1;
    venue.server.reset();
    Guest& bob = venue[1];
    venue.runUntil([&] { return !bob.inMatch(); });
    // The match is gone but the menu may not be there yet, so the message has to be kept outside
    // both.
    EXPECT_EQ(bob.world.get<DataCarrier>().message, "You've been disconnected from the game!");
    venue.runUntil([&] { return bob.scene() == "MainMenu"; });
}

TEST(WithNoServerSetUp, AQuickMatchFillsWithBotsPlaysOutAndReturnsToTheMenu) {
    Stage stage;
    stage.open(quickMatch);
    // Bound before a match exists, so it is empty at first and the condition has to test it before
    // use.
    const Ref<GameManager>& match = stage.world.single<GameManager>();
    // Stops the test if the match never ends, since the lines below use it.
    ASSERT_TRUE(stage.runUntil([&] { return match && match->isGameOver; }, 135));
    EXPECT_THAT(match->playerRankings, SizeIs(4));
    match->quitMatch();
    EXPECT_TRUE(stage.runUntil([&] { return stage.world.get<Scenes>().currentName() == "MainMenu"; }, 10));
}

} // namespace
} // namespace cinder::match
