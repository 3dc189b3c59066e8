/*
 * Builds the damage rows of aircraft: how much health each has, what hits take from it and which
 * steps run at its death. The rows are data only; they become Health kinds when they are
 * registered, and the death steps find their objects by the names given here.
 */
#include "enemies/health/death_steps.hpp"

namespace cinder::enemies {
namespace {

using namespace death;

/// One that is only flying past stops where it is hit.
Action stopDead() {
    // Used by the three rows with 800 health, between blowing up and the delayed removal.
    return all({switchOff("Sprite"), switchOff("GoHelicfon2")});
}

} // namespace

// The trigger hits name only bullet3 and leave the rest at the defaults of Hits, while the
// collision hits give three values in order. The removal delay is how long the wreck stays after
// death, from 2.5 to 5 s. HEALVERT1 removes its own object where the other rows remove "JEEP".
std::vector<DamageProfile> aircraftProfiles() {
    // clang-format off
    return {
        {.name = "HEALSAMALET", .health = 3000,
         .onTrigger = Hits{.bullet3 = 90}, .onCollision = Hits{90, 90, 90},
         .steps = dying({blowUp("CONTROLSamolet2", "JEEPsound2", "remhumvee"), removeAfter(5, "JEEP")})},
        {.name = "HEALSAMALET2", .health = 800, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 100}, .onCollision = Hits{100, 100, 100},
         .steps = dying({blowUp("CONTROLSamolet", "JEEPsound2", {"Pl", "zn"}), stopDead(), removeAfter(5, "JEEP")})},
        {.name = "HEALVERT", .health = 3000, .skills = Skills::hero,
         .onTrigger = Hits{.bullet3 = 300}, .onCollision = Hits{100, 150, 300},
         .steps = dying({blowUp("CONTROLHELL", "JEEPsound2", "remhumvee"), removeAfter(2.5, "JEEP")})},
        {.name = "HEALVERT1", .health = 4000,
         .onTrigger = Hits{.bullet3 = 150}, .onCollision = Hits{100, 100, 150},
         .steps = dying({switchOff("GoHelicfon3", "heli"), blowUp("CONTROLHELL1", "JEEPsound2", "Helikcopter"),
                         removeAfter(2.5, own)})},
        {.name = "HEALVERT3", .health = 3000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 90}, .onCollision = Hits{90, 90, 90},
         .steps = dying({blowUp("CONTROLHELL3", "JEEPsound2", "remhumvee"), removeAfter(3, "JEEP")})},
        {.name = "HEALVERT4", .health = 800, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 300}, .onCollision = Hits{100, 150, 300},
         .steps = dying({blowUp("CONTROLHELL0", "JEEPsound2", "lopaz"), stopDead(), removeAfter(2.7, "JEEP")})},
        {.name = "HEALVERT5", .health = 800, .skills = Skills::hero,
         .onTrigger = Hits{.bullet3 = 300}, .onCollision = Hits{100, 150, 300},
         .steps = dying({blowUp("CONTROLHELL2", "JEEPsound2", "lopaz"), stopDead(), removeAfter(2.7, "JEEP")})},
        {.name = "HEALVERTGOGOGO", .health = 3000, .skills = Skills::both,
         .onTrigger = Hits{.bullet3 = 90}, .onCollision = Hits{90, 90, 90},
         .steps = dying({blowUp("CONTROLHELLGOGOGO", "JEEPsound2", "remhumvee"), removeAfter(3, "JEEP")})},
    };
    // clang-format on
}

} // namespace cinder::enemies
