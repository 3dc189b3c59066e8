/*
 * Drives the car of the `car()` scene with simulated input and checks its wheels, health, death
 * and gun. The tests each build their own Range and write saved values before `set()`, so that the
 * scene is built with them. Input stays as pushed or held while the clock runs, and results are
 * read from live objects or from the recorded event times.
 */
#include "common/saved_keys.hpp"
#include "engine/physics/wheel_joint.hpp"
#include "hero/range.hpp"

namespace cinder::hero {
namespace {

TEST(Car, DrivesForwardBeforeReverseAndRollsFreelyWithNeither) {
    Range range;
    range.set("car()");
    const Body& body = range.get<Body>("Jeep");
    range.push("Horizontal2", 1);
    range.push("Horizontal3", -1);
    range.run(2);
    // 550 degrees a second is 9.60 radians, and times 0.5 that gives 4.80 units a second.
    EXPECT_NEAR(body.velocity().x, toRadians(550) * 0.5f, 0.1);
    EXPECT_NEAR(range["arrow"].localRotation(), 112.4, 0.5);
    EXPECT_TRUE(range.shown("Cargo") && range.shown("GrizeGo"));

    // Horizontal3 is still at -1 from the start, so letting go of forward alone is enough to start
    // reversing, at about -2.62.
    range.push("Horizontal2", 0);
    range.run(2);
    EXPECT_NEAR(body.velocity().x, toRadians(-300) * 0.5f, 0.1);
    EXPECT_TRUE(range.shown("GrizeZad") && !range.shown("GrizeGo"));

    range.push("Horizontal3", 0);
    range.run(0.2);
    // Still faster than -2 after 0.2 s: with no input the motor is off and the car coasts instead
    // of braking.
    EXPECT_LT(body.velocity().x, -2);
    EXPECT_FALSE(range.get<WheelJoint>("backwheel").motorRunning() || range.shown("Cargo"));
}

TEST(Car, LimpsAndSmokesAtLowHealthUntilItIsMended) {
    Range range;
    // One point above the limit for smoke: the zone costs the car 1, which takes 26 to 25.
    range.prefs().set(saved::carMaxHealth, 26);
    range.prefs().set(saved::carSpeed, 700);
    range.set("car(), zone 'Damage3'");
    const WheelJoint& wheel = range.get<WheelJoint>("frontwheel");
    EXPECT_FALSE(range.shown("Smoke"));
    range.flash("Damage3");
    range.push("Horizontal2", 1);
    range.frames(3);
    // Forward is a negative motor speed. The limp's 300 replaces the saved 700 until the medkit
    // restores it.
    EXPECT_EQ(wheel.motorSpeed(), -300);
    EXPECT_TRUE(range.shown("Smoke") && range.shown("Check"));

    range.press({"CarMedkit"});
    range.frames(3);
    EXPECT_EQ(range.health(), 26);
    EXPECT_EQ(wheel.motorSpeed(), -700);
    EXPECT_FALSE(range.shown("Smoke"));
}

TEST(Car, EmptiedByATriggerItExplodesAtTheNextSolidContact) {
    Range range;
    range.prefs().set(saved::carMaxHealth, 1);
    range.set("car(), zone 'Damage5', block 'Eny'");
    range.flash("Damage5");
    EXPECT_EQ(range.health(), 0);
    EXPECT_FALSE(range.shown("Nuke"));

    range.flash("Eny");
    const Vec2 wreck = range["Jeep"].position();
    range.push("Horizontal2", 1);
    range.run(7.2);
    EXPECT_NEAR(glm::distance(range["Jeep"].position(), wreck), 0, 0.05);
    EXPECT_FALSE(range.shown("Vehic") || range.shown("Buttons") || range.on("Camera", "Camera1"));
    // The explosion is time zero for the delays below. `at(0)` throws if the object was not shown
    // at all, so a missing step fails too.
    const double died = range.timesOf("shown", "Nuke").at(0);
    for (const auto& [object, delay] : {std::pair{"PanelLose", 2.0}, {"Restart", 6.8}, {"ADS", 7.0}})
        EXPECT_NEAR(range.timesOf("shown", object).at(0) - died, delay, 0.05) << object;
}

TEST(CarGun, FiresAlongItsBarrelWithinItsLimits) {
    Range range;
    range.set("car()");
    const Vec2 rest = range["joystickThumb"].localPosition();
    // Atan(10/30) is 18.43 degrees. Straight up would be 90 and is held to 40, while back and
    // slightly down is held to -40. A centred thumb fires level.
    for (const auto& [push, angle] : {std::pair{Vec2{30, 10}, 18.43}, {{0, 30}, 40}, {{-30, -1}, -40}, {{0, 0}, 0}}) {
        range["joystickThumb"].setLocalPosition(rest + push);
        range.hold("Fire1", false);
        range.frames(2);
        range.hold("Fire1");
        EXPECT_NEAR(angleOf(range.watch("Shot", 0.05).at(0).velocity), angle, 0.01);
    }
}

TEST(CarGun, CountsItsIconsDownAndReloadsWithoutEnd) {
    Range range;
    range.prefs().set(saved::carGunMagazine, 14);
    range.set("car()");
    range.hold("Fire1");
    ASSERT_TRUE(range.runUntil([&] { return range.text("patron") == "5"; }, 2));
    EXPECT_TRUE(range.shown("panton5") && range.shown("soundpulemet"));
    EXPECT_FALSE(range.shown("panton6"));

    range.run(1);
    EXPECT_EQ(range.text("patron"), "14");
    EXPECT_TRUE(range.shown("panton13"));
    EXPECT_FALSE(range.shown("soundpulemet"));
    range.run(7);
    const std::vector<double> shots = range.timesOf("spawned", "Shot");
    ASSERT_GT(shots.size(), 28u);
    // Counted from zero, 13 is the last shot of the first magazine and 14 the first of the next,
    // so the gap is the reload. The label already reads 14 during it.
    EXPECT_NEAR(shots[14] - shots[13], 2.52, 0.03);
}

// A save with such a value left the car wrecked at the start, standing still, unable to fire, or hurt by its medkit.
TEST(Car, SavedStatsOfZeroOrLessOrNotANumberReadAsTheirDefaults) {
    for (const auto& [bad, rounds] : {std::pair{0.0f, 0}, {-100.0f, -100}, {NAN, INT32_MIN}}) {
        Range range;
        for (const FloatKey key : {saved::carMaxHealth, saved::carSpeed, saved::carMedkitHealing})
            range.prefs().set(key, bad);
        range.prefs().set(saved::carGunMagazine, rounds);
        range.set("car(), zone 'Damage5'");
        range.flash("Damage5");
        range.push("Horizontal2", 1);
        range.hold("Fire1");
        range.frames(3);
        // The defaults show through: 100 health less the zone's 1, speed 550, and 50 rounds less
        // the one fired in three frames.
        EXPECT_EQ(range.health(), 99) << bad;
        EXPECT_EQ(range.get<WheelJoint>("frontwheel").motorSpeed(), -550) << bad;
        EXPECT_EQ(range.text("patron"), "49") << bad;
        range.press({"CarMedkit"});
        range.frames(3);
        EXPECT_EQ(range.health(), 100) << bad;
    }
}

} // namespace
} // namespace cinder::hero
