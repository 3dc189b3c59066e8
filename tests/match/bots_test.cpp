/*
 * Plays whole matches without a player at the controls to see that bots find their way and fight.
 * Puppet lets a test feed the input of a Navigator or Walker to a human's fighter, one tick at a
 * time, so that moving is tested apart from the rest of a bot. The later tests use real bots and
 * watch them from outside. Going through the arenas relies on everyArena.
 */
#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "match/bots/navigator.hpp"
#include "match/bots/walker.hpp"
#include "match/rules/game_map.hpp"
#include "match/venue.hpp"
#include "match/view/controls_manager.hpp"

#include <set>

namespace cinder::match {
namespace {

constexpr int lookCount = 4;

/// A human's fighter that a test steers as a bot's brain would.
struct Puppet {
    // The fixture is a copy, so its humans can be replaced by Ann alone. The controls manager is
    // switched off so that it does not overwrite what step puts in, and the long game keeps the
    // match from ending during a walk.
    Puppet(Venue& venue, Fixture fixture) : venue(venue) {
        fixture.humans = {"Ann"};
        venue.play(fixture);
        venue[0].match().controlsManager->switchOff();
        venue[0].match().gameLength = 10'000;
    }

    PlayerController& fighter() const { return venue[0].own(); }
    void step(float input) const {
        // An input of exactly 0 is passed on as 0.001, so the fighter is never given a plain zero.
        venue[0].match().controlsManager->horizontal = input == 0 ? 1e-3f : input;
        venue.tick();
    }
    bool isAt(Vec2 point) const {
        // Being in the air near the point does not count, so a jump past it is no arrival.
        return fighter().movementController->isGrounded && glm::distance(fighter().position(), point) < 2;
    }

    Venue& venue;
};

struct Ground {
    std::string scene;
    int map = 0;
};

// Opens the Match scene only to count its maps; the stage is gone on return, and just names and
// numbers are handed out. The fixture's default scene comes first, with map 0.
std::vector<Ground> everyArena() {
    Stage stage;
    stage.open("Match");
    std::vector<Ground> all{{Fixture{}.scene}};
    for (int map = 0; map < std::ssize(stage.world.root().findAllWithin<GameMap>()); ++map)
        all.push_back({"Match", map});
    return all;
}

TEST(Navigator, TakesEveryFighterToEverySlotAndSpawnPointOfEveryArena) {
    for (const Ground& ground : everyArena()) {
        for (int look = 0; look < lookCount; ++look) {
            Venue venue;
            const Puppet puppet{venue, {.scene = ground.scene, .map = ground.map, .humanLook = look}};
            const GameMap& map = venue[0].match().map();
            std::vector<Vec2> stops;
            for (const auto& slot : map.weapons.slots)
                stops.push_back(slot.point->position());
            for (const auto& slot : map.powerUps.slots)
                stops.push_back(slot.point->position());
            for (const auto& point : map.playerSpawnPoints)
                stops.push_back(point->position());

            Navigator navigator{puppet.fighter()};
            // There and back again.
            const std::vector<Vec2> back(stops.rbegin(), stops.rend());
            // The way back is a separate copy because a vector must not be given its own elements
            // to insert as a range. Stops A, B, C become A, B, C, C, B, A.
            stops.insert(stops.end(), back.begin(), back.end());
            for (const Vec2 stop : stops) {
                const Vec2 from = puppet.fighter().position();
                // Each stop has 15 seconds of its own. The navigator sets its input in the body
                // and step applies it afterwards, so a stop already reached costs no tick.
                for (const double end = venue.now + 15; !puppet.isAt(stop); puppet.step(navigator.input)) {
                    const Vec2 at = puppet.fighter().position();
                    ASSERT_TRUE(venue.now < end && !puppet.fighter().isDead)
                        << fmt::format("{}, look {}: from {:.1f}, {:.1f} to {}, {} ended at {:.1f}, {:.1f}",
                                       map.object().name(), look, from.x, from.y, stop.x, stop.y, at.x, at.y);
                    navigator.go(stop, Stage::frameTime);
                }
            }
        }
    }
}

TEST(Walker, JumpsAGapByFeelAndGivesUpOnWhatIsStraightAbove) {
    Venue venue;
    const Puppet puppet{venue, {}};
    puppet.fighter().teleport({-5, 0});
    const Feelers feelers{8, 8, 1.2f, 2};
    Walker walker{feelers, puppet.fighter()};
    bool goingOn = true;
    // The target is 17 above the floor at x = 25. The walker should cross the gap, come to stand
    // below it and then return false; running out the 5 seconds leaves goingOn true and fails the
    // test.
    for (const double end = venue.now + 5; goingOn && venue.now < end; puppet.step(walker.side))
        goingOn = walker.walk({25, 17});
    EXPECT_FALSE(goingOn);
    EXPECT_TRUE(puppet.isAt({25, 0}));
}

TEST(Bots, MoveBetweenFloorsScoreAndNeverStayStuckInAnyArena) {
    for (const Ground& ground : everyArena()) {
        Venue venue;
        venue.play({.humans = {"Ann"}, .botLooks = {0, 1, 2, 3}, .scene = ground.scene, .map = ground.map});
        GameManager& match = venue[0].match();
        SCOPED_TRACE(match.map().object().name());

        struct Record {
            std::set<long> floors;
            Vec2 restingAt{0};
            double restingSince = 0, longestRest = 0;
            bool ran = false;
        };
        std::map<Participant, Record> records;
        for (; !match.isGameOver; venue.tick()) {
            for (const PlayerController* bot : match.playerControllers) {
                Record& record = records[bot->playerInstance];
                if (bot->movementController->isGrounded && bot->movementController->velocity().y == 0)
                    record.floors.insert(std::lround(bot->position().y / 3));
                // A rest ends by shooting, dying or getting more than 4 away from where it began,
                // so pacing to and fro on one spot is still being stuck.
                if (bot->shooting || bot->isDead || glm::distance(bot->position(), record.restingAt) > 4) {
                    record.restingAt = bot->position();
                    record.restingSince = venue.now;
                }
                // The first 10 seconds are forgiven: a rest begun at 6 counts as 3 seconds at 13.
                // Before 10 the difference is negative and leaves the record at 0.
                record.longestRest = std::max(record.longestRest, venue.now - std::max(record.restingSince, 10.0));
                record.ran = record.ran || bot->character().animator->getBool("Moving");
            }
        }
        for (const auto& [bot, record] : records) {
            // The controllers include Ann's, who stands idle and would fail these checks.
            if (!bot->isBot)
                continue;
            EXPECT_GE(record.floors.size(), 3) << "look " << bot->character;
            EXPECT_GE(bot->kills, 1) << "look " << bot->character;
            EXPECT_GE(bot->otherScore, -1) << "falls of look " << bot->character;
            EXPECT_LT(record.longestRest, 5) << "look " << bot->character;
            EXPECT_TRUE(record.ran);
        }
    }
}

TEST(Bots, KeepFiringWhileTheMastersMenuHoldsOnlyHerOwnGun) {
    Venue venue;
    venue.play({.humans = {"Ann"}, .botLooks = {0}});
    Guest& ann = venue[0];
    ann.own().teleport({-30, 0});
    ann.fighter(net::botId(0, 2)).teleport({-15, 0});
    ann.world.get<Input>().keyDown(Key::leftCtrl);
    venue.tick();
    ann.notes().menuShown = true;
    // Counted after the tick with the key down, so a shot fired before the menu opened does not
    // matter. The key is never let go, so only the menu can hold her gun.
    const int rounds = ann.own().curWeapon->curAmmo;
    venue.runUntil([&] { return ann.own().health < 70; }, 4);
    EXPECT_EQ(ann.own().curWeapon->curAmmo, rounds);
}

} // namespace
} // namespace cinder::match
