/*
 * Follows objects through waking, showing, hiding, copying and removal, mostly by comparing the
 * diary with the exact order of hooks. Removal is put off to the end of a frame, so a test must
 * run one before it looks for the effect. Other tests check poses under mirrored and changed
 * parents, and hooks that act on the world while it is being changed.
 */
#include "probe.hpp"

namespace cinder {
namespace {

using Objects = ProbeTest;

TEST_F(Objects, HooksFollowShowingSwitchingAndRemoval) {
    stage.load(R"({ name = "A", tag = "Player", components = { { "Probe" } },
        children = { { name = "B", components = { { "Probe", enabled = false } } } } })");
    // B wakes although its component is switched off, but is not enabled. Both wake before either
    // is enabled.
    EXPECT_EQ(diary.take(), "A.wake B.wake A.enable ");
    stage.run(1.01);
    EXPECT_EQ(diary.take(), "A.start ");
    Probe& a = stage.get<Probe>("A");
    // 61 frames fit 60 a second: 1.01 seconds are 60.6 frames, run to the next whole one. Physics
    // steps are counted on their own.
    EXPECT_EQ(a.frames, 61);
    EXPECT_EQ(a.steps, 50);

    stage["A"].hide();
    // Switching on below a hidden parent calls no hook yet; the enable comes when A is shown.
    stage.get<Probe>("B").switchOn();
    stage.frames(5);
    EXPECT_EQ(diary.take(), "A.disable ");
    EXPECT_EQ(a.frames, 61);
    EXPECT_EQ(stage.world.findTagged("Player"), nullptr);

    stage["A"].show();
    stage.frames(1);
    // A has started before and does not start again, while B starts for the first time.
    EXPECT_EQ(diary.take(), "A.enable B.enable B.start ");
    EXPECT_EQ(stage.world.findTagged("Player"), &a.object());

    stage["A"].remove();
    // B already goes with its parent. Removing it as well must not call its hooks twice.
    stage["B"].remove();
    EXPECT_TRUE(stage.has("B"));
    stage.frames(1);
    EXPECT_EQ(diary.take(), "A.disable B.disable A.destroy B.destroy ");
    EXPECT_EQ(stage.world.findTagged("Player"), nullptr);
}

TEST_F(Objects, WhatAWakingComponentHidesNeverWakes) {
    stage.load(R"({ name = "A", components = { { "Probe", onWake = {
        { hide = ref "B" }, { hide = ref "A" }, { call = "Note", with = "goes on" } } } } },
        { name = "B", components = { { "Probe" } } })");
    stage.frames(1);
    // The handler runs to its end although it hides its own object. A is not enabled, as it is
    // hidden by then.
    EXPECT_EQ(diary.take(), "A.wake A.goes on ");
}

TEST_F(Objects, ARemovedReferenceEndsTheHandlerAndIsLoggedOnce) {
    stage.load(R"({ name = "A", components = { { "Needy", target = ref "B" }, { "Probe", model = { name = "New" } } } },
        { name = "B" })");
    stage["B"].remove();
    stage.frames(1);
    stage.world.copy(stage.get<Probe>("A").model); // Takes over the removed object's counter.
    stage.frames(9);
    // B is still there during the first frame, so that one is counted. In later frames the access
    // to the target ends the handler before the count, while the Probe beside it goes on to 10.
    EXPECT_EQ(stage.get<Needy>("A").finishedFrames, 1);
    EXPECT_EQ(stage.get<Probe>("A").frames, 10);
    EXPECT_THAT(stage.takeErrors(), testing::ElementsAre(testing::StartsWith("A: Needy: ")));
}

TEST_F(Objects, PosesSurviveMirroringAndNewParents) {
    stage.load(R"({ name = "Hero", position = { 10, 0 }, scale = { -2, 2 }, children = {
        { name = "Arm", position = { 1, 1 }, rotation = 30, children = { { name = "Muzzle", position = { 1, 0 } } } } } },
        { name = "Lift", position = { 0.1, 7.3 }, rotation = 17, scale = 3 })");
    Object& muzzle = stage["Muzzle"];
    // Arm is at 10 - 2 * 1 = 8 and 2 * 1 = 2. Muzzle lies one unit along 30 degrees from there,
    // which the scale of -2, 2 doubles and mirrors to 150.
    const Vec2 expected = Vec2{8, 2} + 2.0f * direction(150);
    EXPECT_LT(glm::distance(muzzle.position(), expected), 1e-5f);
    EXPECT_FLOAT_EQ(muzzle.rotation(), -30);

    // Changing the parent keeps the place in the world, whatever the new parent's rotation and
    // scale.
    stage["Hero"].setParent(&stage["Lift"]);
    EXPECT_LT(glm::distance(muzzle.position(), expected), 1e-4f);
    stage["Lift"].move({5, 0});
    EXPECT_LT(glm::distance(muzzle.position(), expected + Vec2{5, 0}), 1e-4f);

    const Vec3 point{1234.567f, -0.1f, 3};
    muzzle.setPosition(point);
    // Compared exactly, unlike the places above: a position that was set must read back without
    // rounding.
    EXPECT_EQ(muzzle.position3(), point);
}

TEST_F(Objects, ACopyThatCannotBePreparedIsNotLeftBehind) {
    stage.load(R"({ name = "A", components = { { "Probe", model = { name = "Copy" } } } })");
    EXPECT_THROW(stage.world.copy(stage.get<Probe>("A").model, {}, [](Object& copy) { copy.get<Probe>(); }),
                 MissingReference);
    stage.frames(1);
    EXPECT_FALSE(stage.has("Copy"));
}

/// Runs what the test gives it whenever it stops being live.
struct Parting : Component {
    void disable() override { lastWish(); }

    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void()> lastWish = [] {};
};

TEST(Removal, AHookCannotShowTheObjectAgain) {
    Stage stage{[](Kinds& kinds) { kinds.add<Parting>("Parting"); }};
    stage.load(R"({ name = "A", tag = "AI", components = { { "Parting" } } })");
    Object& object = stage["A"];
    object.get<Parting>().lastWish = [&] { object.show(); };
    object.remove();
    stage.frames(1);
    EXPECT_TRUE(stage.world.allTagged("AI").empty());
}

TEST(Removal, WhatIsCopiedAsTheWorldEndsGetsItsLastHooksToo) {
    // Declared outside the block because it is written while the stage is being destroyed.
    bool disabled = false;
    {
        Stage stage{[](Kinds& kinds) {
            kinds.add<Parting>("Parting");
            kinds.add<Probe>("Probe");
        }};
        stage.load(R"({ name = "A", components = { { "Parting" },
            { "Probe", model = { components = { { "Parting" } } } } } })");
        // The model is captured by value, so the hook need not reach for the Probe while the world
        // is ending.
        stage.get<Parting>("A").lastWish = [&world = stage.world, &disabled, model = stage.get<Probe>("A").model] {
            world.copy(model).get<Parting>().lastWish = [&disabled] { disabled = true; };
        };
    }
    EXPECT_TRUE(disabled);
}

TEST_F(Objects, AShownObjectMakesItsCallsEachTime) {
    stage.load(R"({ name = "A", components = { { "WhenShown", delay = 0.5, calls = { { hide = ref "A" } } } } })");
    stage.run(1);
    stage["A"].show();
    stage.run(1);
    // Hidden at 0.5, shown again at about 1 and hidden half a second later. The tolerance leaves
    // room for whole frames.
    EXPECT_THAT(stage.timesOf("hidden", "A"), testing::Pointwise(testing::DoubleNear(0.04), {0.5, 1.5}));
}

} // namespace
} // namespace cinder
