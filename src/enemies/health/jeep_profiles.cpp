/*
 * Builds the damage rows of the jeeps and the step tables of their deaths. Small helpers wrap
 * blowUp with the sound and part names of one jeep layout: mortarJeep and chaser return whole
 * tables, while jeep and gunJeep return a single action, so that a row can set its own steps
 * around it. Every table here has just the onDeath step.
 */
#include "enemies/health/death_steps.hpp"

namespace cinder::enemies {
namespace {

using namespace death;

// `wheels` is the upper bound given to numbered, so it has to fit the WEELS parts of the vehicle:
// 2 unless the row says otherwise, as AIHEALTHJEEP00 does with 4.
Action jeep(std::string_view brain, int wheels = 2) {
    return blowUp(brain, "JEEPsound", {"JEEP", numbered("WEELS", 1, wheels)});
}

// Leaves the removal to the caller, since the tables built on it remove `GL` at different times: 2
// for AIHEALTHJEEP2, 2.2 for the others.
Action gunJeep(std::string_view brain) {
    return blowUp(brain, "JEEPsound2", {"WEELS1", "WEELS2", "humvee"});
}

StepTable mortarJeep(std::string_view brain) {
    return dying({blowUp(brain, "JEEPsound3", {"humvee10", "WEEL1", "WEEL2"}), removeAfter(2.4, "Obj")});
}

/// One that a mover brings in stops where it is hit.
StepTable chaser(std::string_view brain) {
    // GoHelicfon and the EdgeCollider go off together with the brain, while `GL` stays until 2.2.
    return dying({gunJeep(brain), switchOff("GoHelicfon"), switchOff("EdgeCollider"), removeAfter(2.2, "GL")});
}

} // namespace

// AIHEALTHJEEP4's trigger list takes 250 for a bullet3, so its 1000 lasts four such hits, and
// fifty of the knife's 20. A row without onTrigger, such as AIHEALTHJEEP5, loses health to
// collisions but not to trigger contacts. Brain names do not follow the row names: AIHEALTHJEEP4
// stops AIControJEEP2, while AIHEALTHJEEP04 stops AIControJEEP4.
std::vector<DamageProfile> jeepProfiles() {
    // clang-format off
    return {
        {.name = "AIHEALTHJEEP", .health = 1000, .skills = Skills::both,
         .onTrigger = Hits{.bullet2 = 150, .bullet3 = 150, .knife = 20}, .onCollision = Hits{50, 150, 150},
         .steps = dying({show("REm"), jeep("AIControJEEP"), shake(0.4, 0.3), removeAfter(2, "Obj")})},
        {.name = "AIHEALTHJEEP0", .health = 1200, .skills = Skills::car,
         .onCollision = Hits{100, 150, 250},
         .steps = dying({jeep("AIControJEEP"), shake(0.3)})},
        {.name = "AIHEALTHJEEP00", .health = 1500, .skills = Skills::car,
         .onCollision = Hits{50, 70, 100},
         .steps = dying({jeep("AIControJEEP", 4), shake(0.3)})},
        {.name = "AIHEALTHJEEP01", .health = 1200, .skills = Skills::hero,
         .onTrigger = Hits{.bullet3 = 400, .knife = 20}, .onCollision = Hits{100, 150, 400},
         .steps = dying({jeep("AIControJEEP")})},
        {.name = "AIHEALTHJEEP4", .health = 1000, .skills = Skills::hero,
         .onTrigger = Hits{.bullet3 = 250, .knife = 20}, .onCollision = Hits{100, 150, 250},
         .steps = dying({show("REm"), jeep("AIControJEEP2"), shake(0.3)})},
        {.name = "AIHEALTHJEEP3", .health = 2000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 300}, .onCollision = Hits{100, 150, 300},
         .steps = mortarJeep("AIControJEEP3")},
        {.name = "AIHEALTHJEEP04", .health = 2000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 300}, .onCollision = Hits{100, 150, 300},
         .steps = mortarJeep("AIControJEEP4")},
        {.name = "AIHEALTHJEEP2", .health = 2000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 250, .knife = 20}, .onCollision = Hits{50, 150, 250},
         .steps = dying({gunJeep("JEEPRUN0"), hide("ai", "gun"), removeAfter(2, "GL")})},
        {.name = "AIHEALTHJEEP5", .health = 2000, .skills = Skills::hero,
         .onCollision = Hits{.bullet = 100, .bullet2 = 150, .bullet3 = 200, .knife = 20},
         .steps = dying({gunJeep("JEEPRUN3"), removeAfter(2.2, "GL")})},
        {.name = "AIHEALTHJEEP6", .health = 2000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 300}, .onCollision = Hits{100, 150, 300},
         .steps = chaser("JEEPRUN4")},
        {.name = "AIHEALTHJEEPGOGOGO", .health = 2000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 300}, .onCollision = Hits{100, 150, 300},
         .steps = chaser("JEEPRUNGOGOGO")},
    };
    // clang-format on
}

} // namespace cinder::enemies
