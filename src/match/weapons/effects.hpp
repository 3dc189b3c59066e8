#pragma once

#include "engine/scene/calls.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"

// The small scripts of the match's effects.

namespace cinder::match {

/// The number that rises from a hit. Its animation ends with `Disable`, which returns it to its pool. Where another is
/// still rising, it starts above that one: two numbers over each other would read as one, "110" for 100 and 10.
class DamagePopup : public Component {
public:
    static void describe(Kind<DamagePopup>& kind) {
        kind.field("damageText", &DamagePopup::damageText)
            .field("randomPos", &DamagePopup::randomPos)
            .optional("rising", &DamagePopup::rising)
            .optional("startHeight", &DamagePopup::startHeight)
            .optional("room", &DamagePopup::room)
            .handler("Disable", [](DamagePopup& popup) { popup.object().hide(); });
    }

    void set(int damage) {
        damageText->setNumber(damage);
        const float x = world().random.between(-randomPos.x, randomPos.x);
        object().move({x, world().random.between(-randomPos.y, randomPos.y)});
        if (rising)
            keepClear();
    }

private:
    /// Where its number is now, or starts from if it is this one.
    Vec2 numberAt(bool starting) const {
        return object().position() + Vec2{0, starting ? startHeight : rising->localPosition().y};
    }

    void keepClear() {
        std::vector<Vec2> others;
        for (DamagePopup* other : object().parent()->findAllWithin<DamagePopup>())
            if (other != this && other->live() && other->object().shown() && other->rising)
                others.push_back(other->numberAt(false));
        Vec2 mine = numberAt(true);
        for (std::size_t pass = 0; pass <= others.size(); ++pass) {
            bool clear = true;
            for (const Vec2 theirs : others)
                if (std::abs(mine.x - theirs.x) < room.x && std::abs(mine.y - theirs.y) < room.y) {
                    mine.y = theirs.y + room.y;
                    clear = false;
                }
            if (clear)
                break;
        }
        object().move({0, mine.y - numberAt(true).y});
    }

    Ref<Text> damageText;
    Vec2 randomPos{0};  ///< The most that it is moved, each way.
    Ref<Object> rising; ///< What its animation lifts, from `startHeight` up.
    float startHeight = 0;
    Vec2 room{0}; ///< What a number takes, in units.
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
