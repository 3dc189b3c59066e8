/*
 * Builds the table rows for the infantry enemies. Small functions put together the animator writes
 * for a style of fighting, some by changing single moments of a simpler one, and infantryBrains()
 * joins them to firing, ranges, shot and extra steps. The rows are plain data that a Brain refers
 * to and acts on later. Parameter names are held as views, so their text has to last as long as
 * the rows.
 */
#include "common/steps.hpp"
#include "enemies/behaviour/brain_profile.hpp"

namespace cinder::enemies {
namespace {

// In the animators of soldiers, "OTD" is the recoil of a shot and "ground" is walking.

/// Stands in one pose and shows each shot.
Signals poised(std::string_view pose) {
    // Both bools are cleared at the start of each frame with a hero, so the recoil set at a shot
    // does not outlast the next such frame.
    return {.frameStart = {off("OTD"), off(pose)}, .shot = {on("OTD")}, .stop = {off("OTD"), off(pose)}};
}

// Assigning a moment replaces its whole list; the clearing at frame start and at the stop still
// comes from poised().
Signals rifleman() {
    Signals signals = poised("ground");
    signals.walking = {on("ground")};
    signals.inRange = {off("ground")};
    return signals;
}

// Replaces the inRange list of rifleman(), so "ground" is no longer cleared there and relies on
// the clearing at frame start.
Signals rocketeer() {
    Signals signals = rifleman();
    signals.inRange = {on("shoot Bool")};
    return signals;
}

// "Idle" is the resting value: set at frame start, cleared when engaged and set again in attack
// range, so it is off while the robot closes in.
Signals robot() {
    return {.frameStart = {off("OTD"), off("ground"), on("Idle")},
            .engaged = {off("Idle")},
            .walking = {on("ground")},
            .inRange = {on("Idle"), off("ground")},
            .shot = {on("OTD")},
            .stop = {off("OTD"), off("ground"), on("Idle")}};
}

// The moment that sets the attack bool. With inRange it is set again after each clearing at frame
// start, so the pose does not depend on a shot.
enum class Shown { atShot, inRange };

/// Walks, and waits out a pause after each attack.
Signals pausing(std::string_view attack, Shown shown, Signals::Writes pauseEnd) {
    Signals signals{.frameStart = {off(attack), off("ground")},
                    .walking = {on("ground")},
                    .pauseEnd = std::move(pauseEnd),
                    .stop = {off(attack), off("ground")}};
    (shown == Shown::atShot ? signals.shot : signals.inRange) = {on(attack)};
    return signals;
}

// The frame start leaves "shoot Bool" alone, so once set it holds until the pause ends or the
// enemy stops.
Signals crouching() {
    return {.frameStart = {off("OTD"), off("ground")},
            .walking = {on("ground")},
            .inRange = {on("shoot Bool"), on("OTD")},
            .pauseEnd = {off("OTD"), off("shoot Bool")},
            .stop = {off("OTD"), off("ground"), off("shoot Bool")}};
}

BrainProfile robotKind(std::string_view name, Firing firing, Shot shot = {}) {
    return {.name = name, .firing = firing, .ranges = leftToScene, .shot = shot, .signals = robot()};
}

/// One that rides a vehicle keeps its picture, and holds its throwing pose.
BrainProfile grenadier(std::string_view name, Facing facing = Facing::twoWay, StepTable extras = {}) {
    return {.name = name,
            .firing = paused,
            .facing = facing,
            .shot = {.sound = "shootAi24", .rise = 20},
            .signals = pausing("Gran", facing == Facing::unmirrored ? Shown::inRange : Shown::atShot, {off("Gran")}),
            .extras = std::move(extras)};
}

} // namespace

StepTable parachute() {
    return {{onLanding, {steps::hide("PARASHUTE", "AIPARASHUTEOFF")}}};
}

std::vector<BrainProfile> infantryBrains() {
    constexpr Shot twinGuns{.second = Shot::Second::launched};
    constexpr Shot rocket{.rise = selfPropelled};
    // clang-format off
    return {
        {.name = "AIControlShoot", .firing = singleShots(1.5), .signals = rifleman()},
        {.name = "AIControlShoot2", .firing = paused, .signals = pausing("OTD", Shown::inRange, {}),
         .stopCheck = StopCheck::physicsStep},
        {.name = "AIControlShoot3", .firing = singleShots(2), .shot = {.rightAngle = 142, .rise = -5},
         .signals = poised("ground")},
        {.name = "AIControlShoot4", .firing = bursts(2, 0.23, 2), .shot = {.rightAngle = 154, .rise = -10},
         .signals = poised("ground")},
        {.name = "AIControlBAZOOKA", .firing = singleShots(4), .signals = rifleman()},
        {.name = "AIControlShootSIT1", .firing = paused, .signals = crouching()},
        {.name = "AIControlShootSIT2", .firing = bursts(2, 0.23, 1.5), .signals = poised("shoot Bool")},
        {.name = "trplazma", .firing = singleShots(1.1), .shot = {.rightAngle = 0, .rise = selfPropelled}},
        {.name = "AIshootraceta", .firing = bursts(2, 0.48, 3), .shot = rocket, .signals = rocketeer()},
        {.name = "AIshootraceta1", .firing = bursts(2, 0.58, 3), .shot = rocket, .signals = rocketeer(),
         .extras = parachute()},
        {.name = "ControlPARASHUTE", .firing = paused, .signals = pausing("OTD", Shown::inRange, {off("OTD")}),
         .extras = parachute()},

        robotKind("AIControlShootROBOt1", bursts(3, 0.23, 3)),
        robotKind("AIControlShootROBOt2", bursts(3, 0.23, 3), twinGuns),
        robotKind("AIControlShootROBOt3", bursts(2, 0.23, 2), twinGuns),
        robotKind("AIControlShootROBOt4", bursts(2, 0.63, 7), {.rise = selfPropelled, .second = Shot::Second::selfPropelled}),
        robotKind("AIControlShootTATA", bursts(2, 0.23, 3)),
        robotKind("AIControlShootTATA1", bursts(3, 0.23, 3)),

        grenadier("AIGrenade"),
        grenadier("AIGrenadePARASHUTE", Facing::twoWay, parachute()),
        grenadier("AIGrenadeSIT1"),
        grenadier("AIGrenadeSITBTR", Facing::unmirrored),
        grenadier("AIGrenadeSITTANK", Facing::unmirrored),
    };
    // clang-format on
}

} // namespace cinder::enemies
