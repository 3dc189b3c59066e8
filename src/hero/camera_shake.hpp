#pragma once

#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

namespace cinder::hero {

/// Jitters and tilts the camera that it sits on. A level has one: `world().single<ShakeOn>()`.
/// Other folders ask for shakes, so what they call is all in this header.
class ShakeOn : public Component {
public:
    static void describe(Kind<ShakeOn>& kind) { kind.field("rotationMultiplier", &ShakeOn::rotationMultiplier); }

    /// Replaces any shake in progress. The power, in units, fades to nothing over the length, which must be above 0.
    void startShake(float length, float power) {
        shakeTimeRemaining = length;
        shakePower = power;
        shakeFadeTime = power / length;
        shakeRotation = rotationMultiplier * power;
    }

    void start() override { world().single<ShakeOn>() = this; }

    void late(float dt) override {
        // The jitter adds up and does not fade in the pause: it would carry the view away.
        if (dt == 0)
            return;
        Random& random = world().random;
        if (shakeTimeRemaining > 0) {
            shakeTimeRemaining -= dt;
            object().move(Vec2{random.between(-1, 1), random.between(-1, 1)} * shakePower);
            shakePower = moveTowards(shakePower, 0.0f, shakeFadeTime * dt);
            shakeRotation = moveTowards(shakeRotation, 0.0f, shakeFadeTime * rotationMultiplier * dt);
        }
        object().setRotation(shakeTimeRemaining > 0 ? shakeRotation * random.between(-1, 1) : 0);
    }

private:
    float rotationMultiplier = 15; ///< Degrees of tilt for each unit of power.
    float shakeTimeRemaining = 0;
    float shakePower = 0;
    float shakeFadeTime = 0; ///< The power lost each second.
    float shakeRotation = 0;
};

/// Does nothing in a level without a shake.
inline void shakeCamera(World& world, float length, float power) {
    if (const Ref<ShakeOn>& shake = world.single<ShakeOn>())
        shake->startShake(length, power);
}

} // namespace cinder::hero
