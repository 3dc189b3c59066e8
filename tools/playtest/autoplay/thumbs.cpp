/*
 * Turns wishes to run, aim and press into pushes and holds on the on-screen controls. ready() has
 * to come first and return true, because aim() uses the Aim stick without asking whether it is
 * there. A pressed button stays held until the next ready() or press() lets it go.
 */
#include "playtest/autoplay/thumbs.hpp"

namespace cinder::autoplay {
namespace {

constexpr double timeOffStick = 0.2;

} // namespace

bool Thumbs::ready() {
    if (const Object* button = std::exchange(pressed, {}).get())
        hands.release(*button);
    if (!controls || !controls->shown())
        controls = hands.findShown("Controls");
    if (find("Aim"))
        return true;
    hands.releaseAll();
    return false;
}

Object* Thumbs::find(std::string_view path) const {
    return controls ? Hands::findShown(*controls, path) : nullptr;
}

void Thumbs::go(float way) {
    if (Object* stick = find("Move")) {
        if (way != 0 && hands.canReach(*stick))
            hands.push(*stick, {way, 0});
        else
            hands.release(*stick);
        return;
    }
    // Without a stick, either pair of names will do, as hold() passes over those it does not find.
    // At 0 both sides are released.
    for (const std::string_view name : {"Left", "Reverse"})
        hold(name, way < 0);
    for (const std::string_view name : {"Right", "Forward"})
        hold(name, way > 0);
}

void Thumbs::hold(std::string_view name, bool down) {
    if (Object* button = find(name))
        down&& hands.canReach(*button) ? hands.hold(*button) : hands.release(*button);
}

void Thumbs::aim(std::optional<Vec2> direction) {
    Object& stick = *find("Aim");
    if (direction && world.clock.time >= backOnStickAt && hands.canReach(stick))
        hands.push(stick, normalised(*direction));
    else
        hands.release(stick);
}

bool Thumbs::press(std::string_view name) {
    Object* button = find(name);
    if (!button || !hands.canReach(*button))
        return false;
    if (pressed)
        hands.release(*pressed);
    aim(std::nullopt);
    // Keeps aim() off the stick for a while: after a press at 10.0 it pushes again from 10.2.
    backOnStickAt = world.clock.time + timeOffStick;
    hands.hold(*button);
    pressed = button;
    return true;
}

} // namespace cinder::autoplay
