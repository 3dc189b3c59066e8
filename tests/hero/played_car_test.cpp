// The shipped cars, played through their on-screen controls.
#include "hero/played.hpp"

namespace cinder {
namespace {

TEST(PlayedCar, EveryCarTakesTheBumpAndTheSlopeOnItsWheelsAndReverses) {
    for (int car = 1; car <= 5; ++car) {
        SCOPED_TRACE(car);
        Played game{"track.lua", {{saved::chosenCar, car}}};
        game.hold("Forward");
        ASSERT_TRUE(game.runUntil([&] { return game.where().x > 92; }, 10));
        game.release("Forward");
        // Forward is let go on the slope and the car has to lose all its speed, so the next push
        // is a start from rest uphill.
        ASSERT_TRUE(game.runUntil([&] { return game.velocity().x <= 0; }, 3)) << "It starts again on the slope";
        game.hold("Forward");
        float tilt = 0;
        EXPECT_TRUE(game.runUntil(
            [&] {
                // Runs with each test of the condition, so `tilt` keeps the worst lean of the
                // whole climb and not just the last one.
                tilt = std::max(tilt, std::abs(turnBetween(0, game.player().rotation())));
                return game.where().x > 190;
            },
            12));
        EXPECT_LT(tilt, 40);
        game.release("Forward");
        game.hold("Reverse");
        EXPECT_TRUE(game.runUntil([&] { return game.velocity().x < -6; }, 1.5));
    }
}

TEST(PlayedCar, EveryWayOfAttackingKills) {
    // The number is the saved skill the control needs. Forward attacks by driving into the target.
    const std::pair<const char*, int> attacks[]{
        {"Aim", 1}, {"Forward", 1}, {"Use rockets", 2}, {"Use mine", 4}, {"Use napalm", 5}};
    for (const auto& [control, skill] : attacks) {
        SCOPED_TRACE(control);
        Played game{"track.lua", {{saved::chosenSkill, skill}}};
        game["Target"].show();
        // The direction matters for the Aim stick alone, since `work()` merely holds the controls
        // that are buttons.
        game.work(control, {0.9f, -0.12f});
        EXPECT_TRUE(game.runUntil([&] { return game.gone("Target"); }, 5));
    }
}

TEST(PlayedCar, TheShieldStopsShotsForAWhile) {
    Played game{"track.lua", {{saved::chosenSkill, 3}}};
    game.tap("Use shield");
    game["Gunner"].show();
    game.run(7.5);
    EXPECT_EQ(game.health(), 100);
    // The gunner goes on firing, so the first loss of health shows that the shield has run out, at
    // most 13.5 s after the tap.
    EXPECT_TRUE(game.runUntil([&] { return game.health() < 100; }, 6));
}

TEST(PlayedCar, BoughtLevelsLengthenTheShieldAndWidenTheMine) {
    Played shielded{"track.lua", {{saved::chosenSkill, 3}, {saved::shieldBar.level, 10}}};
    shielded.tap("Use shield");
    shielded["Gunner"].show();
    // Longer than the 13.5 s by which the shield in the test above must have failed.
    shielded.run(16.5);
    EXPECT_EQ(shielded.health(), 100);

    for (const int level : {1, 10}) {
        Played game{"track.lua", {{saved::chosenSkill, 4}, {saved::mineBar.level, level}}};
        // A distance between the two blasts: level 1 falls short of x = 49 and level 10 reaches
        // it.
        game["Target"].setPosition(Vec2{49, 0});
        game["Target"].show();
        game.tap("Use mine");
        game.run(1.5);
        EXPECT_EQ(game.gone("Target"), level == 10);
    }
}

} // namespace
} // namespace cinder
