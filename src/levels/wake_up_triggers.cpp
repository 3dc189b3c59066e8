/*
 * Triggers that bring waiting enemies into play when entered. Ambushes show a numbered group at
 * once and hide the trigger; robot doors start the door and show the enemy, then switch on its
 * behaviour after a pause. The rows are built by small helpers and registered as Trigger kinds
 * under their names.
 */
#include "common/trigger.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

// Enemies and trigger change in the same step, with no timer between.
TriggerRow ambush(std::string_view name, const Names& enemies) {
    return {name, {{onEntry, {show(enemies), hide(own)}}}};
}

// A count of 3 gives AI1, AI2 and AI3, which must be the names of the objects in the scene.
Names soldiers(int count) {
    return numbered("AI", 1, count);
}
// The first name has no number, so numbering starts at 2: a count of 3 gives AIPARASHUTE,
// AIPARASHUTE2 and AIPARASHUTE3. With a count of 1 the range runs from 2 to 1 and has to add
// nothing.
Names paratroopers(int count) {
    return {"AIPARASHUTE", numbered("AIPARASHUTE", 2, count)};
}

/// Opens a door and shows the enemy behind it, who stands still until the door is open.
TriggerRow door(std::string_view name, float opening, Action wakeEnemy, const Names& shown = "Robo") {
    // The pause `opening` should match the length of the door's animation. The trigger hides
    // itself in the second step, together with the waking.
    return {name,
            {{onEntry, {switchOn("Animator", "Door"), show(shown), after(opening, "Create")}},
             {"Create", {hide(own), std::move(wakeEnemy)}}}};
}

// Acts on "Robo" alone, so the "Din" that DOORROBOT4 also shows gets nothing switched on here.
Action wake(std::string_view kind) {
    return switchOn(kind, "Robo");
}

std::vector<TriggerRow> wakeUpTriggers() {
    // DOORROBOT5 has two behaviours to start and joins them with all, because door takes a single
    // action.
    return {
        ambush("AION3", soldiers(2)),
        ambush("AION2", soldiers(3)),
        ambush("AION5", soldiers(4)),
        ambush("AION", soldiers(5)),
        ambush("AION4", soldiers(5)),
        {"AION6", {{onEntry, {hide(own), show(soldiers(6))}}}},
        ambush("AION7", soldiers(7)),
        ambush("AION8", soldiers(8)),
        ambush("AION9", soldiers(9)),
        ambush("AION10", soldiers(10)),
        ambush("PARASUTEON", paratroopers(1)),
        ambush("PARASHUT2", paratroopers(2)),
        ambush("PARASHUT3", paratroopers(3)),
        ambush("PARASUTEON2", paratroopers(4)),
        door("DOORROBOT1", 0.8, wake("AIControlShootROBOt1")),
        door("DOORROBOT2", 0.7, wake("AIControlShootTATA")),
        door("DOORROBOT3", 0.7, wake("AIControlHook")),
        door("DOORROBOT4", 0.8, wake("AIControlShootROBOt3"), {"Robo", "Din"}),
        door("DOORROBOT5", 0.7, all({wake("AIControlShoot"), wake("AIShoot")})),
        door("DOORROBOT6", 0.8, wake("AIControlShootROBOt2")),
        door("DOORROBOT7", 0.8, wake("AIControlShootROBOt4")),
        door("DOORROBOT8", 0.8, wake("AIControlDINAMIT")),
    };
}

} // namespace

void addWakeUpTriggers(Kinds& kinds) {
    kinds.addFamily<Trigger>(wakeUpTriggers());
}

} // namespace cinder::levels
