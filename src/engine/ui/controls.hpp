#pragma once

#include "engine/ui/touchable.hpp"

#include <string>

// The on-screen controls, which feed `VirtualInputs`. One that is hidden or unusable lets go of what it held.

namespace cinder {

/// Holds a virtual button, or an axis at a value, for as long as a finger or one of its keys is down.
class InputButton : public Touchable {
public:
    static void describe(Kind<InputButton>& kind);

    /// Not while a `Button` beside it is not interactable.
    bool usable() const override;
    Look look() const override { return down ? Look::pressed : Look::plain; }

    void touchBegan(Vec2) override { feed(); }
    void touchEnded(bool) override { feed(); }
    bool wantsKeys(const Input& desk) const override;
    void followKeys(const Input& desk, bool working) override;

    std::string input;
    std::string axis;
    float value = 1;

private:
    void feed();

    Keys keys;
    bool keyDown = false, down = false;
};

/// What a stick and a d-pad share: two axes, and keys for the four directions.
class Pad : public Touchable {
public:
    static void describe(Kind<Pad>& kind);

    /// Each axis from -1 to 1.
    Vec2 deflection() const { return deflection_; }
    /// How far from the middle of its rectangle a finger gives the full deflection, in pixels.
    virtual Vec2 reach() const = 0;

    void touchBegan(Vec2 point) override { touchMoved(point); }
    bool wantsKeys(const Input& desk) const override;

    std::string horizontal, vertical;

protected:
    /// From the middle, in reaches.
    Vec2 fromMiddle(Vec2 point) const;
    Vec2 keyDirection(const Input& desk) const;
    void deflect(Vec2 to);

private:
    Keys left, right, up, down;
    Vec2 deflection_{0};
};

/// A thumb that follows the finger within a circle. The thumb's local position is where it was placed plus its travel.
class Stick : public Pad {
public:
    static void describe(Kind<Stick>& kind);

    Vec2 reach() const override { return Vec2{radius}; }

    void loaded() override;
    void touchMoved(Vec2 point) override;
    void touchEnded(bool) override { push(Vec2{0}, false); }
    bool wantsKeys(const Input& desk) const override;
    void followKeys(const Input& desk, bool working) override;

    std::string input;

private:
    void push(Vec2 to, bool holdInput);

    Ref<Object> thumb;
    Vec2 rest{0};
    float radius = 60;
    bool snap = false; ///< Its axes give -1, 0 or 1 only.
    Keys keys;         ///< Hold `input` without moving the thumb.
    std::string mouseAround;
};

/// Gives -1, 0 or 1 on each axis, by the part of it that the finger is on.
class DPad : public Pad {
public:
    static void describe(Kind<DPad>& kind);

    Vec2 reach() const override;
    Look look() const override { return deflection() == Vec2{0} ? Look::plain : Look::pressed; }

    void touchMoved(Vec2 point) override;
    void touchEnded(bool) override { deflect(Vec2{0}); }
    void followKeys(const Input& desk, bool working) override;
};

} // namespace cinder
