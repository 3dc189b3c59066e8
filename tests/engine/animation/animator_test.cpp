/*
 * Runs an animator on a small scripted figure and checks the pose, states, events and parameters
 * it leaves after a given time. The fixture's controller has a lower layer that walks and an upper
 * one that throws, and both read the same parameters. Parameters set between frames are acted on
 * in the next frame, so the tests set them, let frames pass and then look. The `Clips` tests use
 * an animator with a single clip and no controller, and end with the messages for bad content.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/graphic.hpp"
#include "support/stage.hpp"

namespace cinder {
namespace {

using testing::HasSubstr;

class Animation : public testing::Test {
protected:
    Animation() {
        // Tail is marked optional because Man has no such child; a track for a missing child is
        // otherwise a content error, as the last test shows. The transitions to dead and limp name
        // no `from`, so the trigger can take them straight from the starting states. Dust is shown
        // and hidden again by the same event, which leaves one "shown" entry in the trace for each
        // step.
        stage.loadLua(R"(
            local function held(value) return { { 0, value } } end
            local run = { length = 1, loop = true, events = { { 0, "step" }, { 0.5, "step" } }, tracks = {
              Leg = { rotation = { { 0, 0 }, { 1, 60, "linear" } }, x = held(2), scale = held(2) },
              Arm = { y = held(1) },
              Tail = { optional = true, x = held(1) },
            } }
            local throw = { length = 0.5, events = { { 0.5, "thrown" } }, tracks = {
              Arm = { y = held(5) }, Bomb = { shown = { { 0, true }, { 0.25, false } } } } }
            local controller = {
              parameters = { Speed = "float", Pace = "float", Gran = "bool", Die = "trigger" },
              layers = {
                { start = "idle",
                  states = { idle = {}, run = { clip = run, speedBy = "Pace" }, dead = {} },
                  transitions = {
                    { to = "dead", when = { "Die" } },
                    { from = "idle", to = "run", when = { { "Speed", ">", 0.1 } } },
                    { from = { "run" }, to = "idle", when = { { "Speed", "<", 0.1 } }, blend = 0.5 } } },
                { start = "free",
                  states = { free = {}, throw = { clip = throw }, limp = {} },
                  transitions = {
                    { to = "limp", when = { "Die" } },
                    { from = "free", to = "throw", when = { "Gran" } },
                    { from = "throw", to = "free", when = { "not Gran" }, atEnd = true } } },
              },
            }
            local events = { step = { { show = ref "Dust" }, { hide = ref "Dust" } }, thrown = { { show = ref "Bang" } } }
            return { objects = { { name = "Man",
              components = { { "Animator", controller = controller, events = events } },
              children = {
                { name = "Leg", position = { 1, 1 }, rotation = 10, scale = 3 }, { name = "Arm" },
                { name = "Bomb", active = false }, { name = "Dust", active = false }, { name = "Bang", active = false },
              } } } })");
    }

    Animator& animator() { return stage.get<Animator>("Man"); }

    // Speed 1 is above the 0.1 limit, so the single frame here takes the lower layer from idle to
    // run. Pace sets the rate of the run clip through `speedBy`; with 0 the clip stays at its
    // first keys.
    void startRunning(float pace = 1) {
        animator().setFloat("Speed", 1);
        animator().setFloat("Pace", pace);
        stage.frames(1);
    }

    Stage stage;
};

TEST_F(Animation, AClipAddsToThePlacedPoseAndLeavesTheRestToScripts) {
    startRunning();
    stage["Arm"].setLocalRotation(77);
    stage.run(1.5);
    // After 1.5 s the looped clip is half way through its second lap, so its rotation is 30, added
    // to the placed 10. Position adds as well, 1 + 2 = 3, while scale multiplies, 3 * 2 = 6. Arm's
    // rotation has no track, so the 77 set by hand must survive.
    EXPECT_NEAR(stage["Leg"].localRotation(), 40, 0.01);
    EXPECT_EQ(Vec2{stage["Leg"].localPosition()}, Vec2(3, 1));
    EXPECT_EQ(stage["Leg"].scale(), Vec2(6));
    EXPECT_EQ(stage["Arm"].localRotation(), 77);
}

TEST_F(Animation, EventsComeOnceALapAtTheClipsSpeed) {
    startRunning(2);
    animator().setSpeed(0.25f);
    stage.run(3.5);
    // Pace 2 times speed 0.25 plays the clip at half rate, so 3.5 s covers 1.75 laps. The steps at
    // 0 and 0.5 of the first lap and again of the second make four.
    EXPECT_EQ(stage.timesOf("shown", "Dust").size(), 4u);
}

TEST_F(Animation, ACrossFadeEasesBackToThePlacedPose) {
    startRunning(0);
    animator().setFloat("Speed", 0);
    // The blend lasts 0.5 s, or 30 frames. The first of these 16 starts it and the other 15 bring
    // it half way, so the clip's 2 has shrunk to 1 on top of the placed 1.
    stage.frames(16);
    EXPECT_NEAR(stage["Leg"].localPosition().x, 2, 0.01);
    stage.run(0.3);
    EXPECT_EQ(stage["Leg"].localPosition().x, 1);
}

TEST_F(Animation, ABoolOfOneFramePlaysTheUpperLayerOverTheLower) {
    startRunning();
    animator().setBool("Gran", true);
    stage.frames(1);
    // Gran is already false when the throw has barely begun, but the way back to free is marked
    // `atEnd`, so the clip still plays its full 0.5 s.
    animator().setBool("Gran", false);
    stage.run(0.2);
    EXPECT_EQ(stage["Arm"].localPosition().y, 5);
    EXPECT_EQ(stage["Leg"].localPosition().x, 3);
    EXPECT_TRUE(stage["Bomb"].shown());
    // Now 0.6 s have passed and the throw is over. Free has no clip, so Arm falls back to the
    // lower layer's 1, and the event placed exactly at the clip's end must still have fired.
    stage.run(0.4);
    EXPECT_EQ(stage["Arm"].localPosition().y, 1);
    EXPECT_FALSE(stage["Bomb"].shown());
    EXPECT_TRUE(stage["Bang"].shown());
}

TEST_F(Animation, ABoolIsSeenIfItOutlastsItsFrameAndOnlyThen) {
    animator().setBool("Gran", true);
    // Set and cleared with no frame between, the bool must leave no mark.
    animator().setBool("Gran", false);
    stage.frames(1);
    EXPECT_EQ(animator().state(1), "free");

    animator().setBool("Gran", true);
    // This time Gran is true across a frame, though the animator is off during it. That is enough
    // for the throw to start later, even with Gran cleared again before the animator's next frame.
    animator().switchOff();
    stage.frames(1);
    animator().switchOn();
    animator().setBool("Gran", false);
    stage.frames(1);
    EXPECT_EQ(animator().state(1), "throw");
}

TEST_F(Animation, ATriggerMovesEveryLayerAndIsUsedUp) {
    animator().setTrigger("Die");
    // A name the controller doesn't declare must not upset the frame or the trigger set before it.
    animator().setTrigger("Unknown");
    stage.frames(1);
    EXPECT_EQ(animator().state(0), "dead");
    EXPECT_EQ(animator().state(1), "limp");
    // The trigger is cleared after both layers have used it; clearing it at the first transition
    // would leave the upper layer in free.
    EXPECT_FALSE(animator().getBool("Die"));
    EXPECT_EQ(stage.timesOf("parameter", "Man", "Die").size(), 1u);
}

TEST_F(Animation, SwitchingOffHoldsAndHidingResets) {
    startRunning();
    stage.run(0.5);
    animator().switchOff();
    stage.run(0.2);
    EXPECT_NEAR(stage["Leg"].localRotation(), 40, 0.01);

    stage["Man"].hide();
    // Set while the figure is hidden, so after the reset, and therefore kept. Speed was set before
    // hiding and is forgotten; had it stayed at 1, the lower layer would go to run again instead
    // of resting in idle.
    animator().setBool("Gran", true);
    stage["Man"].show();
    animator().switchOn();
    stage.frames(1);
    EXPECT_EQ(animator().state(0), "idle");
    EXPECT_EQ(animator().state(1), "throw");
    EXPECT_EQ(stage["Leg"].localRotation(), 10);
}

// Adds nothing to `Graphic`, so that the tint can be tested on a component with no picture of its
// own.
class Lamp : public Graphic {};

TEST(Clips, TintAPictureInRealTimeFromWhenTheyAreSwitchedOn) {
    Stage stage{[](Kinds& kinds) { kinds.add<Lamp>("Lamp"); }};
    stage.load(R"({ name = "Lamp", components = { { "Lamp" }, { "Animator", enabled = false, realTime = true, clip = {
        tracks = { ["."] = { alpha = { { 0, 0 }, { 1, 1 } }, colour = { { 0, "#ff0000" }, { 1, "#0000ff" } } } } } } } })");
    // Game time stands still from here on, so whatever moves is driven by real time.
    stage.world.clock.scale = 0;
    stage.run(1);
    const Colour& colour = stage.get<Lamp>("Lamp").colour;
    // The animator is still off, so a whole second leaves the colour at its default. Had the
    // clip's time run meanwhile, it would be over by the check below instead of half way from red
    // to blue.
    EXPECT_EQ(colour, Colour{});
    stage.get<Animator>("Lamp").switchOn();
    stage.run(0.5);
    EXPECT_THAT((std::array{colour.r, colour.g, colour.b, colour.a}),
                testing::Pointwise(testing::FloatNear(0.01f), {0.5f, 0.0f, 0.5f, 0.5f}));
}

TEST(Clips, FlipPicturesAndFadeAGroupRatherThanItsPicture) {
    Stage stage;
    stage.load(R"({ name = "Fire", components = { { "Group" }, { "Sprite", picture = "effects/particles/dot" },
        { "Animator", clip = { length = 1, loop = true, tracks = { ["."] = { alpha = { { 0, 0.5 } },
          picture = { { 0, "effects/particles/glow" }, { 0.5, "effects/particles/puff" } } } } } } } })");
    const Graphic& sprite = stage.get<Graphic>("Fire");
    // At 0.6 s the second picture, due at 0.5, is up. After 0.8 s more the clip is 0.4 into its
    // second lap and back at the first.
    stage.run(0.6);
    EXPECT_EQ(sprite.picture.name(), "effects/particles/puff");
    stage.run(0.8);
    EXPECT_EQ(sprite.picture.name(), "effects/particles/glow");
    EXPECT_EQ(stage.get<Group>("Fire").alpha, 0.5f);
    // With a `Group` on the same object the alpha track goes to the group; applying it to the
    // sprite too would fade the picture twice.
    EXPECT_EQ(sprite.colour.a, 1);
}

TEST(Clips, MistakesAreContentErrors) {
    // Pairs the fields of an animator with a part of the message they must cause. The first has
    // neither clip nor controller.
    const std::pair<const char*, const char*> cases[] = {
        {"speed = 1", "either a controller or a clip"},
        {"clip = { tracks = { Leg = { x = { { 0, 1 } } } } }", "'Leg', which is not below it"},
        {R"(clip = { tracks = { ["."] = { z = { { 0, 1 } } } } })", "no property 'z'"},
        {R"(clip = { tracks = { ["."] = { x = { { 1, 1 }, { 0, 0 } } } } })", "in order of time"},
        {R"(clip = { tracks = { ["."] = { alpha = { { 0, 1 } } } } })", "has no picture"},
        {"clip = { loop = true }", "length"},
        {"clip = { length = 1 }, events = { bang = {} }", "no clip has the event 'bang'"},
        {R"(controller = { layers = { { start = "b", states = { a = {} } } } })", "no state 'b'"},
        {R"(controller = { layers = { { start = "a", states = { a = {} },
                                        transitions = { { to = "a", when = { "go" } } } } } })",
         "parameter 'go'"}};
    Stage stage;
    for (const auto& [fields, message] : cases)
        EXPECT_THAT(stage.loadError(fmt::format(R"({{ components = {{ {{ "Animator", {} }} }} }})", fields)),
                    HasSubstr(message));
}

} // namespace
} // namespace cinder
