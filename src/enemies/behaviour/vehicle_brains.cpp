/*
 * Builds the rows for enemy vehicles from two layers of helpers. The first makes or reshapes
 * animator writes; the second, oneWay(), tank(), convoy() and carrier(), fixes what a group of
 * rows shares, so a change there reaches each row built with it. vehicleBrains() adds names,
 * timing and facing. The one piece of behaviour here is stopLauncher(), which runs later as a step
 * of a single row.
 */
#include "common/steps.hpp"
#include "enemies/behaviour/brain_profile.hpp"

// BTR is an armoured carrier, ARTA artillery, PULEM a machine gun and RACETA a rocket.

namespace cinder::enemies {
namespace {

using enum Facing;

/// Shows each shot, and nothing else.
Signals gun(std::string_view fire = "shoot Bool") {
    return {.frameStart = {off(fire)}, .shot = {on(fire)}, .stop = {off(fire)}};
}

// Moves the frame-start writes to the moment before the look-up, so the bool of a shot is also
// cleared in frames without a hero. It is a swap, so applying it twice undoes it.
Signals evenWithoutHero(Signals signals) {
    std::swap(signals.beforeLookUp, signals.frameStart);
    return signals;
}

// Sets only the bools; what the mark does to the vehicle is chosen by the row's stopMark, which is
// ignored by default.
Signals atStopMark(Signals signals, Signals::Writes writes) {
    signals.stopMark = std::move(writes);
    return signals;
}

// Nothing is written for being in range: "go" is off there because each frame clears it first.
Signals tracks() {
    return {.beforeLookUp = {off("go"), off("shoot")},
            .walking = {on("go")},
            .shot = {off("go"), on("shoot")},
            .stop = {off("shoot"), off("go")},
            .stopMark = {off("go")}};
}

Signals gunJeep(Signals::Writes stop, Signals::Writes stopMark) {
    return {.frameStart = {off("shoot Bool"), off("go")},
            .walking = {on("go")},
            .inRange = {off("go")},
            .shot = {on("shoot Bool")},
            .stop = std::move(stop),
            .stopMark = std::move(stopMark)};
}

// Each frame starts as standing, and walking turns both bools round. In range only "btrgo" is
// cleared, as the frame start has already set "btrstop".
Signals turningCarrier() {
    return {.frameStart = {off("Runshoot"), off("btrgo"), on("btrstop")},
            .walking = {on("btrgo"), off("btrstop")},
            .inRange = {off("btrgo")},
            .shot = {on("Runshoot")},
            .stop = {off("Runshoot"), off("btrgo"), on("btrstop")}};
}

/// Drives and fires its own way, whichever side the hero is on.
BrainProfile oneWay(std::string_view name, Firing firing, Facing facing, Shot shot,
                    std::string_view fire = "shoot Bool") {
    return {.name = name, .firing = firing, .facing = facing, .shot = shot, .signals = evenWithoutHero(gun(fire))};
}

// signals comes before leftAngle, so a row that wants an angle must name its signals too, as
// AIControTANK3 does with tracks() and -4.
BrainProfile tank(std::string_view name, Firing firing, Facing facing, Signals signals = tracks(),
                  float leftAngle = 0) {
    return {.name = name,
            .firing = firing,
            .facing = facing,
            .shot = {.sound = "SHOOTTANK", .leftAngle = leftAngle},
            .signals = std::move(signals),
            .stopMark = StopMark::park};
}

BrainProfile convoy(std::string_view name, Firing firing, Facing facing, Signals signals,
                    StopMark stopMark = StopMark::ignored) {
    return {.name = name,
            .firing = firing,
            .facing = facing,
            .shot = {.rightAngle = 160},
            .signals = std::move(signals),
            .stopMark = stopMark};
}

// atStopMark() replaces the stop-mark writes of the signals passed in, so carriers built on gun()
// also get "btrstop" when they park.
BrainProfile carrier(std::string_view name, Facing facing, Signals signals) {
    return convoy(name, bursts(3, 0.27, 5), facing, atStopMark(std::move(signals), {off("btrgo"), on("btrstop")}),
                  StopMark::park);
}

// find() may give null, and then there is nothing to switch off.
void stopLauncher(Scripted& driver) {
    if (Component* launcher = driver.object().find("CONTROLRACETA"))
        launcher->switchOff();
}

} // namespace

// bursts(5, 0.26, 7) is five shots 0.26 s apart and a 7 s reload; paused rows wait for the scene's
// fireDelay instead. The first reload comes before the first shot unless the scene gives CurAmmo,
// so JEEPRUN5 otherwise holds its fire for 99 s. AIControTANK6 has no firing scheme, and its
// "shoot" is set by being in range.
std::vector<BrainProfile> vehicleBrains() {
    // Serves as both the stop and the stop-mark list of JEEPRUN3; gunJeep() takes them by value,
    // so each is a copy.
    const Signals::Writes standDown{off("shoot Bool"), off("ground"), off("go")};
    // clang-format off
    return {
        oneWay("AIControBTR",       bursts(5, 0.26, 7), left,  {.sound = "SHOOTBTR"}),
        oneWay("AIControBTR2",      paused,             left,  {.sound = "SHOOTBTR2"}),
        oneWay("AIControBTR3",      paused,             left,  {.sound = "SHOOTBTR3"}),
        oneWay("AIControJEEP",      bursts(3, 0.23, 3), left,  {.sound = "SHOOTJEEP"}),
        oneWay("AIControJEEP2",     bursts(1, 0.23, 5), left,  {.sound = "SHOOTJEEP", .rise = 12}),
        oneWay("AIControJEEP3",     paused,             left,  {.sound = "SHOOTJEEP3", .rise = 8}),
        oneWay("AIControJEEP4",     paused,             right, {.sound = "SHOOTJEEP3", .rightAngle = 0, .rise = -8}),
        oneWay("AIControTANK2",     paused,             left,  {.sound = "SHOOTTANK2"}),
        oneWay("AIControlARTA",     paused,             left,  {.sound = "SHOOTARTA", .rise = 20}),
        oneWay("AIControlARTA2",    paused,             left,  {.sound = "SHOOTARTA"}, "arta"),
        oneWay("AIControlARTACAR",  paused,             right, {.sound = "SHOOTARTA", .rightAngle = 0}),
        oneWay("AIControlARTACAR2", paused,             left,  {.sound = "SHOOTARTA"}),

        tank("AIControTANK",        paused,             twoWay),
        tank("AIControTANK3",       paused,             left, tracks(), -4),
        tank("AIControTANK4",       bursts(3, 0.22, 7), twoWay),
        tank("AIControTANK5",       bursts(4, 0.22, 7), twoWay),
        tank("AIControTANKGOGOGO",  paused,             left, gun("shoot")),
        tank("AIControTANKGOGOGO2", paused,             fixedRight, gun("shoot")),

        convoy("JEEPRUN0",      bursts(3, 0.23, 3),  twoWay, gunJeep({off("shoot Bool"), off("go")}, {off("go")}), StopMark::park),
        convoy("JEEPRUN3",      bursts(3, 0.23, 3),  twoWay, gunJeep(standDown, standDown), StopMark::switchOff),
        convoy("JEEPRUN4",      bursts(3, 0.23, 6),  left, gun()),
        convoy("JEEPRUN5",      bursts(3, 0.23, 99), left, gun()),
        convoy("JEEPRUNGOGOGO", bursts(3, 0.23, 6),  fixedRight, gun()),

        carrier("BTRRUN",  twoWay, turningCarrier()),
        carrier("BTRRUN2", left,   gun("Runshoot")),
        carrier("BTRRUN3", right,  gun("Runshoot")),

        // Only drives: a CONTROLRACETA beside it does the firing.
        {.name = "AIControTANK6",
         .signals = {.beforeLookUp = {off("go"), off("shoot")}, .walking = {on("go")}, .inRange = {off("go"), on("shoot")},
                     .stop = {off("shoot"), off("go")}, .stopMark = {off("go")}},
         .stopMark = StopMark::park, .extras = {{onStop, {steps::call(stopLauncher)}}}},
        {.name = "TANKPULEM", .firing = bursts(3, 0.23, 4.3), .facing = unmirrored, .shot = {.rightAngle = 160, .rise = -4},
         .signals = atStopMark(gun(), {off("shoot Bool")}), .stopMark = StopMark::switchOff},
        {.name = "ShootRACETA", .firing = bursts(3, 0.37, 10), .ranges = leftToScene, .facing = fixedLeft,
         .shot = {.rise = 25}, .stopCheck = StopCheck::none},
        {.name = "ShootRACETA2", .firing = bursts(3, 0.78, 3), .facing = left, .shot = {.rise = selfPropelled}},
    };
    // clang-format on
}

} // namespace cinder::enemies
