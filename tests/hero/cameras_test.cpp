/*
 * Checks the cameras that follow a target, the zones that hold the view and the camera shake.
 * Targets are found by tag, and positions are compared after a set number of frames or seconds, to
 * tell easing from jumping.
 */
#include "hero/camera_shake.hpp"
#include "hero/range.hpp"

namespace cinder::hero {
namespace {

TEST(Cameras, EaseTowardsTheirTargetsOrStayPutWithoutOne) {
    Stage stage;
    stage.load(R"({ name = "Free", components = { { "Camera1", offset = { -4, 6 } } } },
        { name = "Limited", components = { { "Camera2", leftLimit = 2, rigtLimit = 50 } } },
        { name = "Carless", components = { { "CameraCAR" } } },
        { name = "Point", tag = "Position", position = { 96, 0 } })");
    stage.frames(1);
    // The goal is x = 100, the point's 96 less the offset of -4. One frame covers only 2.5 of it.
    EXPECT_NEAR(stage["Free"].position().x, 2.5, 1e-4);
    stage.run(10);
    EXPECT_NEAR(glm::distance(stage["Free"].position(), Vec2{100, 6}), 0, 0.01);
    // The point lies at 96, beyond the right limit, so the camera stops at 50. Later, at -96, the
    // left limit holds it at 2.
    EXPECT_EQ(stage["Limited"].position().x, 50);
    EXPECT_EQ(stage["Carless"].position(), Vec2{0});

    stage["Point"].setPosition(Vec2{-96, 0});
    stage.run(3);
    EXPECT_EQ(stage["Limited"].position().x, 2);
}

TEST(Cameras, TheCarsLooksBackUntilTheCarMoves) {
    Stage stage;
    stage.load(
        R"({ name = "Camera", components = { { "CameraCAR", damping = 60, offset = { 8, 0 }, faceLeft = true } } },
        { name = "Car", tag = "Player2", position = { 30, 0 } })");
    stage.run(1);
    EXPECT_NEAR(stage["Camera"].position().x, 22, 0.01);
    // Until now the camera stood 8 behind the car, at 30 - 8 = 22. The move turns it to the front:
    // 31 + 8 = 39.
    stage["Car"].move({1, 0});
    stage.run(1);
    EXPECT_NEAR(stage["Camera"].position().x, 39, 0.01);
}

TEST(Cameras, AZoneHoldsTheViewForItsOwnVisitorOnly) {
    for (const std::string kind : {"CameraStop", "CameraStopCAR"}) {
        Range range;
        // Doubled braces come out of the formatting as single ones. The lone pair takes the kind
        // of zone.
        range.set(fmt::format(R"(hero(1), objects("Notgo ExitTregger", false), with("Zone",
            namesakes({{ "{}" }}, "Notgo ExitTregger"), {{ "CircleCollider", radius = 3, trigger = true }}))",
                              kind));
        // Switched on first, so that finding it off afterwards is the zone's doing.
        range["Camera"].get("Camera1").switchOn();
        range.frames(3);
        EXPECT_EQ(range.shown("Notgo") && range.shown("ExitTregger"), kind == "CameraStop");
        EXPECT_EQ(range.on("Camera", "Camera1"), kind != "CameraStop");
    }
}

TEST(Shake, FreezesInThePauseAndEndsLevel) {
    Stage stage;
    stage.load(R"({ name = "Camera", components = { { "ShakeOn" } } },
        { name = "Blast", active = false, components = { { "Shake2" } } })");
    shakeCamera(stage.world, 1, 1); // Too early: it has not started.
    stage.frames(2);
    const Object& camera = stage["Camera"];
    EXPECT_EQ(camera.position(), Vec2{0});

    stage["Blast"].show();
    stage.frames(2);
    const Pose shaken = camera.pose();
    EXPECT_NE(camera.position(), Vec2{0});
    EXPECT_NE(camera.rotation(), 0);
    stage.world.clock.scale = 0;
    stage.run(1);
    // With the clock at 0 the camera must hold its shaken pose, not return to level.
    EXPECT_EQ(camera.pose(), shaken);

    stage.world.clock.scale = 1;
    stage.run(0.2);
    // The shake must be over by now: a further second may not change the pose, and the rotation
    // must be exactly 0.
    const Pose settled = camera.pose();
    stage.run(1);
    EXPECT_EQ(camera.pose(), settled);
    EXPECT_EQ(camera.rotation(), 0);
}

} // namespace
} // namespace cinder::hero
