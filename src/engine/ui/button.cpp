/*
 * Turns touches and keys into a button's calls. A finger and a key each keep their own flag, and
 * both ways lead to the virtual `press`, which `Toggle` extends. `Refusal` is the counterpart that
 * reacts when the button does not.
 */
#include "engine/ui/button.hpp"

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect.hpp"

namespace cinder {

void Button::describe(Kind<Button>& kind) {
    kind.field("onPress", &Button::onPress).field("onDown", &Button::onDown).field("onUp", &Button::onUp);
    kind.field("interactable", &Button::interactable).field("plain", &Button::plain);
    kind.optional("sound", &Button::sound).field("keys", &Button::keys);
}

Touchable::Look Button::look() const {
    if (plain)
        return Look::plain;
    if (!interactable)
        return Look::unusable;
    return fingerOn || keyDown ? Look::pressed : Look::plain;
}

void Button::touchBegan(Vec2) {
    fingerOn = true;
    onDown();
}

// Sliding off only changes the look; `onUp` waits for the end of the touch.
void Button::touchMoved(Vec2 point) {
    fingerOn = Rect::of(object()).contains(point);
}

void Button::touchEnded(bool tapped) {
    fingerOn = false;
    onUp();
    if (tapped)
        press();
}

bool Button::wantsKeys(const Input& input) const {
    return input.held(keys);
}

void Button::followKeys(const Input& input, bool working) {
    // A key that was down before the button came into reach does nothing.
    if (working && input.pressed(keys)) {
        // With two keys bound, the second press calls `press` again but not `onDown`, which stays
        // paired with the one `onUp` below.
        if (!std::exchange(keyDown, true))
            onDown();
        press();
    } else if (!working && std::exchange(keyDown, false)) {
        onUp();
    }
}

void Button::press() {
    if (sound)
        world().get<Audio>().playOnce(sound);
    onPress();
}

void Toggle::describe(Kind<Toggle>& kind) {
    kind.inherit<Button>().field("on", &Toggle::on).field("mark", &Toggle::mark);
}

void Toggle::setOn(bool isOn) {
    on = isOn;
    // `wake` comes through here too, so the mark matches the loaded state from the start.
    mark->setActive(on);
}

void Toggle::press() {
    setOn(!on);
    Button::press();
}

void Refusal::describe(Kind<Refusal>& kind) {
    kind.optional("sound", &Refusal::sound).field("note", &Refusal::noteName);
}

// Also true if the object has no live button at all.
bool Refusal::usable() const {
    const Button* button = findLive<Button>(object());
    return !button || !button->usable();
}

void Refusal::touchEnded(bool tapped) {
    if (!tapped)
        return;
    if (sound)
        world().get<Audio>().playOnce(sound);
    if (noteName.empty())
        return;
    // Found on the first refused tap and kept; if that note has gone since, it is looked up again.
    if (!note)
        note = world().root().findBelow(noteName);
    if (!note)
        throw ContentError{fmt::format("there is no note '{}'", noteName)};
    // Hiding first makes a note that is still showing start over.
    note->hide();
    note->show();
}

} // namespace cinder
