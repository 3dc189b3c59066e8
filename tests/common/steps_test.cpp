/*
 * Builds components from tables of handlers and steps and checks the rules around them. A field
 * that a step uses must be given and must fit that step when the scene loads, a failed step ends
 * its handler, and a table that schedules an unknown handler is refused.
 */
#include "common/steps.hpp"

#include "support/stage.hpp"

namespace cinder {
namespace {

using namespace steps;

// Open shows both objects and a second later runs Wake, which switches on the WhenShown of a2, so
// a2 must refer to an object that has one.
void addDoor(Kinds& kinds) {
    kinds.add<Scripted>("Door", Script{"Door",
                                       {{handler("Open"), {show("a1", "a2"), after(1, "Wake")}},
                                        {"Wake", {switchOn("WhenShown", "a2")}}}});
}

TEST(Steps, AKindsFieldsAndChecksFollowFromItsTable) {
    Stage stage{addDoor};
    EXPECT_THAT(stage.loadError(R"({ name = "A", components = { { "Door", a1 = ref "A" } } })"),
                testing::HasSubstr("Door: 'a2' is missing"));
    EXPECT_THAT(stage.loadError(R"({ name = "A", components = { { "Door", a1 = ref "A", a2 = ref "A" } } })"),
                testing::HasSubstr("Door: 'A' has no WhenShown"));
}

TEST(Steps, ARemovedObjectEndsTheStepAndItsChain) {
    Stage stage{addDoor};
    stage.load(R"({ name = "Gone", active = false },
        { name = "Late", active = false, components = { { "WhenShown", calls = {}, enabled = false } } },
        { name = "Door", components = { { "Door", a1 = ref "Gone", a2 = ref "Late" },
                                        { "WhenShown", delay = 1, calls = { { call = "Open" } } } } })");
    // With Gone removed, showing a1 fails, so a2 stays hidden and Wake is never scheduled. The
    // three seconds cover both one-second delays.
    stage["Gone"].remove();
    stage.run(3);
    EXPECT_FALSE(stage["Late"].shown());
    EXPECT_THAT(stage.timesOf("step", "Door"), testing::IsEmpty());
    EXPECT_EQ(stage.takeErrors().size(), 1u);
}

TEST(Steps, ATableCannotScheduleAStepThatItLacks) {
    Kinds kinds;
    // The table is checked as the kind is added, before an object uses it.
    EXPECT_THROW(kinds.add<Scripted>("Typo", Script{"Typo", {{onStart, {after(1, "Craete")}}}}), std::logic_error);
}

} // namespace
} // namespace cinder
