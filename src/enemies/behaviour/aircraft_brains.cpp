#include "common/steps.hpp"
#include "enemies/behaviour/brain_profile.hpp"

// HELL is a helicopter and Samolet a plane. None changes height by itself.

namespace cinder::enemies {
namespace {

using enum Facing;
using namespace steps;

BrainProfile gunship(std::string_view name, Firing firing, Facing facing, Shot shot,
                     StopMark stopMark = StopMark::ignored) {
    return {.name = name,
            .firing = firing,
            .facing = facing,
            .shot = shot,
            .signals = {.beforeLookUp = {off("shoot bool")}, .shot = {on("shoot bool")}, .stop = {off("shoot bool")}},
            .stopMark = stopMark};
}

/// The rocket on its rail, `raceta`, goes with each launch and is back before the next.
BrainProfile launcher(std::string_view name, Firing firing, Facing facing, float rightAngle = 180,
                      StopMark stopMark = StopMark::ignored) {
    return {.name = name,
            .firing = firing,
            .facing = facing,
            .shot = {.sound = "", .rightAngle = rightAngle, .rise = selfPropelled},
            .stopMark = stopMark,
            .extras = {{onShot, {hide("raceta"), after(0.84, "Create")}}, {"Create", {show("raceta")}}}};
}

} // namespace

std::vector<BrainProfile> aircraftBrains() {
    // clang-format off
    return {
        gunship("CONTROLHELL",  bursts(3, 0.16, 5), twoWay, {.rightAngle = 140, .rise = -10}, StopMark::park),
        gunship("CONTROLHELL0", bursts(4, 0.2, 10), left,   {.rise = -10}),
        gunship("CONTROLHELL1", bursts(4, 0.16, 5), twoWay, {.rightAngle = 390, .second = Shot::Second::selfPropelled}),
        gunship("CONTROLHELL2", bursts(4, 0.2, 10), right,  {.rightAngle = 155, .rise = -10}),

        launcher("CONTROLHELL3",      bursts(2, 1.2, 5), twoWay, 140, StopMark::park),
        launcher("CONTROLHELLGOGOGO", bursts(2, 1.2, 5), left, 140, StopMark::park),
        launcher("CONTROLRACETA",     bursts(1, 0.1, 2), unmirrored, 150), // On a tank, which its driver mirrors.
        launcher("CONTROLSamolet2",   bursts(4, 1.3, 7), left),
        launcher("CONTROLSamolet3",   bursts(5, 0.9, 7), left),

        {.name = "CONTROLSamolet", .firing = bursts(2, 0.6, 20), .facing = left, .shot = {.sound = "", .rise = selfPropelled}},
    };
    // clang-format on
}

} // namespace cinder::enemies
