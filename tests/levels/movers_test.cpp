/*
 * Plays vans, platforms and a lift in a stage and checks where they are, or when their steps
 * happen, against distance and speed. Two tests build their mover through loadMover; the others
 * write out their own objects. The van's run has to outlast the latest event looked up in the
 * trace.
 */
#include "level_test.hpp"

namespace cinder {
namespace {

struct Movers : LevelTest {
    /// The mover starts at x = 10; its points are at 10, 20 and 40.
    void loadMover(const char* kind, const char* hidden, const char* shown, const char* fields = "") {
        // Braces are doubled because this text is itself a format. load inserts the result as a
        // plain argument, so text handed straight to load has single braces. Empty fields leave a
        // trailing comma, which Lua allows in a table.
        load(fmt::format(R"({{ name = "P1", position = {{ 10, 0 }} }}, {{ name = "P2", position = {{ 20, 0 }} }},
            {{ name = "P3", position = {{ 40, 0 }} }},
            script("{}", "{}", "{}", {{ pos1 = ref "P1", pos2 = ref "P2", startPos = ref "P1", speed = 10, {} }}))",
                         kind, hidden, shown, fields));
    }
};

TEST_F(Movers, AVanStopsReleasesItsSoldiersOnceAndLeaves) {
    loadMover("GoFurg02", "a1 a2 a3 a4 stopi", "anim", "pos3 = ref 'P3'");
    stage.run(12);
    EXPECT_THAT(shownAt("stopi"), at({1}));
    EXPECT_THAT(stage.timesOf("step", "Script", "Create"), at({2.5}));
    EXPECT_THAT(shownAt("a3"), at({4.9}));
    EXPECT_THAT(stage.timesOf("parameter", "anim", "Dooron=true"), at({1.4}));
    EXPECT_THAT(stage.timesOf("parameter", "anim", "Dooron=false"), at({6.9}));
    EXPECT_THAT(stage.timesOf("removed", "Script"), at({9.9}));
}

TEST_F(Movers, APlatformGoesBackAndForthAndResumesWhereItStopped) {
    loadMover("Goplatform3", "", "");
    stage.run(1.5);
    stage["Script"].get("Goplatform3").switchOff();
    stage.run(5);
    // From 10 the platform reaches 20 after 1 second and is 5 back by 1.5, at 15, where it stays
    // while switched off.
    EXPECT_NEAR(stage["Script"].position().x, 15, 0.4);
    stage["Script"].get("Goplatform3").switchOn();
    stage.run(0.3);
    // In 0.3 seconds at speed 10 it goes 3 further towards 10; setting out for 20 again would give
    // 18.
    EXPECT_NEAR(stage["Script"].position().x, 12, 0.4);
}

TEST_F(Movers, ARockingVehicleArrivesFarFromTheOrigin) {
    load(R"({ position = { 333.3, 7.7 }, rotation = 3, children = {
        { name = "P1" }, { name = "P2", position = { 9.1, 0.3 } },
        { name = "Van", components = { { "GoFurg04", pos1 = ref "P1", pos2 = ref "P2", startPos = ref "P1", speed = 9 },
                                       { "Spiner", speed = { 0, 0, 5 } } } } } })");
    stage.run(2);
    EXPECT_FALSE(stage["Van"].shown());
}

TEST_F(Movers, ALiftCarriesWhatStandsOnIt) {
    load(R"({ name = "P1", position = { 50, 0 } }, { name = "P2", position = { 60, -5 } },
        { name = "Lift", position = { 50, 0 }, components = { { "POSPARENTPLATFORM" }, { "BoxCollider", size = { 6, 1 } },
            { "Goplatform", pos1 = ref "P1", pos2 = ref "P2", startPos = ref "P1", speed = 4, enabled = false } } },
        { name = "Crate", position = { 51, 1.2 }, components = { { "Body" }, { "BoxCollider", size = { 1, 1 } } } })");
    stage.run(1);
    stage["Lift"].get("Goplatform").switchOn();
    stage.run(4);
    // The crate's centre rests 1 above the lift's and 1 to its right, so with the lift at P2, (60,
    // -5), it is at (61, -4). The way there, about 11.2 long, takes 2.8 of the 4 seconds.
    EXPECT_LT(glm::distance(stage["Crate"].position(), Vec2{61, -4}), 0.3);
    stage["Crate"].move({0, 30});
    stage.run(0.1);
    EXPECT_EQ(stage["Crate"].parent(), nullptr);
}

TEST(Platforms, LeaveAMissileWithItsOwner) {
    Stage stage;
    stage.load(R"(
        { layer = "Ground", components = { { "POSPARENTPLATFORM" }, { "BoxCollider", size = { 6, 1 } } } },
        { name = "Shot", children = { { name = "Missile", layer = "Missile", position = { 0, 1.2 },
            components = { { "Body" }, { "CircleCollider", radius = 0.5 } } } } })");
    // Time enough for the missile to drop the 0.2 onto the platform, whose touch must leave its
    // parent alone.
    stage.run(1);
    EXPECT_EQ(stage["Missile"].parent(), &stage["Shot"]);
}

} // namespace
} // namespace cinder
