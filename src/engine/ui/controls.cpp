/*
 * Turns fingers, keys and the mouse into virtual buttons and axes. Touch callbacks and followKeys
 * both end in InputButton::feed, Pad::deflect or Stick::push, which write to VirtualInputs with
 * the control itself as the source. A finger on a stick or d-pad outranks the keys, while an
 * InputButton counts both together. Buttons and axes are written only when their state changes,
 * except for a stick's button, which is written at every push.
 */
#include "engine/ui/controls.hpp"

#include "engine/input/input.hpp"
#include "engine/input/virtual_inputs.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect.hpp"

namespace cinder {
namespace {

/// Shares of the reach within which a resting finger does nothing.
constexpr float stickDeadZone = 0.15f, padDeadZone = 0.2f;

// Judges each axis by itself, so diagonals are possible: (0.7, 0.1) gives (1, 0) and (0.5, -0.5)
// gives (1, -1). A share of exactly 0.2 already counts.
Vec2 snapped(Vec2 to) {
    const auto step = [](float share) { return std::abs(share) < padDeadZone ? 0 : glm::sign(share); };
    return {step(to.x), step(to.y)};
}

} // namespace

void InputButton::describe(Kind<InputButton>& kind) {
    kind.field("input", &InputButton::input).field("keys", &InputButton::keys);
    kind.field("axis", &InputButton::axis).field("value", &InputButton::value);
}

bool InputButton::usable() const {
    const Button* button = object().find<Button>();
    return !button || button->interactable;
}

bool InputButton::wantsKeys(const Input& desk) const {
    return desk.held(keys);
}

void InputButton::followKeys(const Input& desk, bool working) {
    // Down again in the frame after a short tap: that is a press of its own.
    if (keyDown && desk.pressed(keys)) {
        // Letting go first makes feed() report an up before the next down. If a finger also holds
        // the button, it stays down throughout and nothing is reported.
        keyDown = false;
        feed();
    }
    keyDown = working;
    feed();
}

// Finger and keys make one state: lifting the finger while a key is still down changes nothing.
// Both callers must update their part before they call this.
void InputButton::feed() {
    if (down == (touched() || keyDown))
        return;
    down = !down;
    VirtualInputs& inputs = world().get<VirtualInputs>();
    inputs.setButton(input, down, this);
    inputs.setAxis(axis, down ? value : 0, this);
}

void Pad::describe(Kind<Pad>& kind) {
    kind.field("horizontal", &Pad::horizontal).field("vertical", &Pad::vertical);
    kind.field("left", &Pad::left).field("right", &Pad::right).field("up", &Pad::up).field("down", &Pad::down);
}

bool Pad::wantsKeys(const Input& desk) const {
    return keyDirection(desk) != Vec2{0};
}

Vec2 Pad::fromMiddle(Vec2 point) const {
    return (point - Rect::of(object()).centre()) / reach();
}

Vec2 Pad::keyDirection(const Input& desk) const {
    // Opposite keys cancel out, as 1 - 1 is 0.
    return {desk.held(right) - desk.held(left), desk.held(up) - desk.held(down)};
}

void Pad::deflect(Vec2 to) {
    if (std::exchange(deflection_, to) == to)
        return;
    VirtualInputs& inputs = world().get<VirtualInputs>();
    inputs.setAxis(horizontal, to.x, this);
    inputs.setAxis(vertical, to.y, this);
}

void Stick::describe(Kind<Stick>& kind) {
    kind.inherit<Pad>().field("thumb", &Stick::thumb).field("radius", &Stick::radius).field("snap", &Stick::snap);
    kind.field("input", &Stick::input).field("keys", &Stick::keys).field("mouseAround", &Stick::mouseAround);
}

void Stick::loaded() {
    Pad::loaded();
    // fromMiddle() divides by the radius.
    if (radius <= 0)
        throw ContentError{"radius: it must be above 0"};
    rest = thumb->localPosition();
}

void Stick::touchMoved(Vec2 point) {
    const Vec2 to = fromMiddle(point);
    // The dead zone is round, unlike that of snapped(). With a radius of 60, a finger 6 pixels
    // away gives 0, one at 30 gives 0.5, and one at 120 is cut back to a length of 1.
    const float length = glm::length(to);
    const bool pushed = length >= stickDeadZone;
    push(pushed ? to / std::max(length, 1.0f) : Vec2{0}, pushed);
}

bool Stick::wantsKeys(const Input& desk) const {
    return Pad::wantsKeys(desk) || desk.held(keys) || (!mouseAround.empty() && desk.mouseInUse());
}

// Tries the sources in order: finger, direction keys, mouse. When it may not work, it is centred
// and its button let go, so that nothing stays held.
void Stick::followKeys(const Input& desk, bool working) {
    if (touched())
        return;
    if (!working)
        return push(Vec2{0}, false);
    if (const Vec2 keyed = keyDirection(desk); keyed != Vec2{0})
        return push(keyed, true);

    const Object* centre = desk.mouseInUse() && !mouseAround.empty() ? world().findTagged(mouseAround) : nullptr;
    // The mouse gives a direction of full length, however near the pointer is. The button's keys
    // work even with the thumb at rest.
    push(centre ? normalised(desk.pointer() - centreOnScreen(*centre)) : Vec2{0},
         desk.held(keys) || (centre && desk.held(Key::mouseLeft)));
}

// Snapping affects the axes only, and the thumb shows the push as it came. For two keys, (1, 1)
// has a length of about 1.41, so with a radius of 60 the thumb moves about 42 pixels each way.
void Stick::push(Vec2 to, bool holdInput) {
    deflect(snap ? snapped(to) : to);
    world().get<VirtualInputs>().setButton(input, holdInput, this);
    // Two keys give both axes in full, but the thumb stays within its circle.
    if (thumb)
        thumb->setLocalPosition(rest + to / std::max(glm::length(to), 1.0f) * radius);
}

void DPad::describe(Kind<DPad>& kind) {
    kind.inherit<Pad>();
}

Vec2 DPad::reach() const {
    // Half the size, so that a finger on the edge gives exactly 1 on that axis.
    return Rect::of(object()).size() / 2.0f;
}

void DPad::touchMoved(Vec2 point) {
    deflect(snapped(fromMiddle(point)));
}

void DPad::followKeys(const Input& desk, bool working) {
    if (!touched())
        deflect(working ? keyDirection(desk) : Vec2{0});
}

} // namespace cinder
