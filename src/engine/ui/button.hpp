#pragma once

#include "engine/audio/sound.hpp"
#include "engine/scene/calls.hpp"
#include "engine/ui/touchable.hpp"

namespace cinder {

/// Makes its calls when a finger that came down on it is lifted from it, or when one of its keys goes down.
class Button : public Touchable {
public:
    static void describe(Kind<Button>& kind);

    bool usable() const override { return interactable; }
    Look look() const override;
    bool yieldsToScrolling() const override { return true; }

    void touchBegan(Vec2) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(bool tapped) override;
    bool wantsKeys(const Input& input) const override;
    void followKeys(const Input& input, bool working) override;

    bool interactable = true;
    Calls onPress;
    /// `onDown` and `onUp` come in pairs, for what lasts as long as the finger stays.
    Calls onDown, onUp;

protected:
    virtual void press();

private:
    Sound sound;
    Keys keys;
    bool plain = false; ///< It looks the same when it is pressed or unusable.
    bool fingerOn = false, keyDown = false;
};

/// A button that is on or off, and changes over before it makes its calls.
class Toggle : public Button {
public:
    static void describe(Kind<Toggle>& kind);

    bool isOn() const { return on; }
    /// Makes no calls.
    void setOn(bool isOn);

    void wake() override { setOn(on); }

private:
    void press() override;

    bool on = false;
    Ref<Object> mark; ///< Shown while it is on.
};

/// Answers a tap on a button of its object that cannot be pressed, so that no tap goes unanswered: it plays its sound
/// and shows its note afresh, which is expected to hide itself again. The note is named, not referred to, so that a
/// template can name one outside itself; the first of that name in the scene is taken.
class Refusal : public Touchable {
public:
    static void describe(Kind<Refusal>& kind);

    /// Only while no button of its object works.
    bool usable() const override;
    void touchEnded(bool tapped) override;

private:
    Sound sound;
    std::string noteName;
    Ref<Object> note;
};

} // namespace cinder
