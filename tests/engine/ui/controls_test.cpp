/*
 * Drives an on-screen pad, button and stick with fingers, keys and the mouse, and reads the result
 * from the virtual inputs. Several sources can feed one input, so the tests check that each adds
 * its part and lets go of it. The fixture builds the same screen and a small scene with a camera
 * and a player for each test.
 */
#include "engine/input/virtual_inputs.hpp"
#include "engine/ui/button.hpp"
#include "screen_test.hpp"

namespace cinder {
namespace {

struct ControlsTest : ScreenTest {
    VirtualInputs& inputs = stage.world.get<VirtualInputs>();

    ControlsTest() {
        show(
            R"(
            widget("Pad", -500, -250, 200, 200, { "DPad", horizontal = "Run", vertical = "Climb", left = "A", right = "D" }),
            widget("Jump", 200, -250, 90, 90, { "InputButton", input = "Jump", keys = "Space" }, { "Button" }),
            holding(widget("Aim", 500, -250, 160, 160, { "Stick", thumb = ref "Thumb", radius = 50, horizontal = "AimX",
                                                         input = "Fire", mouseAround = "Player" }),
                    widget("Thumb", 0, 0, 60, 60)))",
            R"({ tag = "MainCamera", components = { { "Camera" } } }, { name = "Hero", tag = "Player", position = { -5, 0 } })");
    }

    Vec2 thumb() { return stage["Thumb"].localPosition(); }
};

TEST_F(ControlsTest, ThreeFingersWorkThreeControls) {
    stage.push("Pad", {-0.8f, 0.1f});
    stage.hold("Jump");
    stage.push("Aim", {3, 0});
    // The pad gives whole steps: -0.8 becomes -1, and 0.1 is too little to count.
    EXPECT_EQ(inputs.axis("Run"), -1);
    EXPECT_EQ(inputs.axis("Climb"), 0);
    EXPECT_TRUE(inputs.held("Jump") && inputs.held("Fire"));
    // The push goes far past the edge, but the thumb stops at the stick's radius.
    EXPECT_EQ(thumb(), Vec2(50, 0));

    stage.release("Aim");
    EXPECT_EQ(thumb(), Vec2(0));
    EXPECT_FALSE(inputs.held("Fire"));
    EXPECT_TRUE(inputs.held("Jump"));
}

TEST_F(ControlsTest, AControlLetsGoWhenItIsHiddenUnusableOrRemoved) {
    input.keyDown(Key::d);
    input.keyDown(Key::space);
    stage.hold("Jump");
    stage.push("Aim", {1, 0});
    // One each from the D key on the pad, the stick pushed fully right, and Jump, which key and
    // finger hold together.
    ASSERT_EQ(inputs.axis("Run") + inputs.axis("AimX") + inputs.held("Jump"), 3);

    stage["Pad"].hide();
    stage.get<Button>("Jump").interactable = false;
    stage["Aim"].remove();
    // Fingers and keys stay down here, so it is the controls that must let go.
    stage.frames(1);
    EXPECT_EQ(inputs.axis("Run") + inputs.axis("AimX") + inputs.held("Jump") + inputs.held("Fire"), 0);

    stage["Pad"].show();
    stage.frames(1);
    EXPECT_EQ(inputs.axis("Run"), 1) << "the key is still down";
    stage.world.pauseApp(true);
    stage.frames(1);
    EXPECT_EQ(inputs.axis("Run"), 0);
}

TEST_F(ControlsTest, EveryShortTapOrKeyStrokeIsOnePress) {
    struct Counter : System {
        explicit Counter(World& world) : inputs(world.get<VirtualInputs>()) {}
        // Adds at most one per frame, so quick strokes are counted apart only if each gets a frame
        // of its own.
        void animate(float) override { presses += inputs.pressed("Jump"); }
        VirtualInputs& inputs;
        int presses = 0;
    };
    // Asking for the counter brings it into the world, so this has to come before the first tap.
    const Counter& counter = stage.world.get<Counter>();
    stage.tap("Jump");
    stage.tap("Jump");
    stage.press(Key::space);
    stage.press(Key::space);
    // This key is not let go, and must still count once over the five frames.
    input.keyDown(Key::space);
    stage.frames(5);
    EXPECT_EQ(counter.presses, 5);
}

TEST_F(ControlsTest, TheMouseAimsOnceItIsSeenAndAClickFiresUnlessAWidgetTakesIt) {
    EXPECT_EQ(thumb(), Vec2(0));
    // Straight above the player, whom the stick takes as its centre, so the thumb goes fully up.
    input.moveMouse(at("Hero") + Vec2{0, 200});
    stage.frames(1);
    EXPECT_EQ(thumb(), Vec2(0, 50));
    EXPECT_FALSE(inputs.held("Fire"));
    input.keyDown(Key::mouseLeft);
    stage.frames(1);
    EXPECT_TRUE(inputs.held("Fire"));

    input.keyUp(Key::mouseLeft);
    input.moveMouse(at("Jump"));
    input.keyDown(Key::mouseLeft);
    stage.frames(1);
    // The button under the mouse takes the click, so the stick does not fire with it.
    EXPECT_TRUE(inputs.held("Jump"));
    EXPECT_FALSE(inputs.held("Fire"));

    stage.tap("Pad");
    EXPECT_EQ(thumb(), Vec2(0)) << "a finger puts the mouse away";
}

} // namespace
} // namespace cinder
