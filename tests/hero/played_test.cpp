// The shipped hero, played through his on-screen controls, and the health of every kind of player.
#include "engine/render/sprite.hpp"
#include "hero/played.hpp"

namespace cinder {
namespace {

// Scene text instead of a file name, so Played loads it directly. The gunner stands outside the
// player's limits of -10 to 10 and stays inactive until a test shows it.
constexpr const char* survival = R"(
    { layer = "Ground", components = { { "EdgeCollider", points = { { -50, 0 }, { 50, 0 } } } } },
    require("prefabs.player").survivor { limits = { -10, 10 } },
    require("prefabs.enemies").heavy_gunner { name = "Gunner", at = { 17, 0 }, active = false })";

TEST(PlayedHero, StartsAndStopsCrisplyInEveryLayout) {
    for (int layout = 1; layout <= 3; ++layout) {
        SCOPED_TRACE(layout);
        Played game{"range.lua", {{saved::chosenControls, layout}}};
        // Layout 1 moves by a stick and the others by buttons. `work()` finds out which it has, so
        // the rest of the test is the same for all three.
        const char* control = layout == 1 ? "Move" : "Right";
        game.work(control, {0.6f, 0.4f});
        EXPECT_TRUE(game.runUntil([&] { return game.velocity().x > 10; }, 0.2));
        game.run(0.5);
        game.release(control);
        const float letGo = game.where().x;
        game.run(0.25);
        EXPECT_NEAR(game.velocity().x, 0, 0.01);
        // Stopping is judged by distance as well as speed: from over 10 units a second, the hero
        // may slide less than 1.5 units.
        EXPECT_LT(game.where().x - letGo, 1.5);
    }
}

TEST(PlayedHero, EveryRunningJumpIsTheSameLength) {
    // Twelve take-offs one frame apart, so the jump is tried from slightly different places and
    // moments of the run.
    for (int frames = 30; frames < 42; ++frames) {
        Played game{"range.lua"};
        game.push("Move", {1, 0});
        game.frames(frames);
        const float takeOff = game.where().x;
        game.tap("Jump");
        // Gets the hero off the ground first. Without it the wait for a height under 0.2 would end
        // at once, at take-off.
        game.run(0.3);
        ASSERT_TRUE(game.runUntil([&] { return game.where().y < 0.2f; }, 1));
        EXPECT_NEAR(game.where().x - takeOff, 11.3, 0.5) << frames;
    }
}

TEST(PlayedHero, NothingSteersItInTheAirOrHoldsItOnAWall) {
    Played game{"range.lua"};
    game.standAt({165, 0});
    game.push("Move", {1, 0});
    game.run(1);
    // After a second of pushing, the hero is stopped against the step. This is the x it must keep
    // while it rises beside it.
    const float foot = game.where().x;
    game.tap("Jump");
    game.frames(3);
    // The step is 4 high: beside it, nothing moves the hero across, and only once its feet are up to the top does it
    // stand on it.
    for (int frame = 0; frame < 90 && game.where().y < 3.5f; ++frame) {
        ASSERT_NEAR(game.velocity().x, 0, 1e-3) << "at the foot of the step, " << game.where().y << " up";
        ASSERT_GT(game.where().y, 0.01f) << "it jumped";
        game.frames(1);
    }
    EXPECT_NEAR(game.where().x, foot, 0.05);
    float top = 0;
    // Follows the rest of the jump for 60 frames. The peak of about 4.9 clears the step by 0.9,
    // and then the hero settles at the step's height of 4.
    for (int frame = 0; frame < 60; ++frame, game.frames(1))
        top = std::max(top, game.where().y);
    EXPECT_NEAR(top, 4.9, 0.1);
    EXPECT_NEAR(game.where().y, 4, 0.05);
    EXPECT_GT(game.where().x, 171);

    // Down the face of the pit beyond the step, after a jump over it and back.
    game.standAt({190, 4});
    ASSERT_TRUE(game.runUntil([&] { return game.where().x > 198.5f; }, 2));
    game.tap("Jump");
    // Long enough to cross the pit and land beyond it, at the same height of 4 as before.
    game.run(1.3);
    EXPECT_GT(game.where().x, 208);
    EXPECT_NEAR(game.where().y, 4, 0.2);
    game.push("Move", {-1, 0});
    // Pushing left over the pit presses the hero against its face. It has to go on falling past -8
    // and not hang there.
    EXPECT_TRUE(game.runUntil([&] { return game.where().y < -8; }, 2.5));
}

TEST(PlayedHero, MountsAStepFromARunWithoutLosingSpeedInTheAirOrOnLanding) {
    for (const float before : {4.0f, 6.0f, 8.0f}) {
        SCOPED_TRACE(before);
        Played game{"range.lua"};
        // The run-up is 8 units each time and only the distance left to the step varies. With 4,
        // the hero starts at 158 and jumps just past 166.
        game.standAt({162 - before, 0});
        game.push("Move", {1, 0});
        ASSERT_TRUE(game.runUntil([&] { return game.where().x > 170 - before; }, 2));
        game.tap("Jump");
        game.frames(3);
        const float flying = game.velocity().x;
        EXPECT_NEAR(flying, 11, 0.01);
        // Both conditions are needed. The hero passes height 4 on the way up at speed, and is
        // nearly still vertically at the top of its jump, near 4.9.
        const auto landed = [&] { return std::abs(game.where().y - 4) < 0.05f && std::abs(game.velocity().y) < 0.5f; };
        for (int frame = 0; frame < 90 && !landed(); ++frame) {
            // Compared exactly: nothing may change the speed across in flight, not even brushing
            // the edge of the step.
            ASSERT_EQ(game.velocity().x, flying) << "at " << game.where().x << ", " << game.where().y;
            game.frames(1);
        }
        // The loop also ends after 90 frames, so this tells a landing from running out of time.
        ASSERT_TRUE(landed());
        for (int frame = 0; frame < 6; ++frame) {
            EXPECT_GT(game.velocity().x, 9.5) << "after landing";
            game.frames(1);
        }
    }
}

TEST(PlayedHero, ShootsAlongTheBarrelWhereTheStickPointsInEveryLayout) {
    for (int layout = 1; layout <= 3; ++layout) {
        Played game{"range.lua", {{saved::chosenControls, layout}}};
        for (const float angle : {0.0f, 50.0f, 130.0f, 180.0f}) {
            SCOPED_TRACE(testing::Message() << "layout " << layout << ", angle " << angle);
            game.push("Aim", direction(angle));
            // Lets the arm turn and the gun go on firing, so that the newest bullet was fired at
            // the new angle and not the last one.
            game.run(1);
            const Vec2 flight = game.newest("Bullet")->get<Body>().velocity();
            // The line from Bore to Flash is where the barrel really points. The bullet is checked
            // against it to 2 degrees and against the stick to 3, so a gun drawn askew fails even
            // if its shots fly true.
            const Vec2 barrel = game["Held Compactxm8/Flash"].position() - game["Held Compactxm8/Bore"].position();
            EXPECT_NEAR(turnBetween(angleOf(flight), angleOf(barrel)), 0, 2);
            EXPECT_NEAR(turnBetween(angleOf(flight), angle), 0, 3);
        }
    }
}

TEST(PlayedHero, TakesAndFiresEveryGunThroughAReload) {
    // Each gun with the label that shows it has been fired through a reload. The order matters:
    // the hero only walks right, so the guns have to be listed as they lie along the range.
    const std::pair<std::string, std::string> reloaded[]{
        {"P2000", "24/7"},     {"DesertEagle", "7/0"}, {"Remington", "7/0"}, {"Benelly", "7/2"}, {"Scorpion", "40/0"},
        {"FiveSeven", "20/6"}, {"Compactxm8", "30/3"}, {"Mp5", "40/0"},      {"Asval", "20/1"},  {"Akms", "30/0"},
        {"Scar", "30/1"},      {"M4a1", "30/0"},       {"Ak74", "60/1"},     {"Minigun", "0"},   {"Uzi", "50/0"},
    };
    Played game{"range.lua"};
    for (const auto& [gun, label] : reloaded) {
        SCOPED_TRACE(gun);
        game.push("Move", {1, 0});
        // `gun` is a structured binding, which a lambda could not capture by a plain `&` before
        // C++20, so the capture gives it a name of its own.
        ASSERT_TRUE(game.runUntil([&, &gun = gun] { return game["Take " + gun].shown(); }, 3));
        game.release("Move");
        game.tap("Take " + gun);
        game.frames(2);
        EXPECT_FALSE(game["Pickup " + gun].shown());
        EXPECT_TRUE(game["Draw " + gun].shown());

        game.push("Aim", {1, 0});
        EXPECT_TRUE(game.runUntil([&, &label = label] { return game.rounds() == label; }, 25));
        // Aim is still pushed, so more bullets should follow within 1.2 s. The Minigun is the
        // exception, as its label of 0 means that it has run out.
        const std::size_t shots = game.timesOf("spawned", "Bullet").size();
        game.run(1.2);
        EXPECT_EQ(game.timesOf("spawned", "Bullet").size() > shots, gun != "Minigun");
        game.release("Aim");
    }
}

TEST(PlayedHero, EveryWayOfAttackingKills) {
    struct Attack {
        const char *draw, *control;
        // The saved extra item, which provides the rockets with 2 and the missiles with 3. `from`
        // is the x to attack from, set for each weapon's reach.
        int item;
        float from;
    };
    for (const Attack& attack : {Attack{"Draw P2000", "Fire", 1, 5},
                                 {"Draw Compactxm8", "Fire", 1, 23},
                                 {"Draw Knite", "Fire", 1, 22},
                                 {"Draw P2000", "Grenade", 1, 8},
                                 {"Draw P2000", "Use rockets", 2, 5},
                                 {"Draw P2000", "Use missiles", 3, 5}}) {
        SCOPED_TRACE(testing::Message() << attack.draw << ", " << attack.control);
        Played game{"range.lua", {{saved::chosenControls, 2}, {saved::chosenExtraItem, attack.item}}};
        game["Target"].show();
        game.standAt({attack.from, 0});
        game.tap(attack.draw);
        game.hold(attack.control);
        EXPECT_TRUE(game.runUntil([&] { return game.gone("Target"); }, 4));
        // The hero must come out unhurt, also from his own grenades, rockets and missiles.
        EXPECT_EQ(game.health(), 100);
    }
}

TEST(PlayedHero, IsTheChosenHeroWithTheChosenGuns) {
    Played game{"range.lua", {{saved::chosenHero, 17}, {saved::chosenFirstGun, 3}, {saved::chosenSecondGun, 8}}};
    // Hero 17 has a maximum of 130 instead of 100, so this also shows that the choice reached the
    // health bar.
    EXPECT_EQ(game.health(), 130);
    EXPECT_EQ(game.get<Sprite>("Hero/Headgear").picture.name(), "figure/headgear/visor_helmet");
    EXPECT_EQ(game.rounds(), "300");
    // The first gun is in hand at the start, so the second choice can be checked only after
    // drawing it.
    game.tap("Draw GOLDDesertEagle");
    game.frames(2);
    EXPECT_EQ(game.rounds(), "8/6");
}

TEST(PlayedHero, ACratePutsItsGunInHandAndChangesNoCountAndNoButton) {
    for (const std::string rig : {"on_foot", "survivor"}) {
        SCOPED_TRACE(rig);
        // The Lua function makes the crates once and returns them both as scene objects and as the
        // player's `crates`, so the player knows the very ones that lie on the ground.
        Played game{R"({ layer = "Ground", components = { { "EdgeCollider", points = { { -50, 0 }, { 50, 0 } } } } },
            (function()
              local pickups = require "prefabs.pickups"
              local crates = { pickups.crate("Scorpion", { 8, 0 }), pickups.crate("Ak74", { 16, 0 }) }
              return { crates, require("prefabs.player").)" +
                        rig + " { crates = crates } } end)()",
                    {{saved::chosenSecondGun, 7}}};
        // Fires to the left, away from the crates, until some rounds are gone. A crate that
        // refilled the gun would then change the label kept in `fired`.
        game.push("Aim", {-1, 0});
        ASSERT_TRUE(game.runUntil([&] { return game.rounds().starts_with("55/"); }, 3));
        game.release("Aim");
        game.frames(2);
        const std::string fired = game.rounds();

        // Stays pushed to the end, which carries the hero over the crate at 8 and on to the one at
        // 16.
        game.push("Move", {1, 0});
        ASSERT_TRUE(game.runUntil([&] { return !game["Crate Scorpion"].shown(); }, 2));
        game.frames(2);
        EXPECT_TRUE(game["Held Scorpion"].shown());
        EXPECT_FALSE(game["Held Ak74"].shown());
        EXPECT_TRUE(game["Draw P2000"].shown()) << "a crate leaves the slots' buttons as they were";
        EXPECT_FALSE(game["Draw Scorpion"].shown());

        ASSERT_TRUE(game.runUntil([&] { return !game["Crate Ak74"].shown(); }, 2));
        game.frames(2);
        EXPECT_TRUE(game["Held Ak74"].shown());
        EXPECT_FALSE(game["Held Scorpion"].shown());
        EXPECT_EQ(game.rounds(), fired) << "a crate gives no rounds";
        EXPECT_FALSE(game["Take Ak74"].shown());
    }
}

TEST(PlayedHero, RunsUpASteepSlopeAndStandsOnIt) {
    // The slope rises 34.6 over 60 units, which is 30 degrees.
    Played game{R"(require("prefabs.player").on_foot {}, { layer = "Ground", components = {
        { "EdgeCollider", points = { { -9, 0 }, { 4, 0 }, { 64, 34.6 } } } } })"};
    game.push("Move", {1, 0});
    game.run(2.5);
    game.release("Move");
    game.run(0.5);
    const Vec2 stop = game.where();
    // The slope starts at x = 4, so past 20 the hero is well up it. It must then stay within 0.05
    // for a second, without sliding back.
    EXPECT_GT(stop.x, 20);
    game.run(1);
    EXPECT_NEAR(game.where().x, stop.x, 0.05);
}

TEST(Played, EveryPlayerIsHurtHealsAndDies) {
    // An ordinary hero, a survivor and a car go through the same life: hurt to 25 or less, healed,
    // then killed by the same gunner.
    for (const char* scene : {"range.lua", survival, "track.lua"}) {
        SCOPED_TRACE(scene);
        Played game{scene};
        game["Gunner"].show();
        ASSERT_TRUE(game.runUntil([&] { return game.health() <= 25; }, 120));
        EXPECT_FALSE(game.timesOf("shown", "Hurt").empty());
        const float low = game.health();
        // Cars exists only in the car's scene, and a car this low on health must smoke.
        if (game.has("Cars")) {
            game.frames(2);
            EXPECT_TRUE(game["Scout/Smoke"].shown());
        }
        game.tap("Use medkit");
        game.frames(2);
        EXPECT_GT(game.health(), low);

        // The gunner was not stopped, so the healed player is shot down in the end and the panel's
        // last button appears.
        ASSERT_TRUE(game.runUntil([&] { return game["PanelLose/Restart"].shown(); }, 120));
        EXPECT_FALSE(game["Joysticks"].shown());
        EXPECT_THAT(game.overflowingTexts(), testing::IsEmpty());
        game.tap("Restart");
    }
}

} // namespace
} // namespace cinder
