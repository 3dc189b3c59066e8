/*
 * Puts one enemy brain at a time on a small Lua stage with a hero near it, lets time run and
 * compares the traced shots with expected times. `load` starts each brain afresh, so one test can
 * go through several kinds. Other checks read the enemy's position, mirroring and animator
 * parameters.
 */
#include "engine/animation/animator.hpp"
#include "engine/physics/body.hpp"
#include "engine/ui/bar.hpp"
#include "support/stage.hpp"
#include "support/times.hpp"

namespace cinder {
namespace {

struct Brains : testing::Test {
    /// The enemy stands at the origin and the hero at `heroX`.
    void load(std::string_view kind, float heroX, std::string_view fields = "shootAi1 = 'ui/tap'") {
        // Emptied, and the clock set to zero, so that `shots()` sees this brain alone and its
        // times count from the load.
        stage.trace.clear();
        stage.world.clock.time = 0;
        // `fields` is pasted between two commas of a Lua table, so it must not be empty. The shot
        // has no gravity, which would otherwise bend the velocity that tests read.
        stage.load(fmt::format(R"(
            {{ name = "Hero", tag = "Player", position = {{ {}, 0 }} }},
            {{ name = "Mark", tag = "StopCar", position = {{ 0, 50 }},
               components = {{ {{ "BoxCollider", trigger = true, size = {{ 1, 1 }} }} }} }},
            {{ name = "Foe", children = {{ {{ name = "Rail" }} }}, components = {{
                {{ "Bar", value = 1 }}, {{ "SoundSource" }}, {{ "BoxCollider", size = {{ 1, 1 }} }},
                {{ "Animator", controller = {{ parameters = {{ OTD = "bool", ground = "bool", Idle = "bool" }},
                    layers = {{ {{ start = "idle", states = {{ idle = {{}} }} }} }} }} }},
                {{ "{}", slider = ref "Foe", Shooter = ref "Foe", {},
                   Bullet = {{ name = "Shot", components = {{ {{ "Body", gravityScale = 0 }} }} }} }} }} }})",
                               heroX, kind, fields));
    }
    std::vector<double> shots() const { return stage.timesOf("spawned", "Shot"); }
    bool parameter(const char* name) { return stage.get<Animator>("Foe").getBool(name); }

    Stage stage;
};

TEST_F(Brains, KeepTheirRhythm) {
    load("AIControlShoot", -2);
    stage.run(5);
    EXPECT_THAT(shots(), at({1.5, 3, 4.55}));

    load("AIControlShootSIT2", -2, "shootAi1 = 'ui/tap', CurAmmo = 3");
    stage.run(2.5);
    EXPECT_THAT(shots(), at({0, 0.25, 0.48, 2, 2.23})) << "a given magazine fires at once";
    EXPECT_THROW(load("AIControlShootSIT2", -2, "shootAi1 = 'ui/tap', ShootCDTime = 9"), ContentError)
        << "its cooldown is the kind's own, and one from the scene would do nothing";
    load("AIControlShoot", -2, "shootAi1 = 'ui/tap', CurAmmo = 3, ShootCDTime = 0.8");
    // The run ends before the next shot would be due, at 2.4.
    stage.run(1.7);
    EXPECT_THAT(shots(), at({0, 0.8, 1.6})) << "this kind's cooldown is the scene's to set";

    load("AIGrenade", -2, "shootAi24 = 'ui/tap', fireDelay = 2");
    stage.run(5);
    EXPECT_THAT(shots(), at({0, 2, 4.05}));

    load("CONTROLHELL3", -2, "raceta = ref 'Rail'");
    stage.run(8);
    EXPECT_THAT(shots(), at({5, 6.2}));
    // `Rail` appears 0.84 seconds after each shot: 5 + 0.84 and 6.2 + 0.84.
    EXPECT_THAT(stage.timesOf("shown", "Rail"), at({5.84, 7.04}));
}

TEST_F(Brains, ShootTheirOwnWayAtAHeroOnTheRight) {
    struct Case {
        const char *kind, *sound;
        float angle;
        Vec2 velocity;
        bool mirrored;
    };
    // Angle and velocity belong to the kind and not to the hero's side: `AIControJEEP2` fires at x
    // -20 although the hero stands at 2. `sound` names the field that takes the sound, which
    // differs between kinds.
    const Case cases[] = {
        {"AIControlShoot3", "shootAi1", 142, {20, -5}, true},
        {"AIGrenadeSITBTR", "shootAi24", 180, {20, 20}, false},
        {"AIControJEEP2", "SHOOTJEEP", 0, {-20, 12}, false},
        {"AIControJEEP4", "SHOOTJEEP3", 0, {20, -8}, false},
        {"AIControTANK3", "SHOOTTANK", -4, {-20, 0}, false},
        {"CONTROLHELL2", "shootAi1", 155, {20, -10}, false},
        {"trplazma", "shootAi1", 0, {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        load(c.kind, 2, fmt::format("{} = 'ui/tap'", c.sound));
        ASSERT_TRUE(stage.runUntil([&] { return stage.has("Shot"); }, 11));
        EXPECT_FLOAT_EQ(stage["Shot"].rotation(), c.angle);
        EXPECT_EQ(stage.get<Body>("Shot").velocity(), c.velocity);
        EXPECT_EQ(stage["Foe"].pose().mirrored(), c.mirrored);
    }
}

TEST_F(Brains, ARobotIdlesClosesInAndStopsOnlyInRange) {
    load("AIControlShootROBOt1", 12, "shootAi1 = 'ui/tap', engaugeDistance = 10, attackDistance = 3, moveSpeed = 5");
    stage.run(1);
    EXPECT_TRUE(parameter("Idle"));
    EXPECT_EQ(stage["Foe"].position().x, 0);

    stage["Hero"].setPosition(Vec2{9, 0});
    stage.get<Bar>("Foe").setValue(0);
    stage.run(1);
    EXPECT_TRUE(parameter("ground") && !parameter("Idle"));
    EXPECT_NEAR(stage["Foe"].position().x, 5, 0.01);

    // Two seconds in, the robot is at 5 and the hero at 9. It has one more unit to go until the
    // distance is 3, which takes 0.2 seconds at speed 5, hence 2.2.
    stage.run(5);
    EXPECT_THAT(stage.timesOf("off", "Foe"), at({2.2}));
    EXPECT_TRUE(parameter("Idle") && !parameter("ground"));
    EXPECT_THAT(shots(), testing::IsEmpty());
}

TEST_F(Brains, CountNoTimeWithoutAHero) {
    load("AIControlShoot", -2);
    stage.run(1);
    stage["Hero"].hide();
    stage.run(10);
    stage["Hero"].show();
    stage.run(1);
    // The first shot is due after 1.5 seconds with a hero present: one second before the gap, ten
    // that do not count, then half a second more.
    EXPECT_THAT(shots(), at({11.5}));
}

TEST_F(Brains, AParkedTankFiresOnlyAtWhatComesClose) {
    load("AIControTANK", -8, "SHOOTTANK = 'ui/tap', fireDelay = 9");
    stage["Mark"].setPosition(Vec2{-3, 0});
    stage.run(3);
    // Two boxes of side 1 meet when their centres are 1 apart, so the tank, coming from 0, stops
    // near -3 + 1 = -2.
    EXPECT_NEAR(stage["Foe"].position().x, -2, 0.3);
    EXPECT_THAT(shots(), testing::IsEmpty());
    stage["Hero"].setPosition(Vec2{0, 0});
    stage.run(1);
    EXPECT_EQ(shots().size(), 1u);
}

} // namespace
} // namespace cinder
