/*
 * Builds small Lua scenes in a Yard, lets the world run for a short time and compares what the
 * Probe components noted with the expected contacts. The scenes use the shorthand that Yard::build
 * puts in front of them, such as probe, feet and floor. Between runs a test may move, mirror, hide
 * or remove objects, and the notes gathered while the world runs show what that did. ElementsAre
 * compares order and number too, so a contact told twice or in the wrong order fails as surely as
 * a missing one.
 */
#include "engine/physics/yard.hpp"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Triggers, NoShotSlipsThroughWhicheverIsTheTrigger) {
    // Shot and target are 0.2 and 1 wide, so they overlap for 1.2 units of travel, about 13 ms at
    // 91.8 units a second. Comparing positions only at widely spaced moments could miss that, so
    // twenty starting points 0.1 apart shift where those moments fall.
    for (const char* pair : {"area(0.2, 0.2), box(1, 4)", "box(0.2, 0.2), area(1, 4)", "area(0.2, 0.2), area(1, 4)"})
        for (int phase = 0; phase < 20; ++phase) {
            Yard yard;
            // The pair is pasted in twice. In Lua select(1, a, b) returns both a and b, and the
            // parentheses around it keep only the first, so the shot gets one collider and not the
            // target's as well.
            yard.build(fmt::format(R"(thing("Shot", {}, 0, floating(91.8, 0), (select(1, {}))),
                                      thing("Target", 10, 0, probe, (select(2, {}))))",
                                   phase * 0.1, pair, pair));
            yard.run(0.3);
            EXPECT_THAT(yard.notes("Target"), ElementsAre("+Shot", "-Shot")) << pair << ", phase " << phase;
        }
}

TEST(Triggers, AShotThatStartsInsideItsTargetHits) {
    Yard yard;
    // The shot never arrives from outside here, so the overlap at the start must itself count as a
    // beginning. In 0.2 s it flies some 18 units, which brings the end as well.
    yard.build(R"(thing("Shot", 0, 0, floating(91.8, 0), area(0.2, 0.2)), thing("Target", 0, 0, probe, box(1, 4)))");
    yard.run(0.2);
    EXPECT_THAT(yard.notes("Target"), ElementsAre("+Shot", "-Shot"));
}

TEST(Triggers, NoticeWhatHasNoDynamicBody) {
    // The van is moved by a body's velocity, by Strider with a body, and by Strider with no body
    // at all. At 110 units a second the 0.6 units of overlap last about 5 ms, so the path between
    // two positions has to count as well.
    for (const char* mover : {R"({ "Body", type = "kinematic", velocity = { 10, 0 } })",
                              R"({ "Body", type = "kinematic" }, { "Strider", speed = { 10, 0 } })",
                              R"({ "Strider", speed = { 10, 0 } })", R"({ "Strider", speed = { 110, 0 } })"}) {
        Yard yard;
        yard.build(
            fmt::format(R"(thing("Van", 0, 0, box(0.5, 1), {}), thing("Mark", 5, 0, area(0.1, 1), probe))", mover));
        yard.run(1);
        EXPECT_THAT(yard.notes("Mark"), ElementsAre("+Van", "-Van")) << mover;
    }
}

TEST(Triggers, ALeapPassesNothingOnItsWay) {
    Yard yard;
    yard.build(R"(thing("Man", 0, 0, floating(0, 0), feet), thing("Zone", 5, 0, area(1, 9), probe))");
    yard.run(0.1);
    // The zone spans 4.5 to 5.5 and lies right between the two places. Unlike the steady move() of
    // a Strider, setPosition puts the man at 10 without touching what lies between.
    yard["Man"].setPosition(Vec2{10, 0});
    yard.run(0.1);
    EXPECT_THAT(yard.notes("Zone"), IsEmpty());
}

TEST(Contacts, TurningRoundNeitherEndsNorBeginsAny) {
    Yard yard;
    // The feet reach from 0 to 1 and the box from 1 to 3, so both overlap the zone, which starts
    // at 0.5. The box sits 0.3 to one side, and so each turn moves it across.
    yard.build(R"(floor, thing("Zone", 0, 2, area(9, 3)),
                  thing("Man", 0, 0, upright, feet, { "BoxCollider", size = { 1, 2 }, offset = { 0.3, 2 } }, probe))");
    for (int turn = 1; turn <= 20; ++turn) {
        yard.frames(3);
        yard["Man"].setScale({turn % 2 ? -1 : 1, 1});
    }
    // Two colliders in the zone still make one beginning, and mirroring them adds no end.
    EXPECT_THAT(yard.notes("Man"), ElementsAre("!+Ground", "+Zone"));
    // Sixty frames give about 49 stays: they are not counted by frames, nor doubled for the two
    // colliders.
    EXPECT_NEAR(yard.get<Probe>("Man").stays, 49, 1);
}

TEST(Contacts, ABlastFindsASleepingBodyAndHidingEndsItSilently) {
    Yard yard;
    yard.build(
        R"(floor, thing("Man", 0, 0, upright, feet, probe), with(thing("Blast", 0, 2, area(3, 3)), "active", false))");
    // Time enough for the man to come to rest on the floor and fall asleep before the blast
    // appears.
    yard.run(3);
    // Hiding leaves no "-Blast", yet it does forget the contact, as the second showing is told as
    // a new beginning.
    for (int blast = 0; blast < 2; ++blast) {
        yard["Blast"].show();
        yard.run(0.1);
        yard["Blast"].hide();
    }
    // Shown and removed with no run in between, the blast leaves no third note.
    yard["Blast"].show();
    yard["Blast"].remove();
    yard.run(0.1);
    EXPECT_THAT(yard.notes("Man"), ElementsAre("!+Ground", "+Blast", "+Blast"));
}

TEST(Contacts, ReachBothSidesSwitchedOffComponentsAndTheBodysObject) {
    Yard yard;
    // The collider belongs to Hitbox and the body to its parent Foe, whose probe is switched off;
    // both are told. The shot hides itself at its first contact, which must keep Second from being
    // told.
    yard.build(R"(thing("Shot", 0, 0, area(1, 1), { "Probe", hides = true }),
                  with(thing("Foe", 0, 0, floating(0, 0), { "Probe", enabled = false }), "children",
                       { thing("Hitbox", 0, 0, box(1, 1), probe) }),
                  thing("Second", 0, 0.9, probe, { "CircleCollider", radius = 0.45, offset = { 0.8, -0.9 } }))");
    // The hitbox now spans -1.2 to -0.2 and overlaps the shot by 0.3. Second's circle has its
    // centre at (0.8, 0) and its left side at 0.35, so it overlaps the shot by 0.15 and would be
    // hit too.
    yard["Foe"].setPosition(Vec2{-0.7f, 0});
    yard.run(0.1);
    EXPECT_THAT(yard.notes("Shot"), ElementsAre("+Hitbox"));
    EXPECT_THAT(yard.notes("Hitbox"), ElementsAre("+Shot"));
    EXPECT_THAT(yard.notes("Foe"), ElementsAre("+Shot"));
    EXPECT_THAT(yard.notes("Second"), IsEmpty()) << "the shot was hidden by its first hit";
}

TEST(Contacts, ABounceIsToldWithItsPoint) {
    Yard yard;
    yard.build(
        R"(floor, thing("Ball", 3, 5, floating(0, -90), { "CircleCollider", radius = 0.2, bounce = 1 }, probe))");
    yard.run(0.3);
    EXPECT_THAT(yard.notes("Ball"), ElementsAre("!+Ground", "!-Ground"));
    const Probe& probe = yard.get<Probe>("Ball");
    // An assertion that stops the test, because the next line reads the first point.
    ASSERT_EQ(probe.points.size(), 1u);
    EXPECT_LT(glm::distance(probe.points[0], Vec2(3, 0)), 0.05f);
    // The normal given to the ball points up, from the ground towards it.
    EXPECT_NEAR(probe.normal.y, 1, 1e-4);
}

TEST(Contacts, AChildsColliderFollowsMirroringScalingAndMoving) {
    Yard yard;
    yard.build(R"(with(thing("Man", 0, 0, floating(0, 0)), "children", { thing("Knife", 2, 0, area(1, 1), probe) }),
                  thing("Left", -2, 0, box(1, 1)), thing("Far", -6, 0, box(1, 1)), thing("High", -6, 3, box(1, 1)))");
    // The knife's place is its local position times the man's scale: 2 * -1 = -2 is at Left, 2 *
    // -3 = -6 at Far, and a local y of 3 lifts it to High. At each change the old contact ends
    // before the new one begins. Switching off just the collider is told as an end, unlike hiding
    // a whole object.
    const std::function<void()> changes[] = {[&] {
                                                 yard["Man"].setScale({-1, 1});
                                             },
                                             [&] {
                                                 yard["Man"].setScale({-3, 1});
                                             },
                                             [&] {
                                                 yard["Knife"].setLocalPosition(Vec2{2, 3});
                                             },
                                             [&] { yard.get<Collider>("Knife").switchOff(); }};
    for (const auto& change : changes) {
        change();
        yard.run(0.1);
    }
    EXPECT_THAT(yard.notes("Knife"), ElementsAre("+Left", "-Left", "+Far", "-Far", "+High", "-High"));
}

TEST(Contacts, LayersAndIgnoringKeepCollidersApart) {
    Yard yard;
    // All four lie on the same spot, so nothing but layers and ignoring can keep them apart.
    yard.build(R"(with(thing("Shot", 0, 0, area(1, 1), probe), "layer", "HeroShot"),
                  with(thing("Hero", 0, 0, box(1, 1)), "layer", "Hero"),
                  with(thing("Foe", 0, 0, box(1, 1)), "layer", "Enemy"),
                  with(thing("Spared", 0, 0, box(1, 1)), "layer", "Enemy"))");
    // Asked of one side only, but it holds for the pair: the shot's own probe does not hear of
    // Spared.
    yard.get<Collider>("Spared").ignore(yard.get<Collider>("Shot"));
    yard.run(0.1);
    EXPECT_THAT(yard.notes("Shot"), ElementsAre("+Foe"));
}

} // namespace
} // namespace cinder
