/*
 * Feeds key, button, axis and window events into the input state and checks what a game would read
 * in that frame and the next. `Input` holds keys, mouse and touches, and `VirtualInputs` holds
 * named buttons and axes that scripts set. Running a frame on the stage ends the current presses
 * and moves the eased axes on.
 */
#include "engine/input/input.hpp"
#include "engine/input/virtual_inputs.hpp"
#include "engine/input/window_events.hpp"
#include "engine/render/screen.hpp"
#include "support/stage.hpp"

#include <SDL_events.h>

namespace cinder {
namespace {

struct InputTest : testing::Test {
    Stage stage;
    Input& input = stage.world.get<Input>();
    VirtualInputs& inputs = stage.world.get<VirtualInputs>();

    void send(const SDL_Event& event) { feed(input, event, Screen{}); }
    void sendKey(SDL_Scancode code) { send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}}); }
};

TEST_F(InputTest, AShortPressIsSeenInExactlyOneFrame) {
    stage.hands.press(Key::space);
    inputs.setButton("Jump", true);
    inputs.setButton("Jump", false);
    // Adds up four yes-or-no answers, so 4 means that all of them see the press and 0 that none
    // does.
    const auto seen = [&] {
        return input.pressed(Key::space) + input.held(Input::Action::jump) + inputs.pressed("Jump") +
               inputs.held("Jump");
    };
    EXPECT_EQ(seen(), 4);
    stage.frames(1);
    EXPECT_EQ(seen(), 0);
}

TEST_F(InputTest, ARepeatIsNoNewPress) {
    input.keyDown(Key::e);
    stage.frames(1);
    // A second key-down with no key-up between is what the window sends while a key is held.
    input.keyDown(Key::e);
    EXPECT_TRUE(input.held(Key::e));
    EXPECT_FALSE(input.pressed(Key::e));
}

TEST_F(InputTest, SeveralFeedersShareAName) {
    // Only their addresses matter, as the identity of each feeder, so two separate variables are
    // needed.
    const int one = 0, other = 0;
    for (const int* feeder : {&one, &other}) {
        inputs.setButton("Fire", true, feeder);
        inputs.setAxis("Run", 0.75f, feeder);
    }
    // The feeders' values are added and then limited: 0.75 + 0.75 gives 1. After the change below
    // the sum is -0.25 + 0.75 = 0.5.
    EXPECT_EQ(inputs.axis("Run"), 1);
    inputs.setButton("Fire", false, &one);
    inputs.setAxis("Run", -0.25f, &one);
    stage.frames(1);
    // The other feeder hasn't let go yet.
    EXPECT_TRUE(inputs.held("Fire"));
    EXPECT_EQ(inputs.axis("Run"), 0.5f);
    EXPECT_EQ(inputs.axis("Unknown"), 0);
}

TEST_F(InputTest, TheKeyboardsAxisEasesInAndTurnsAtOnce) {
    input.keyDown(Key::d);
    stage.frames(10);
    EXPECT_EQ(input.rawAxis(Input::Axis::horizontal), 1);
    EXPECT_NEAR(input.axis(Input::Axis::horizontal), 0.5f, 0.01f);
    input.keyUp(Key::d);
    input.keyDown(Key::left);
    stage.frames(1);
    // The axis stood near 0.5 and climbs by about 0.05 a frame, so it can be negative after one
    // frame only if turning drops the old value at once.
    EXPECT_LT(input.axis(Input::Axis::horizontal), 0);
}

TEST_F(InputTest, TheWindowsKeysHaveTheirNames) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_W, Key::w},          {SDL_SCANCODE_1, Key::digit1},       {SDL_SCANCODE_LSHIFT, Key::leftShift},
        {SDL_SCANCODE_RETURN, Key::enter}, {SDL_SCANCODE_AC_BACK, Key::escape}, {SDL_SCANCODE_UP, Key::up},
    };
    for (const auto& [code, key] : cases) {
        sendKey(code);
        EXPECT_TRUE(input.pressed(key)) << code;
    }
}

TEST_F(InputTest, AFingerIsOneTouchAndLosingTheFocusLetsGo) {
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.75f}});
    // SDL also reports a finger as a mouse press, marked with this id. It must count neither as a
    // second touch nor as use of the mouse.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    sendKey(SDL_SCANCODE_A);
    ASSERT_EQ(input.touches().size(), 1u);
    // SDL gives a finger's place as fractions from the top left. On a 1280 by 720 screen, with y
    // counted from the bottom, that is 0.25 * 1280 and (1 - 0.75) * 720.
    EXPECT_EQ(input.pointer(), Vec2(320, 180));
    EXPECT_FALSE(input.mouseInUse());

    // A window without focus gets no key-up events, so whatever is held must be let go here or it
    // would stay down.
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_FALSE(input.held(Key::a));
}

} // namespace
} // namespace cinder
