#pragma once

#include "common/steps.hpp"
#include "enemies/health/health.hpp"

/// What deaths are made of, beside the common vocabulary.
namespace cinder::enemies::death {

using namespace steps;

/// The table of a death that has no timed steps.
inline StepTable dying(std::vector<Action> actions) {
    return {{onDeath, std::move(actions)}};
}

/// Being run over, or caught in a barrel's blast, kills it as well.
constexpr Hits crushable(Hits hits) {
    hits.car = hits.barrel = 3000;
    return hits;
}

/// Starts the death animation.
Action die();
Action soundOn(const char* field);
Action hitboxOff(const char* field = "BODY");

/// How a soldier ends: its brain stops, it cries out, shots pass through it, and it is gone when it has fallen.
Action fall(std::string_view brain, const char* cry = "AIDead1");

/// How a machine ends: its parts give way to the blast `Nuke`, and its brain stops.
Action blowUp(std::string_view brain, const char* sound, const Names& parts);

/// Shakes the camera, for a time that depends on the sort of contact that killed.
Action shake(float afterTrigger, float afterCollision);
inline Action shake(float length) {
    return shake(length, length);
}

} // namespace cinder::enemies::death
