#include "common/steps.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

/// An area that begins to hurt only once it can be seen.
Script hurtsAfter(std::string_view name, float delay) {
    return {name,
            {{onStart, {switchOff("BoxCollider"), after(delay, "Create")}}, {"Create", {switchOn("BoxCollider")}}}};
}

std::vector<Script> hazards() {
    return {
        hurtsAfter("GasDamage", 0.8),
        hurtsAfter("FireDamage", 0.4),
        {"Ofdamage10", {{onStart, {after(6.8, "Create")}}, {"Create", {switchOff("BoxCollider")}}}},
        {"Gasstop", {{onStart, {removeAfter(7, own)}}}},
    };
}

} // namespace

void addHazards(Kinds& kinds) {
    kinds.addFamily<Scripted>(hazards());
}

} // namespace cinder::levels
