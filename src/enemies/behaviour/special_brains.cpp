/*
 * Builds the rows of enemies that fire no projectiles, leaving their firing scheme at none. Their
 * attacks consist of animator bools set on engaging or in attack range, and of extra steps where a
 * bool is not enough.
 */
#include "common/steps.hpp"
#include "enemies/behaviour/brain.hpp"

// Enemies without a gun. What hurts the hero is a tagged object that their animation shows.

namespace cinder::enemies {
namespace {

using namespace steps;

Signals closeCombat(std::string_view attack, Signals::Writes inRange) {
    return {.frameStart = {off(attack), off("ground")},
            .walking = {on("ground")},
            .inRange = std::move(inRange),
            .stop = {off(attack), off("ground")}};
}

// The cast holds only for steps in the extras of a brain's row, where the Scripted is a Brain.
void putOutFlame(Scripted& brain) {
    static_cast<Brain&>(brain).signal({off("GAS")});
}

} // namespace

// AIControlGAS does not clear "GAS" in its stop list; the stop step does it 1.5 s later. In
// AIControlDINAMIT the attack step would run on every frame in range, so it switches its own brain
// off.
std::vector<BrainProfile> specialBrains() {
    // clang-format off
    return {
        {.name = "ZombiControl1", .signals = closeCombat("EAT", {on("EAT")})},
        {.name = "ZombiControl8", .ranges = {41, 1, 7}, .signals = closeCombat("EAT", {on("EAT")})},
        {.name = "AIControlHook", .signals = closeCombat("Hook", {on("Hook"), off("ground")})},
        {.name = "Trus1",
         .signals = {.frameStart = {off("OTD"), off("shoot Bool")}, .engaged = {on("shoot Bool")}},
         .stopCheck = StopCheck::none},
        {.name = "AIControlGAS",
         .signals = {.frameStart = {off("ground"), off("GAS")}, .walking = {on("ground")}, .inRange = {on("GAS")},
                     .stop = {off("ground")}},
         .extras = {
            {onStop,   {after(1.5, "Create")}},
            {"Create", {call(putOutFlame)}},
        }},
        {.name = "AIControlDINAMIT",
         .signals = {.frameStart = {off("ground")}, .walking = {on("ground")}, .stop = {off("ground")}},
         .extras = {
            {onAttack, {removeAfter(1, own), hide("root"), show("bang"), after(0.15, "Create"), selfOff(),
                        switchOff("AIDINAMIT")}},
            {"Create", {hide("BOO")}},
        }},
    };
    // clang-format on
}

} // namespace cinder::enemies
