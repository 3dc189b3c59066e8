#pragma once

#include "engine/scene/kind.hpp"
#include "engine/ui/touchable.hpp"

namespace cinder::match {

/// An on-screen stick of the match. Its object's rectangle takes the touches. Its kind is `Tamrel.Joystick`.
class Joystick : public Touchable {
public:
    static void describe(Kind<Joystick>& kind);

    /// Each axis from -1 to 1.
    Vec2 value() const;
    /// How far it is pushed, from 0 to 1.
    float progress() const { return glm::length(value()); }
    bool isHolding() const { return touched(); }

    void loaded() override;
    void frame(float) override { stick->setLocalPosition(value() * restriction); }
    void touchBegan(Vec2 point) override { inputPos = point; }
    void touchMoved(Vec2 point) override { inputPos = point; }

private:
    float restriction = 60; ///< The knob's travel, in pixels.
    bool snapsBack = false;
    Ref<Object> stick;

    Vec2 inputPos{0};
};

} // namespace cinder::match
