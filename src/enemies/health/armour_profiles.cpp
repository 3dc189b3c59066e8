/*
 * Builds the damage rows of the armoured enemies: how much health each has, what trigger and
 * collision contacts take from it, and the steps that run at its death. Two helpers make the step
 * tables that several rows share, both on top of blowUp, and the remaining rows spell their steps
 * out. The rows hold data only; a Health keeps a reference to its row and applies the amounts.
 */
#include "enemies/health/death_steps.hpp"

namespace cinder::enemies {
namespace {

using namespace death;

// Removes `own`, where tank() removes `Obj`. The removal waits until 2.5, so the blast that blowUp
// shows at once has that time before the object goes.
StepTable carrier(std::string_view brain) {
    return dying({blowUp(brain, "JEEPsound2", {numbered("w", 1, 4), "remhumvee"}), removeAfter(2.5, own)});
}

// `also` stands between the blast and the scheduled removal. Its default, all({}), is an action
// made of no actions, so a row without an extra step gets just the blast and the removal at 2.4.
StepTable tank(std::string_view brain, Action also = all({})) {
    return dying(
        {blowUp(brain, "TANKsound", {"TANK", "Black", "Gus1", "Gus2"}), std::move(also), removeAfter(2.4, "Obj")});
}

} // namespace

// AIHEALTHTANK8 starts at 800 of 3800, so listed trigger hits of 300 leave 500, then 200, then
// nothing: three hits, where a full bar would take thirteen. crushable sets the car's amount to
// 3000, above AIHEALTHBTR's 2500, so one ramming empties it. The number of a brain need not match
// that of its row: AIHEALTHTANK5 stops AIControTANK4, and AIHEALTHTANK4 stops AIControTANK.
std::vector<DamageProfile> armourProfiles() {
    // clang-format off
    return {
        {.name = "HEALHBTRRUN", .health = 5000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 300, .knife = 20}, .onCollision = Hits{100, 150, 300},
         .steps = carrier("BTRRUN")},
        {.name = "HEALHBTRRUN2", .health = 5000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 300, .knife = 20}, .onCollision = Hits{100, 150, 300},
         .steps = carrier("BTRRUN2")},
        {.name = "HEALHBTRRUN3", .health = 5000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 300, .knife = 20}, .onCollision = Hits{100, 150, 300},
         .steps = carrier("BTRRUN3")},
        {.name = "AIHEALTHBTR", .health = 2500, .skills = Skills::both,
         .onTrigger = crushable({.bullet3 = 250, .knife = 20}), .onCollision = Hits{50, 50, 250},
         .steps = dying({show("remtr"), blowUp("AIControBTR", "BTRsound", {"tr5", "Weels"}), selfOff(),
                         shake(0.3, 0.4)})},
        {.name = "AIHEALTHTANK", .health = 3000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 200, .knife = 20}, .onCollision = Hits{100, 200, 200},
         .steps = tank("AIControTANK")},
        {.name = "AIHEALTHTANK2", .health = 2500,
         .onCollision = Hits{100, 150},
         .hasDamageHandler = true, .steps = dying({blowUp("AIControTANK2", "TANKsound2", {numbered("WEEL", 1, 4),
                         "tr9"})})},
        {.name = "AIHEALTHTANK3", .health = 3500,
         .onTrigger = Hits{.bullet3 = 50}, .onCollision = Hits{50, 50, 50},
         .steps = tank("AIControTANK3", selfOff())},
        {.name = "AIHEALTHTANK4", .health = 2300, .skills = Skills::car,
         .onCollision = Hits{100, 150, 150},
         .steps = dying({blowUp("AIControTANK", "TANKsound", {"TANK", numbered("weels", 1, 4)}),
                         removeAfter(2.4, "Obj")})},
        {.name = "AIHEALTHTANK5", .health = 3000, .skills = Skills::both,
         .onTrigger = Hits{.bullet2 = 200, .bullet3 = 200, .knife = 20}, .onCollision = Hits{100, 100, 200},
         .steps = tank("AIControTANK4", switchOff("CONTROLRACETA"))},
        {.name = "AIHEALTHTANK6", .health = 3000, .skills = Skills::hero,
         .onTrigger = Hits{.bullet2 = 200, .bullet3 = 200, .knife = 20}, .onCollision = Hits{100, 100, 200},
         .steps = tank("AIControTANK5")},
        {.name = "AIHEALTHTANK7", .health = 3000, .skills = Skills::hero,
         .onTrigger = Hits{.bullet2 = 200, .bullet3 = 200, .knife = 20}, .onCollision = Hits{100, 100, 200},
         .steps = tank("AIControTANK6", switchOff("CONTROLRACETA"))},
        {.name = "AIHEALTHTANK8", .health = 3800, .startsWith = 800, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 300, .knife = 20}, .onCollision = Hits{200, 200, 300},
         .steps = dying({blowUp("ShootRACETA2", "TANKsound", {"Kuz", "Wheels"}), switchOff("Animator", "Kuz"),
                         shake(0.3), selfOff(), removeAfter(3, "Obj")})},
        {.name = "AIHEALTHTANKGOGOGO", .health = 3000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 200, .knife = 20}, .onCollision = Hits{100, 200, 200},
         .steps = tank("AIControTANKGOGOGO", switchOff("GoTANK"))},
        {.name = "AIHEALTHTANKGOGOGO2", .health = 3000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 200, .knife = 20}, .onCollision = Hits{100, 200, 200},
         .steps = tank("AIControTANKGOGOGO2", switchOff("GoTANK"))},
    };
    // clang-format on
}

} // namespace cinder::enemies
