/*
 * Builds the damage rows of the soldiers, vehicle riders and robots, with the steps of their
 * deaths. Many rows combine die() with fall(), which stops the brain, plays the cry, turns the
 * hitbox off and schedules the removal. Riders and robots have table helpers of their own, because
 * they are put away in another manner or at another time. Nearly all tables have the single
 * onDeath step; those of the riders and of AIShootSIT1 go on to named steps that onDeath schedules
 * with after().
 */
#include "enemies/health/death_steps.hpp"

namespace cinder::enemies {
namespace {

using namespace death;

/// One that rides a vehicle loses its footing, and is then put away.
StepTable unseated(std::string_view attack, std::string_view brain, Action putAway) {
    // The death runs in three stages: onDeath at once, Create2 at 0.27 and Create at 0.9. The
    // delays set that order, not the place in the table. The names given to after() have to match
    // the keys below letter for letter, or the later stage is not the one that runs. fall() is not
    // used here because it always removes `own`, while a rider's end is up to `putAway`:
    // AIShootCar passes removeNow(own), and the other riders pass hideBody(). `putAway` is stored
    // in the Create step, so building the table does not carry it out.
    return {{onDeath,
             {die(), clear(attack), switchOff(brain), after(0.9, "Create"), soundOn("AIDead1"), hitboxOff(),
              after(0.27, "Create2")}},
            {"Create2", {switchOff("CircleCollider", "BODY")}},
            {"Create", {std::move(putAway)}}};
}

// Puts the body out of sight without a removal, unlike fall() or removeNow(own). The
// CircleCollider is switched off as a separate action beside the hiding.
Action hideBody() {
    return all({hide(own), switchOff("CircleCollider")});
}

// Spells out the steps of fall() instead of calling it, because the removal comes at 1.25 rather
// than 0.9, which leaves `iskr` longer on show. The attack cleared is fixed as OTD, so a robot
// with another attack would need its own table.
StepTable shortCircuit(std::string_view brain) {
    return dying(
        {die(), clear("OTD"), switchOff(brain), removeAfter(1.25, own), soundOn("AIDead1"), show("iskr"), hitboxOff()});
}

} // namespace

// crushable gives car and barrel 3000, above the highest health here, AIShootROBOT2's 1100, so one
// such contact kills any row that uses it. AIShoot3 and AIShoot4 write out the barrel's 3000 alone
// and name no amount for the car. AIShootROBOT2 withstands ten knife contacts of 100 and dies at
// the eleventh. AIShootSIT1 also loses health through the Damage handler, which makes no death
// check itself; diesInPhysicsStep has physicsStep make it. The robots' brain names end in a small
// t before the number, unlike the row names, and must stay so to match.
std::vector<DamageProfile> soldierProfiles() {
    // clang-format off
    return {
        {.name = "AIGR", .health = 300, .skills = Skills::both,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 300, 400},
         .steps = dying({clear("Gran"), die(), fall("AIGrenade", "AIDead24")})},
        {.name = "AIGranSIT1", .health = 500, .skills = Skills::both,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), clear("Gran"), fall("AIGrenadeSIT1")})},
        {.name = "AIGranSIT2", .health = 500, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), soundOn("AIDead1"), hitboxOff(), hide("DinamiteOn")})},
        {.name = "AIGranSITBTR", .health = 500, .skills = Skills::hero,
         .onTrigger = crushable({.bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), clear("Gran"), fall("AIGrenadeSITBTR")})},
        {.name = "AIGranSITTANK", .health = 500,
         .onTrigger = crushable({.bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), clear("Gran"), switchOff("AIGrenadeSITTANK"), removeAfter(0.9, own),
                         soundOn("AIDead1")})},
        {.name = "AIShoot", .health = 400, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), clear("OTD"), fall("AIControlShoot")})},
        {.name = "AIShoot3", .health = 200, .skills = Skills::both,
         .onTrigger = Hits{.bullet2 = 400, .bullet3 = 400, .knife = 400, .barrel = 3000}, .onCollision = Hits{100, 200, 400},
         .steps = dying({die(), fall("AIControlShoot3")})},
        {.name = "AIShoot4", .health = 200, .skills = Skills::both,
         .onTrigger = Hits{.bullet2 = 400, .bullet3 = 400, .knife = 400, .barrel = 3000}, .onCollision = Hits{100, 200, 400},
         .steps = dying({die(), fall("AIControlShoot4")})},
        {.name = "AIShootBAZOOKA", .health = 500, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), fall("AIControlBAZOOKA")})},
        {.name = "AIShootCar", .health = 500, .skills = Skills::car,
         .onTrigger = crushable({.bullet2 = 500, .bullet3 = 500}), .onCollision = Hits{100, 500},
         .steps = unseated("OTD", "AIControlShoot", removeNow(own))},
        {.name = "AIShootCar1", .health = 500, .skills = Skills::car,
         .onTrigger = crushable({.bullet2 = 500, .bullet3 = 500}), .onCollision = Hits{100, 500},
         .steps = unseated("OTD", "AIControlShootTATA", hideBody())},
        {.name = "AIShootCar2", .health = 500, .skills = Skills::car,
         .onTrigger = crushable({.bullet2 = 500, .bullet3 = 500}), .onCollision = Hits{100, 500},
         .steps = unseated("OTD", "AIControlShootTATA1", hideBody())},
        {.name = "AIShootCar3", .health = 500, .skills = Skills::car,
         .onTrigger = crushable({}), .onCollision = Hits{100, 500},
         .steps = unseated("Gran", "AIGrenade", hideBody())},
        {.name = "AIShootROBOT1", .health = 500, .skills = Skills::hero,
         .onTrigger = crushable({.bullet3 = 400, .knife = 100}), .onCollision = Hits{100, 250, 400},
         .steps = shortCircuit("AIControlShootROBOt1")},
        {.name = "AIShootROBOT2", .health = 1100, .skills = Skills::hero,
         .onTrigger = crushable({.bullet3 = 400, .knife = 100}), .onCollision = Hits{100, 200, 400},
         .steps = shortCircuit("AIControlShootROBOt2")},
        {.name = "AIShootROBOT3", .health = 800, .skills = Skills::hero,
         .onTrigger = crushable({.bullet3 = 400, .knife = 100}), .onCollision = Hits{100, 250, 400},
         .steps = shortCircuit("AIControlShootROBOt3")},
        {.name = "AIShootROBOT4", .health = 800, .skills = Skills::hero,
         .onTrigger = crushable({.bullet3 = 400, .knife = 100}), .onCollision = Hits{100, 250, 400},
         .steps = shortCircuit("AIControlShootROBOt4")},
        {.name = "AIShootSIT1", .health = 500,
         .onTrigger = crushable({}), .onCollision = Hits{100, 500},
         .diesInPhysicsStep = true, .hasDamageHandler = true, .steps = {
            {onDeath,  {die(), switchOff("AIControlShootSIT1"), after(0.9, "Create"), soundOn("AIDead1"), hitboxOff()}},
            {"Create", {hideBody()}},
        }},
        {.name = "AIShootSIT2", .health = 500, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), fall("AIControlShootSIT2")})},
        {.name = "AIShootTATA", .health = 500, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), clear("OTD"), fall("AIControlShootTATA")})},
        {.name = "AIShootTATA1", .health = 500, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), clear("OTD"), fall("AIControlShootTATA1")})},
        {.name = "Aihelraceta", .health = 500, .skills = Skills::both,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), clear("OTD"), fall("AIshootraceta")})},
        {.name = "Aihelraceta1", .health = 500, .skills = Skills::hero,
         .onTrigger = crushable({.bullet2 = 400, .bullet3 = 400, .knife = 400}), .onCollision = Hits{100, 500, 400},
         .steps = dying({die(), clear("OTD"), fall("AIshootraceta1"), hide("Parashute", "AIPARASHUTEOFF")})},
    };
    // clang-format on
}

} // namespace cinder::enemies
