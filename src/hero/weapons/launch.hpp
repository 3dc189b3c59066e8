#pragma once

#include "engine/scene/world.hpp"

#include <span>

// Putting shots, shells and effects into the scene.

namespace cinder::hero {

/// Copies a template at a point's position and rotation.
Object& copyAtPoint(const Template& original, const Object& point);
/// The same, and sets the copy's body going.
Object& launch(const Template& shot, const Object& muzzle, Vec2 velocity);
/// Along the muzzle, the way its bearer faces. The bearer's scale also scales the speed.
Vec2 muzzleVelocity(const Object& muzzle, float speed, const Object& bearer);

/// Copies an effect or a sound, upright, to where an object is. An empty template shows nothing.
void showEffect(const Template& effect, const Object& at);

/// The push and spin of a spent shell.
struct Ejection {
    /// A hand gun throws its shells up.
    static Ejection upwards(const Object& port);
    /// A loose ejector throws them up or down.
    static Ejection eitherWay(const Object& port);

    void eject(const Template& shell, const Object& from) const;

    Vec2 force;
    float torque;
};

struct SalvoShot {
    float wait; ///< Seconds after the shot before.
    int point;  ///< The launch point, counted from 1.
};

/// Fires the first shot at once, and each of the others after its wait. The shots must outlive the routine.
Routine salvo(std::span<const SalvoShot> shots, std::span<const Ref<Object>> points,
              std::function<void(const Object& point)> fire);

/// The editing mark of a muzzle or a launch point.
void markPoint(Marks& marks, const Ref<Object>& point);

} // namespace cinder::hero
