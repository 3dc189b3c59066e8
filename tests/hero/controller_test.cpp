/*
 * Checks how the hero runs, jumps, aims, throws and fires salvos. Tests on EitherRig hold for both
 * builds of the hero, while the plain tests cover what differs between them and what the car
 * shares. Input is set first, then time is run, and shots are caught by `watch()` with their time,
 * position and velocity.
 */
#include "common/saved_keys.hpp"
#include "engine/ui/button.hpp"
#include "hero/range.hpp"

namespace cinder::hero {
namespace {

// The parameter is the scene text itself, so a TEST_P body runs once with `hero(1)` and once with
// `hero(2)`.
class EitherRig : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Hero, EitherRig, testing::Values("hero(1)", "hero(2)"));

TEST_P(EitherRig, RunsAndTurnsOnTheGroundOnly) {
    Range range;
    range.set(GetParam());
    Object& hero = range["Hero"];
    range.push("Horizontal2", -1);
    range.run(1);
    // Facing left is a mirrored scale: the size stays 1.02 and only the sign of x changes.
    EXPECT_FLOAT_EQ(hero.scale().x, -1.02f);
    EXPECT_LT(hero.position().x, -4.5f);
    EXPECT_GT(hero.position().x, -5.5f) << "held to its top speed";

    range.press({"Jump"});
    range.run(0.1);
    const float takeOff = hero.get<Body>().velocity().x;
    range.push("Horizontal2", 1);
    // Pressed in mid-air, together with a push the other way. Neither may count: speed and facing
    // stay as at take-off, and the Jump parameter is set once in the whole test.
    range.press({"Jump"});
    range.run(0.4);
    EXPECT_NEAR(hero.position().y, 5, 0.3) << "one jump, at its top";
    EXPECT_FLOAT_EQ(hero.get<Body>().velocity().x, takeOff);
    EXPECT_LT(hero.scale().x, 0);

    // By now 1.3 s have passed since the jump. The hero is down again, and the push still held
    // turns it round.
    range.run(0.8);
    EXPECT_GT(hero.scale().x, 0);
    EXPECT_EQ(range.timesOf("parameter", "Hero", "Jump").size(), 1u);
}

TEST_P(EitherRig, ThrowsItsSavedGrenadesAtTheCooldown) {
    Range range;
    range.prefs().set(saved::grenades, 2);
    range.set(GetParam());
    range.press({"Scar"});
    range.hold("Fire2");
    // Fire2 stays held for the whole 2 s, so it is the saved count of 2 that ends the throwing,
    // with 0.6 s between the two.
    const auto thrown = range.watch("Grenade", 2);
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_EQ(thrown[0].velocity, Vec2(20, 20));
    EXPECT_NEAR(thrown[1].time, 0.6, 0.04);
    EXPECT_EQ(range.text("Gran"), "0");
    EXPECT_TRUE(range.shown("ruka2") && range.shown("GRANATA"));
    EXPECT_FALSE(range.shown("grsprite") || range.shown("Arm"));

    // Firing the gun puts the grenade away and brings the arm back.
    range.press({"Fire1"});
    EXPECT_TRUE(range.shown("Arm"));
    EXPECT_FALSE(range.shown("GRANATA"));
}

TEST_P(EitherRig, ShootsWhereTheThumbPointsOnBothSides) {
    Range range;
    range.set(GetParam());
    range.press({"Scar"});
    const Vec2 rest = range["joystickThumb"].localPosition();
    for (const float angle : {30.0f, 150.0f, 180.0f, -135.0f, -60.0f}) {
        range["joystickThumb"].setLocalPosition(rest + direction(angle) * 40.0f);
        // Gives the arm time to turn before firing. Fire1 is let go after each shot, so that the
        // next angle starts with a fresh press.
        range.run(2);
        range.hold("Fire1");
        const Vec2 velocity = range.watch("Shot", 0.05).at(0).velocity;
        range.hold("Fire1", false);
        EXPECT_NEAR(turnBetween(angle, angleOf(velocity)), 0, 0.1) << angle;
    }
    range["joystickThumb"].setLocalPosition(rest);
    range.run(2);
    EXPECT_NEAR(turnBetween(0, range["Shooter"].rotation()), 0, 0.1);
}

TEST(Hero, OnlyTheComponentRigCollectsGrenadesAndLeavesByTheExit) {
    for (const int rig : {1, 2}) {
        Range range;
        range.set(fmt::format("hero({}), zone 'Grenate', zone 'Finish'", rig));
        range["Grenate"].show();
        range["Finish"].show();
        range.run(0.1);
        // Only rig 1 takes the grenades, which also removes their zone. Rig 2 keeps its 3 and runs
        // through the exit unaffected.
        EXPECT_EQ(range.text("Gran"), rig == 1 ? "8" : "3");
        EXPECT_EQ(range.has("Grenate"), rig == 2);
        EXPECT_TRUE(range.shown("Hero"));
        range.push("Horizontal2", 1);
        range.run(1);
        EXPECT_EQ(range.shown("Hero"), rig == 2);
    }
}

TEST(Salvos, FireFromTheirPointsOnTimeAndSpendTheirButtons) {
    const struct {
        const char *bearer, *input, *button, *shot;
        float speed;
        // Pairs of seconds since the first shot and launch point. Points are told apart by height:
        // a shot at about y = 40 came from point 4, as `lround(y / 10)` gives below.
        std::vector<std::pair<double, int>> timesAndPoints;
    } cases[]{
        {"hero(1)", "CarRocket", "buttonrocket", "Rocket", 10.2f, {{0, 1}, {0.7, 2}, {1.4, 3}, {2.1, 4}, {2.8, 2}}},
        {"hero(1)", "CarNapalm", "buttonmissllrocket", "Missile", 0, {{0, 1}, {0.7, 5}, {1.5, 7}, {2.4, 6}, {3.4, 5}}},
        {"car()", "CarRocket", "buttonrocket", "Rocket", 10, {{0, 1}, {0.5, 2}, {1, 3}, {1.5, 1}}},
        {"car()", "CarNapalm", "buttonnapalm", "Napalm", 10, {{0, 1}, {1, 2}, {2, 3}}},
    };
    for (const auto& salvo : cases) {
        SCOPED_TRACE(std::string{salvo.bearer} + salvo.input);
        Range range;
        range.set(salvo.bearer);
        // Held for all 5 s, yet one salvo is all that may come.
        range.hold(salvo.input);
        const auto shots = range.watch(salvo.shot, 5);
        // Has to stop the test on a mismatch, because the loop indexes the expected list by the
        // shots' count.
        ASSERT_EQ(shots.size(), salvo.timesAndPoints.size());
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].time, salvo.timesAndPoints[i].first, 0.07);
            EXPECT_EQ(std::lround(shots[i].position.y / 10), salvo.timesAndPoints[i].second);
            EXPECT_NEAR(shots[i].velocity.x, salvo.speed, 0.01);
        }
        EXPECT_FALSE(range.get<Button>(salvo.button).interactable);
    }
}

} // namespace
} // namespace cinder::hero
