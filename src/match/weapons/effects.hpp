#pragma once

#include "engine/scene/calls.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"

// The small scripts of the match's effects.

namespace cinder::match {

/// The number that rises from a hit. Its animation ends with `Disable`, which returns it to its pool.
class DamagePopup : public Component {
public:
    static void describe(Kind<DamagePopup>& kind) {
        kind.field("damageText", &DamagePopup::damageText)
            .field("randomPos", &DamagePopup::randomPos)
            .handler("Disable", [](DamagePopup& popup) { popup.object().hide(); });
    }

    void set(int damage) {
        damageText->setNumber(damage);
        const float x = world().random.between(-randomPos.x, randomPos.x);
        object().move({x, world().random.between(-randomPos.y, randomPos.y)});
    }

private:
    Ref<Text> damageText;
    Vec2 randomPos{0}; ///< The most that it is moved, each way.
};

/// A list of calls behind one handler.
class AnimationEvent : public Component {
public:
    static void describe(Kind<AnimationEvent>& kind) {
        kind.field("doEvent", &AnimationEvent::doEvent).handler("DoEvent", [](AnimationEvent& self) {
            self.doEvent();
        });
    }

private:
    Calls doEvent;
};

/// Removes its object a while after it is shown, or with `disableOnly` hides it, which returns it to its pool.
class AutoDestroy : public Component {
public:
    static void describe(Kind<AutoDestroy>& kind) {
        kind.field("disableOnly", &AutoDestroy::disableOnly)
            .field("delay", &AutoDestroy::delay)
            .handler("Disable", &AutoDestroy::hide);
    }

    void enable() override {
        if (!disableOnly)
            return object().removeAfter(delay);
        cancelScheduled();
        schedule(delay, "Disable", &AutoDestroy::hide);
    }

private:
    void hide() { object().hide(); }

    bool disableOnly = false;
    float delay = 0;
};

/// Turns its object for ever.
class AutoSpin : public Component {
public:
    static void describe(Kind<AutoSpin>& kind) { kind.field("speed", &AutoSpin::speed); }

    void frame(float dt) override {
        object().setLocalRotation(std::fmod(object().localRotation() + speed.z * dt, 360.0f));
    }

private:
    Vec3 speed{0}; ///< Degrees a second about each axis. Only z turns anything that is flat.
};

} // namespace cinder::match
