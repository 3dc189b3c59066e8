/*
 * Builds the damage rows of enemies with unusual deaths, among them gun crews, parachutists and
 * explosives. Three helpers return actions, not tables, so a row can place them among its own
 * steps. All rows but one use dying() for a single onDeath step; AIDINAMIT has its own table,
 * because being rammed by the car sets it off by a path that does not pass through its health.
 */
#include "enemies/health/death_steps.hpp"

namespace cinder::enemies {
namespace {

using namespace death;

/// The crew falls, and leaves its gun behind.
Action abandonGun(std::string_view attack, std::string_view brain) {
    // fall() schedules the removal of `own` at 0.9, and `Cannon` is shown by a separate action
    // before that. ARTASOUND takes the place of fall's default cry.
    return all({clear(attack), show("Cannon"), die(), fall(brain, "ARTASOUND")});
}

Action dropParachute() {
    return hide("Parashute", "AIPARASHUTEOFF");
}

// Leaves `BOO` to the caller, because a death hides it at once and a ramming only at 0.15, through
// the Create step. The removal waits until 1, so `bang` has time to be seen after `root` is
// hidden.
Action detonate() {
    return all({removeAfter(1, own), hide("root"), show("bang"), switchOff("AIControlDINAMIT"), selfOff()});
}

} // namespace

// AIDINAMIT's trigger list names no amount for the car, since triggerBegan runs onRammed before it
// takes damage. With crushable, the same contact would go on to take 3000 from its 500 and start
// onDeath on top of onRammed. The barrel's 3000 does go through health and ends in onDeath. Hook
// starts at 200 of 300, so its bar is not full at first. HealhGAS has 600: a bullet2 trigger hit
// of 600 empties it, while the knife's 400 leaves 200 and needs a second contact.
std::vector<DamageProfile> specialProfiles() {
    // clang-format off
    return {
        {.name = "HealhGAS", .health = 600, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 600, .bullet3 = 600, .knife = 400}), .onCollision = Hits{100, 600, 600},
         .steps = dying({switchOff("SoundSource", "Audio"), hide("root"), show("bang"), switchOff("AIControlGAS"),
                         removeAfter(2.5, own)})},
        {.name = "HealhTANKPULEM", .health = 300, .skills = Skills::both,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), switchOff("TANKPULEM", "ai"), soundOn("AIDead1")})},
        {.name = "Hook", .health = 300, .startsWith = 200, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 300, 400},
         .steps = dying({clear("Hook"), die(), fall("AIControlHook", "AIDead12")})},
        {.name = "PARASUTEGRAN", .health = 300, .skills = Skills::hero,
         .onTrigger = crushable({.bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 300, 400},
         .steps = dying({clear("Gran"), dropParachute(), die(), fall("AIGrenadePARASHUTE", "AIDead24")})},
        {.name = "AIHEPARASUTE", .health = 200, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 200, 400},
         .steps = dying({clear("OTD"), dropParachute(), die(), fall("ControlPARASHUTE")})},
        {.name = "TRUSSIT1", .health = 500,
         .onTrigger = crushable({.bullet3 = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), fall("Trus1")})},
        {.name = "healhplazma1", .health = 500, .skills = Skills::hero,
         .onTrigger = crushable({.bullet3 = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({switchOff("trplazma"), removeAfter(1.25, own), soundOn("AIDead1"), show("iskr"),
                         switchOff("EdgeCollider", "col2"), switchOff("Sprite")})},
        {.name = "AIDINAMIT", .health = 500, .skills = Skills::both,
         .onTrigger = Hits{.bullet2 = 500, .bullet3 = 400, .knife = 500, .barrel = 3000}, .onCollision = Hits{100, 400, 500},
         .steps = {
            {onDeath,  {detonate(), hide("BOO")}},
            {onRammed, {detonate(), after(0.15, "Create")}},
            {"Create", {hide("BOO")}},
        }},
        {.name = "AIHEALTHARTA", .health = 300, .skills = Skills::hero,
         .onTrigger = Hits{.bullet3 = 400, .knife = 400}, .onCollision = Hits{50, 300, 400},
         .steps = dying({abandonGun("shoot Bool", "AIControlARTA")})},
        {.name = "AIHEALTHARTA2", .health = 300, .skills = Skills::hero,
         .onTrigger = Hits{.bullet2 = 400, .bullet3 = 400, .knife = 400}, .onCollision = Hits{50, 300, 400},
         .steps = dying({abandonGun("arta", "AIControlARTA2")})},
        {.name = "AIHEALTHARTACAR", .health = 300, .skills = Skills::hero,
         .onTrigger = Hits{.bullet3 = 400}, .onCollision = Hits{50, 300, 400},
         .steps = dying({abandonGun("shoot Bool", "AIControlARTACAR"), selfOff()})},
        {.name = "AIHEALTHARTACAR2", .health = 300,
         .onTrigger = Hits{.bullet3 = 400, .knife = 400}, .onCollision = Hits{50, 300, 400},
         .steps = dying({abandonGun("shoot Bool", "AIControlARTACAR2"), selfOff()})},
        {.name = "AI1ZOMBI", .health = 400, .skills = Skills::hero,
         .onTrigger = Hits{.bullet3 = 400, .knife = 400}, .onCollision = Hits{150, 300, 400},
         .steps = dying({die(), fall("ZombiControl1", "ZombiDead1")})},
        {.name = "AI8ZOMBI", .health = 400, .skills = Skills::hero,
         .onTrigger = Hits{.bullet2 = 400, .bullet3 = 400, .knife = 400}, .onCollision = Hits{150, 300, 400},
         .steps = dying({die(), fall("ZombiControl8", "ZombiDead8")})},
    };
    // clang-format on
}

} // namespace cinder::enemies
