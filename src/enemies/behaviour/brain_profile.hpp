#pragma once

#include "common/scripted.hpp"

namespace cinder::enemies {

/// How shots are timed.
struct Firing {
    enum class Scheme {
        none,
        paused,  ///< A wait of `fireDelay`, which is scene data, after each shot.
        magazine ///< Bursts with a reload between them. The first reload comes first, unless the scene gives `CurAmmo`.
    };

    Scheme scheme = Scheme::none;
    int magazineSize = 0;
    float cooldown = 0;
    float reloadTime = 0;
    bool forcedCooldown = false; ///< The scene's `ShootCDTime` has no effect.
};

inline constexpr Firing paused{Firing::Scheme::paused};

constexpr Firing singleShots(float reloadTime) {
    return {Firing::Scheme::magazine, 1, 0.5f, reloadTime};
}

constexpr Firing bursts(int shots, float cooldown, float reloadTime) {
    return {Firing::Scheme::magazine, shots, cooldown, reloadTime, true};
}

/// The defaults of `engaugeDistance`, `attackDistance` and `moveSpeed`.
struct Ranges {
    float engage = 10, attack = 3, speed = 5;
};

inline constexpr Ranges leftToScene{0, 0, 0};

enum class Facing {
    twoWay,
    unmirrored, ///< Walks and shoots towards the hero, but its picture stays as it is.
    left,
    right,
    fixedLeft, ///< Never walks.
    fixedRight,
};

struct Shot {
    std::string_view sound = "shootAi1"; ///< The name of its field; empty for a silent shot.
    float leftAngle = 0, rightAngle = 180;
    /// The upward speed that goes with the horizontal `speed`. Without one the projectile moves by itself.
    std::optional<float> rise = 0;
    enum class Second { none, launched, selfPropelled } second = Second::none; ///< `Bullet2` from `Shooter2`.
};

inline constexpr std::optional<float> selfPropelled;

/// The bools of its animator that a brain writes, by the moment at which it does.
struct Signals {
    struct Write {
        std::string_view parameter;
        bool value;
    };
    using Writes = std::vector<Write>;

    Writes beforeLookUp; ///< Every frame, even without a hero.
    Writes frameStart;   ///< Every frame with a hero.
    Writes engaged;
    Writes walking;
    Writes inRange;
    Writes shot;
    Writes pauseEnd;
    Writes stop;
    Writes stopMark;
};

constexpr Signals::Write on(std::string_view parameter) {
    return {parameter, true};
}
constexpr Signals::Write off(std::string_view parameter) {
    return {parameter, false};
}

/// When a brain looks whether its bar is empty. Its health component switches it off at death in any case.
enum class StopCheck { attackRange, physicsStep, none };

/// What a trigger tagged "StopCar" does to it.
enum class StopMark { ignored, park, switchOff };

// The moments of a brain's `extras`.
inline constexpr StepName onAttack = "(attack)"; ///< Every frame in attack range.
inline constexpr StepName onShot = "(shot)";
inline constexpr StepName onStop = "(stop)";
inline constexpr StepName onLanding = "(landing)";

/// A row of the brains' table: how one kind of enemy moves, aims and fires.
struct BrainProfile {
    std::string_view name;
    Firing firing;
    Ranges ranges;
    Facing facing = Facing::twoWay;
    Shot shot;
    Signals signals;
    StopCheck stopCheck = StopCheck::attackRange;
    StopMark stopMark = StopMark::ignored;
    StepTable extras;
};

/// Sheds the parachute at the landing mark.
StepTable parachute();

std::vector<BrainProfile> infantryBrains();
std::vector<BrainProfile> specialBrains();
std::vector<BrainProfile> vehicleBrains();
std::vector<BrainProfile> aircraftBrains();

} // namespace cinder::enemies
