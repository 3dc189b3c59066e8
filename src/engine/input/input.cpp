/*
 * Keeps what fingers, mouse and keys are doing, so that the game can ask for it and widgets can go
 * through it in order. The feeding methods change the state and append an event at once.
 * `beginFrame` then moves the smoothed axes on, and `endFrame` drops what belongs to one frame
 * only. Keys and touches stay down until they are let go or the focus is lost.
 */
#include "engine/input/input.hpp"

#include <algorithm>

namespace cinder {
namespace {

constexpr float axisSpeed = 3;

const Keys& keysOf(Input::Action action) {
    static const Keys keys[] = {
        {{Key::space}},
        {{Key::leftCtrl, Key::mouseLeft}},
        {{Key::leftAlt, Key::mouseRight}},
        {{Key::leftShift, Key::mouseMiddle}},
    };
    // The rows above must stay in the order of `Input::Action`, whose value is the index.
    return keys[static_cast<std::size_t>(action)];
}

} // namespace

// The left button answers to the claim alone, so it still works while a text field has the focus.
bool Input::withheld(Key key) const {
    if (key == Key::mouseLeft)
        return clickClaimed;
    return typing && key != Key::enter;
}

bool Input::held(const Keys& keys) const {
    return std::ranges::any_of(keys.any, [&](Key key) { return held(key); });
}

bool Input::pressed(const Keys& keys) const {
    return std::ranges::any_of(keys.any, [&](Key key) { return pressed(key); });
}

bool Input::held(Action action) const {
    // The mouse is left out because its button is among the keys of `fire1` already; counted here
    // as a touch, a click that a widget has claimed would fire all the same. `fingerCameDown`
    // keeps a tap that ended before the frame began.
    const bool finger = fingerCameDown || (pointerHeld() && !mouseInUse_);
    return held(keysOf(action)) || (action == Action::fire1 && finger);
}

bool Input::pressed(Action action) const {
    return pressed(keysOf(action)) || (action == Action::fire1 && fingerCameDown);
}

float Input::rawAxis(Axis axis) const {
    // Opposite keys cancel out: D with the left arrow gives 1 - 1 = 0, while D with the right
    // arrow is still 1.
    const auto either = [&](Key letter, Key arrow) { return held(letter) || held(arrow) ? 1.0f : 0.0f; };
    return axis == Axis::horizontal ? either(Key::d, Key::right) - either(Key::a, Key::left)
                                    : either(Key::w, Key::up) - either(Key::s, Key::down);
}

void Input::touchDown(TouchId id, Vec2 position) {
    // Ends a touch that still has this id, so an id is listed at most once and its events stay
    // paired.
    touchUp(id);
    touches_.push_back({id, position});
    events_.push_back({Event::Type::touchDown, touches_.back()});
    pointer_ = position;
    mouseInUse_ = id == mouse;
    fingerCameDown |= id != mouse;
}

void Input::touchMove(TouchId id, Vec2 position) {
    const auto touch = std::ranges::find(touches_, id, &Touch::id);
    // An id that is not down is ignored, which lets `moveMouse` call this whether or not the
    // button is down.
    if (touch == touches_.end())
        return;
    touch->position = pointer_ = position;
    events_.push_back({Event::Type::touchMove, *touch});
}

void Input::touchUp(TouchId id) {
    const auto touch = std::ranges::find(touches_, id, &Touch::id);
    if (touch == touches_.end())
        return;
    // Copies the touch into the event before the erasure makes the iterator invalid.
    events_.push_back({Event::Type::touchUp, *touch});
    touches_.erase(touch);
}

void Input::moveMouse(Vec2 position) {
    pointer_ = position;
    mouseInUse_ = true;
    touchMove(mouse, position);
}

void Input::keyDown(Key key) {
    // Repeats are reported as events too, but stop at the check below, so they never count as new
    // presses.
    events_.push_back({.type = Event::Type::key, .key = key});
    if (down[index(key)])
        return;
    down.set(index(key));
    presses.set(index(key));
    if (key == Key::mouseLeft) {
        // A claim lasts for one click, so a new one starts unclaimed.
        clickClaimed = false;
        touchDown(mouse, pointer_);
    }
}

// Leaves `presses` alone: a key that went down and up between two frames still reads as held until
// `endFrame`.
void Input::keyUp(Key key) {
    down.reset(index(key));
    if (key == Key::mouseLeft)
        touchUp(mouse);
}

void Input::type(std::string text) {
    events_.push_back({.type = Event::Type::text, .text = std::move(text)});
}

void Input::turnWheel(float notches) {
    events_.push_back({.type = Event::Type::wheel, .touch = {mouse, pointer_}, .notches = notches});
}

void Input::loseFocus() {
    down.reset();
    presses.reset();
    // No `touchUp` events are sent for these; `focusLost` stands for them all.
    touches_.clear();
    smoothed = {};
    events_.push_back({Event::Type::focusLost});
}

void Input::beginFrame() {
    for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
        float& value = smoothed[static_cast<std::size_t>(axis)];
        // From -0.5 with a target of 1 the product is negative, so the value starts again at 0.
        // With a target of 0 the product is 0, and the value glides back from where it is.
        const float target = rawAxis(axis);
        // A change of direction starts from the middle.
        value = moveTowards(value * target < 0 ? 0 : value, target, axisSpeed * world.clock.realDt);
    }
}

void Input::endFrame() {
    presses.reset();
    events_.clear();
    fingerCameDown = false;
}

void Input::appPaused(bool paused) {
    if (paused)
        loseFocus();
}

} // namespace cinder
