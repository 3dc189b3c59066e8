/*
 * Builds small physics scenes from Lua text and checks where bodies are and how fast they move
 * after a number of frames. Physics advances in steps of 0.02 s while the frames come 60 to the
 * second, so several tests watch each frame for judder or drift rather than just the end. They
 * cover forces, walking, riding, friction, one-way lines, concave shapes and wheels. A scene has
 * to be built before its objects are looked up by name.
 */
#include "engine/physics/wheel_joint.hpp"
#include "engine/physics/yard.hpp"

namespace cinder {
namespace {

TEST(Body, AFastShotKeepsItsSpeedAndIsDrawnWithoutJudder) {
    Yard yard;
    yard.build(R"(thing("Shot", 0, 0, floating(102, 0), area(1, 1)))");
    yard.frames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = yard["Shot"].position().x;
        yard.frames(1);
        // A frame covers 102 / 60 = 1.7 units, though some frames contain a physics step and
        // others don't. Drawing the raw steps would give uneven moves.
        EXPECT_NEAR(yard["Shot"].position().x - before, 102.0 / 60, 0.001);
    }
}

TEST(Body, AForceActsForOneStepEvenIfGivenBeforeItWakes) {
    Yard yard;
    yard.build(R"(with(thing("Shell", 0, 0, box(2, 1), { "Body", mass = 2, gravityScale = 0, angularDrag = 0 }),
                       "active", false))");
    Body& body = yard.get<Body>("Shell");
    // The body is still inactive, so these must be kept until it is shown. The force then acts for
    // a single step: 300 * 0.02 / 2 = 3, however long the run. The impulse gives 8 / 2 = 4.
    body.addForce({300, 0});
    body.addImpulse({0, 8});
    body.addTorque(10);
    yard["Shell"].show();
    yard.run(0.5);
    EXPECT_NEAR(body.velocity().x, 3, 1e-4);
    EXPECT_NEAR(body.velocity().y, 4, 1e-4);
    // A 2 by 1 box of mass 2 has the moment of inertia 2 * (4 + 1) / 12, so the torque turns it by
    // 0.24 radians a second.
    EXPECT_NEAR(body.angularVelocity(), toDegrees(10 * 0.02f / (2 * 5.0f / 12)), 0.01);

    // The change of type must also drop the speed, since a kinematic body would otherwise coast on
    // with it.
    body.setType(BodyType::kinematic);
    const Vec2 stopped = yard["Shell"].position();
    yard.run(0.5);
    EXPECT_EQ(yard["Shell"].position(), stopped);

    body.setType(BodyType::dynamic);
    body.setGravityScale(0.5f);
    yard.run(1);
    // Starting from rest, one second at half gravity gives half of gravity as falling speed.
    EXPECT_NEAR(body.velocity().y, -yard.world.get<Physics>().gravity() / 2, 0.5);
}

TEST(Body, AWalkerKeepsToSlopesAndStopsAtAWall) {
    for (const char* shape : {"feet", R"({ "BoxCollider", size = { 1, 3 }, offset = { 0, 1.5 }, rounding = 0.2 })"}) {
        Yard yard;
        yard.build(fmt::format(R"(ground {{ {{ -5, 0 }}, {{ 5, 0 }}, {{ 15, 4 }}, {{ 20, 4 }}, {{ 30, 0 }}, {{ 40, 0 }},
                                             {{ 40, 9 }} }},
                                  thing("Man", 0, 0, upright, {}, {{ "Strider", speed = {{ 5, 0 }} }}))",
                               shape));
        // Ten seconds at speed 5 would reach 50, so there is time to arrive at the wall at 40 and
        // push against it.
        for (int frame = 0; frame < 600; ++frame) {
            const Vec2 before = yard["Man"].position();
            yard.frames(1);
            const Vec2 at = yard["Man"].position();
            // The height of the ground under the walker: at x = 10 it is 2, at 17 the rise is
            // capped at 4, and at 25 it is back to 2.
            const float ground = std::clamp(std::min(at.x - 5, 30 - at.x) * 0.4f, 0.0f, 4.0f);
            ASSERT_NEAR(at.y, ground + 0.05f, 0.2) << shape << " at " << at.x;
            // Well inside the slopes, away from their corners, the height must change by the slope
            // of 0.4 times the 5 / 60 walked in a frame. Hopping or sinking would show here.
            if ((at.x > 7 && at.x < 14) || (at.x > 23 && at.x < 29)) {
                ASSERT_NEAR(std::abs(at.y - before.y), 0.4 * 5 / 60, 0.02) << shape << " at " << at.x;
            }
        }
        // The wall is at 40 and half the walker's width is 0.5.
        EXPECT_NEAR(yard["Man"].position().x, 39.5, 0.2) << shape;
    }
}

TEST(Body, WhatAScriptPlacesStaysExactlyThere) {
    for (const char* body : {"false", R"({ "Body", type = "kinematic" })", "floating(0, 0)"}) {
        Yard yard;
        // The parent's odd offset means that a world position passes through local coordinates and
        // back, where rounding could creep in; the check below is for exact equality.
        yard.build(
            fmt::format(R"(with(thing("Yard", 0.3, 0.7), "children", {{ thing("Van", 0, 0, feet, {}) }}))", body));
        const Vec2 target{101.37f, 3.19f};
        // The way is about 101 units at 1.3 a frame, so it takes 78 frames, and the remaining ones
        // place the van on the same spot again.
        for (int frame = 0; frame < 100; ++frame) {
            const Vec2 put = moveTowards(yard["Van"].position(), target, 1.3f);
            yard["Van"].setPosition(put);
            yard.frames(1);
            ASSERT_EQ(yard["Van"].position(), put) << body;
        }
    }
}

TEST(Body, ARiderIsCarriedSmoothlyInEveryDirection) {
    for (const Vec2 speed : {Vec2{0, 6}, Vec2{0, -6}, Vec2{6, 0}, Vec2{-4, -4}}) {
        Yard yard;
        yard.build(R"(thing("Lift", 0, -0.5, box(6, 1), { "Deck" }, { "Strider" }),
                      thing("Man", 1, 0.5, upright, feet, probe))");
        yard.run(2);
        // Measured after two seconds, once the man has dropped onto the lift, so that the fall
        // doesn't count as slipping.
        const Vec2 stood = yard["Man"].position() - yard["Lift"].position();
        yard.get<Strider>("Lift").speed = speed;
        for (int frame = 0; frame < 120; ++frame) {
            yard.frames(1);
            ASSERT_LT(glm::distance(yard["Man"].position() - yard["Lift"].position(), stood), 0.01f);
        }
        // A single note for the whole ride shows that the contact was not lost and made anew, as
        // could happen when the lift sinks.
        EXPECT_THAT(yard.notes("Man"), testing::ElementsAre("!+Lift"));
    }
}

TEST(Body, FeetGripSidesSlipAndNothingSnagsOnSeams) {
    Yard yard;
    yard.build(R"(ground { { -9, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 60, 0 }, { 60, 50 } },
                  thing("Sledge", 0, 0.53, { "Body", fixedRotation = true, velocity = { 9, 0 } },
                        { "BoxCollider", size = { 1, 1 }, friction = 0 }),
                  thing("Runner", 30, 0, { "Body", fixedRotation = true, velocity = { 9, 0 } }, feet),
                  thing("Climber", 59.3, 30, upright, feet,
                        { "BoxCollider", size = { 1.2, 2 }, offset = { 0, 1.6 }, friction = 0 }))");
    Body& climber = yard.get<Body>("Climber");
    for (int frame = 0; frame < 90; ++frame) {
        // Pushes towards the wall in each frame but keeps the fall as physics left it; setting y
        // as well would hide any grip on the wall.
        climber.setVelocity({9, climber.velocity().y});
        yard.frames(1);
    }
    // In 1.5 s the sledge passes the seams at 1, 2 and 3 without friction, so any loss of speed
    // comes from catching on one. The runner's feet do have friction and must have stopped it.
    EXPECT_NEAR(yard.get<Body>("Sledge").velocity().x, 9, 0.01);
    EXPECT_NEAR(yard.get<Body>("Runner").velocity().x, 0, 0.01);
    // Falling from 30 to the floor while pressed to the wall works only if the body's sides don't
    // grip.
    EXPECT_NEAR(yard["Climber"].position().y, 0, 0.1);
}

TEST(Body, AFootGripsByTheSlopeSlipsOffWallsAndKeepsItsSpeedWhenItLands) {
    const auto foot = [](float footing) {
        return fmt::format(R"(thing("Foot", 0, 0.1, upright,
            {{ "CircleCollider", radius = 0.5, offset = {{ 0, 0.5 }}, friction = 3.6, footing = {} }}))",
                           footing);
    };
    // A rise of 0.58 is a slope of about 30 degrees, where the foot must hold; 1.2 is about 50,
    // where it must slide.
    for (const auto& [rise, holds] : {std::pair{0.58f, true}, std::pair{1.2f, false}}) {
        Yard yard;
        yard.build(fmt::format("ground {{ {{ -20, {} }}, {{ 20, {} }} }}, {}", -20 * rise, 20 * rise, foot(70)));
        yard.run(0.5);
        const Vec2 stood = yard["Foot"].position();
        yard.run(1);
        EXPECT_EQ(glm::distance(yard["Foot"].position(), stood) < 0.01f, holds) << "a slope rising " << rise;
    }
    for (const float footing : {0.0f, 70.0f}) {
        SCOPED_TRACE(footing);
        Yard yard;
        yard.build("ground { { -20, 0 }, { 20, 0 }, { 20, 40 } }, " + foot(footing));
        Body& body = yard.get<Body>("Foot");
        body.setVelocity({9, -12});
        yard.frames(2);
        // Both directions are checked: with footing the foot keeps most of its 9, and without it
        // the strong friction of a hard landing must brake it to 7 or less.
        EXPECT_EQ(body.velocity().x > 7, footing > 0) << "after landing";

        // Half a unit from the wall at 20, moving into it and upwards.
        yard["Foot"].setPosition({19, 0});
        body.setVelocity({5, 15});
        float top = 0;
        for (int frame = 0; frame < 30; ++frame) {
            yard.frames(1);
            top = std::max(top, yard["Foot"].position().y);
        }
        // The height of a free jump, speed squared over twice gravity. With footing the wall must
        // cost less than 0.2 of it; without, friction against the wall must cost more.
        const float flight = 15 * 15 / (2 * yard.world.get<Physics>().gravity());
        EXPECT_EQ(top > flight - 0.2f, footing > 0) << "up a wall";
    }
}

TEST(Body, AOneWayLineHoldsOnlyWhatGotAboveIt) {
    // The faster jump carries the feet above the ledge at 4, which then holds them. The slower one
    // doesn't get there and must fall back through to the floor. In both, the box on top may meet
    // the line from below without being stopped.
    for (const auto& [jump, restsAt] : {std::pair{22, 4.0f}, std::pair{15, 0.0f}}) {
        Yard yard;
        yard.build(R"(floor, thing("Ledge", 0, 4, { "EdgeCollider", points = { { -3, 0 }, { 3, 0 } }, oneWay = true }),
                      thing("Man", 0, 0, upright, feet, { "BoxCollider", size = { 1, 1 }, offset = { 0, 2 } }))");
        yard.get<Body>("Man").setVelocity({0, jump});
        yard.run(2);
        EXPECT_NEAR(yard["Man"].position().y, restsAt, 0.1);
    }
}

TEST(Body, LandsInTheHollowOfAConcavePolygonEvenMirroredOrAfterBeingScaledToNothing) {
    Yard yard;
    yard.build(R"(thing("Cup", 0, 0, { "PolygonCollider", points = {
                    { -4, 3 }, { -3, 3 }, { -3, 1 }, { 3, 1 }, { 3, 3 }, { 4, 3 }, { 4, 0 }, { 0, 0 }, { -4, 0 } } }),
                  thing("Ball", 1, 5, upright, feet))");
    // At scale 0 the polygon has no area, and physics must live through frames with it. Mirroring
    // afterwards reverses the order of its points, which must not turn the shape inside out.
    yard["Cup"].setScale({0, 0});
    yard.frames(3);
    yard["Cup"].setScale({-1, 1});
    yard.run(2);
    // The hollow's floor is at 1. Resting at 3 would mean that the shape had been filled up to its
    // rim.
    EXPECT_NEAR(yard["Ball"].position().y, 1, 0.05);
}

TEST(WheelJoint, DrivesACarThatSurvivesBeingHiddenAndLosingAWheel) {
    Yard yard;
    yard.build(R"(floor, with(thing("Car", 0, 2, { "Body", mass = 20 }, box(6, 1)), "children", {
        thing("Front", 2, -1, { "Body" }, { "CircleCollider", radius = 1, friction = 2 }),
        thing("Back", -2, -1, { "Body" }, { "CircleCollider", radius = 1, friction = 2 }),
        thing("FrontAxle", 0, 0, { "WheelJoint", wheel = ref "Front" }),
        thing("BackAxle", 0, 0, { "WheelJoint", wheel = ref "Back", maxTorque = 300 }) }))");
    yard.run(2);
    // Wheels and joints are children of the car, so they vanish, move and return with it, and the
    // joints must hold them in place again before the motor starts.
    yard["Car"].hide();
    yard["Car"].move({10, 0});
    yard["Car"].show();
    yard.get<WheelJoint>("BackAxle").runMotor(-550);
    yard.run(4);
    // The wheels have radius 1, so rolling at 550 degrees a second moves the car at that angle in
    // radians, about 9.6 units a second. A negative motor speed turns clockwise and so drives to
    // the right.
    EXPECT_NEAR(yard.get<Body>("Car").velocity().x, toRadians(550), 0.2);
    EXPECT_LT(glm::distance(Vec2{yard["Front"].localPosition()}, Vec2(2, -1)), 0.15f);

    yard["Back"].remove();
    yard.run(2);
    // With the left wheel gone that end drops, which tilts the car counterclockwise, a positive
    // angle. The axle left without its wheel must not stop the simulation.
    EXPECT_GT(yard["Car"].rotation(), 5);
}

} // namespace
} // namespace cinder
