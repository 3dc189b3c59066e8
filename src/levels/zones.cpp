/*
 * Fights that lock the view and the way out until a bar is empty, and edges of a level that hold
 * the view while something stands there. A combat row lists only what is special to its zone;
 * withCommonSteps adds the locking and unlocking before the row is registered. Entry comes from
 * Trigger, while release comes from CombatZone, which watches the bar each frame and runs the
 * onRelease step.
 */
#include "common/trigger.hpp"
#include "engine/ui/bar.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

// Not a moment that Trigger knows of: the step runs only because CombatZone::frame asks for it.
// The brackets keep it apart from the "Create" names in the tables.
constexpr StepName onRelease = "(release)";

/// Holds the view and shuts the hero in from its entry until the watched bar is empty. The AICANVAS kinds.
class CombatZone : public Trigger {
public:
    using Trigger::Trigger;

    // Adds the bar as a field to be set in the scene, and leaves the row of steps to Trigger.
    static void describe(Kind<CombatZone>& kind, const TriggerRow& row) {
        kind.field("slider", &CombatZone::slider).inherit<Trigger>(row);
    }

    void frame(float) override {
        // Looks at the bar alone, not at whether the hero is inside. No flag records that the
        // release has run; it is the release step that hides the zone itself.
        if (slider->value() <= 0)
            runStep(onRelease);
    }

private:
    BarRef slider;
};

/// Puts what every zone does in front of what this one does at the same moment.
TriggerRow withCommonSteps(TriggerRow zone) {
    // Steps are matched by the text of their name. If the zone has the step, the actions go in
    // front of its own and the search ends there; if not, a new step is added, so a row may leave
    // out onRelease altogether, as AICANVAS does.
    const auto prepend = [&](StepName moment, std::vector<Action> actions) {
        for (Step& step : zone.steps)
            if (step.name.text == moment.text)
                return void(step.actions.insert(step.actions.begin(), actions.begin(), actions.end()));
        zone.steps.push_back({moment, std::move(actions)});
    };
    // Goes first so that the view is held and the way shut before any enemy of the zone shows. For
    // AICANVAS3 the entry becomes hold, show "notgo", then its own show of "Vert" and the rest.
    prepend(onEntry, {holdCamera(), show("notgo")});
    // In AICANVAS3 and AICANVAS4 the row's own hiding follows these two in the same step. The zone
    // is hidden along with "notgo".
    prepend(onRelease, {releaseCamera(), hide("notgo", own)});
    return zone;
}

/// Takes the view back from anything that releases it while the hero is inside.
Step keepsHolding() {
    // Rows that lack this step hold the camera just once, on entry, and would not get it back if
    // another zone let it go.
    return {onStay, {holdCamera()}};
}

// Starts the doors' animators and nothing more; the enemies behind them are woken by later steps,
// timed to the opening.
Action open(const Names& doors) {
    return switchOn("Animator", doors);
}

// Switches on two components of one enemy together. It does not show the enemy: AICANVAS10 shows
// a3 and a5 on entry and wakes them 0.7 s later, when their doors have had time to open.
Action wake(const char* enemy, std::string_view brain, std::string_view health) {
    return all({switchOn(brain, enemy), switchOn(health, enemy)});
}

// clang-format off
std::vector<TriggerRow> combatZones() {
    // Delays count from the step that holds them. In AICANVAS6 the first group shows on entry,
    // "Vert" at 5.2 s, ai5 and ai6 at 6.7 s, and ai7 to ai10 at 9.2 s. These timers run by the
    // clock and do not wait for earlier enemies to fall.
    return {
        {"AICANVAS", {
            {onEntry,    {show("a1", "a2", "a3", "a4")}},
        }},
        {"AICANVAS0", {
            {onEntry,    {after(1, "Create0"), show("a3")}},
            {"Create0",  {show("a1", "a2"), after(2.6, "Create")}},
            {"Create",   {show("a4", "a6"), after(2.6, "Create2")}},
            {"Create2",  {show("a7")}},
        }},
        {"AICANVAS00", {
            {onEntry,    {after(0.5, "Create0"), show("a3")}},
            {"Create0",  {show("a1", "a2"), after(1, "Create1")}},
            {"Create1",  {show("a4", "a5")}},
        }},
        {"AICANVAS2", {
            keepsHolding(),
            {onEntry,    {after(0.8, "Create"), show("a1", "a4", "a5", "a6", "a7")}},
            {"Create",   {show("a2"), after(0.8, "Create2")}},
            {"Create2",  {show("a3")}},
        }},
        {"AICANVAS3", {
            keepsHolding(),
            {onEntry,    {show("Vert"), after(1.8, "Create"), show("a1", "a2")}},
            {"Create",   {show("a3", "a4")}},
            {onRelease,  {hide("helicopter")}},
        }},
        {"AICANVAS4", {
            keepsHolding(),
            {onEntry,    {show("texniksolder"), after(1.2, "Create00")}},
            {"Create00", {show(numbered("ai", 1, 4)), after(1, "Create"), after(5, "Create1")}},
            {"Create",   {show("CAR1", "CAR2")}},
            {"Create1",  {show("ai5", "ai6")}},
            {onRelease,  {hide("texniksolder")}},
        }},
        {"AICANVAS5", {
            keepsHolding(),
            {onEntry,    {after(0.6, "Create"), show("ai1", "ai2", "ai3", "Samolet")}},
            {"Create",   {show("Furg"), after(0.1, "Create2")}},
            {"Create2",  {show("Furg2")}},
        }},
        {"AICANVAS6", {
            keepsHolding(),
            {onEntry,    {after(5.2, "Create2"), show("CAR", numbered("ai", 1, 4))}},
            {"Create2",  {show("Vert"), after(1.5, "Create0")}},
            {"Create0",  {show("ai5", "ai6"), after(2.5, "Create3")}},
            {"Create3",  {show(numbered("ai", 7, 10))}},
        }},
        {"AICANVAS7", {
            {onEntry,    {after(3.2, "Create00"), show("a01", "a02", "a03")}},
            {"Create00", {show("Furg", "a1", "a2", "a3", "a9", "a11"), after(4, "Create0")}},
            {"Create0",  {show("a4", "a5", "a6", "a10"), after(3, "Create2")}},
            {"Create2",  {show("a7", "a8")}},
        }},
        {"AICANVAS8", {
            {onEntry,    {show("a1", "a2", "Robot1", "Robot2"), after(1.5, "Create")}},
            {"Create",   {switchOn("Goplatform4", "Elevator1"), show("a3", "a4"), after(0.5, "Create2")}},
            {"Create2",  {switchOn("Goplatform4", "Elevator2")}},
        }},
        {"AICANVAS9", {
            {onEntry,    {show("a3", "a4"), open({"door3", "door4"}), after(0.7, "Create"), after(1.5, "Create2")}},
            {"Create",   {wake("a8", "AIGrenade", "AIGR"), wake("a9", "AIGrenade", "AIGR"), show("a1"),
                          after(0.5, "Create2")}},
            {"Create2",  {open("door1"), after(0.7, "Create3")}},
            {"Create3",  {wake("a10", "AIControlShootTATA", "AIShootTATA"), after(0.7, "Create4")}},
            {"Create4",  {show("a5", "a6"), after(1, "Create5")}},
            {"Create5",  {show("a7")}},
        }},
        {"AICANVAS10", {
            {onEntry,    {show("a1", "a2", "a3", "a5"), open({"door1", "door3"}), after(0.7, "Create"),
                          after(4, "Create2")}},
            {"Create",   {wake("a3", "AIGrenadeSIT1", "AIGranSIT1"), wake("a5", "AIControlShootROBOt2", "AIShootROBOT2"),
                          after(2, "Create2")}},
            {"Create2",  {open("door2"), show("a4"), after(0.7, "Create3")}},
            {"Create3",  {wake("a4", "AIControlHook", "Hook")}},
        }},
        {"AICANVAS11", {
            {onEntry,    {show(numbered("a", 1, 4)), after(1, "Create")}},
            {"Create",   {show("Rocket1"), after(0.7, "Create2")}},
            {"Create2",  {show("Rocket2"), after(0.7, "Create03"), after(1.5, "Create3")}},
            {"Create03", {show("Rocket3"), after(0.7, "Create04")}},
            {"Create04", {show("Rocket4")}},
            {"Create3",  {show("ROKETNICA", "a5", "a6"), after(5, "Create4")}},
            {"Create4",  {show(numbered("a", 7, 10)), after(5, "Create5")}},
            {"Create5",  {show("a11", "a12", "a13"), after(4, "Create6")}},
            {"Create6",  {show("a14", "a15"), after(3, "Create7")}},
            {"Create7",  {show("a16", "a17")}},
        }},
        {"AICANVASFurg", {
            keepsHolding(),
            {onEntry,    {after(0.4, "Create"), show("Furg")}},
            {"Create",   {show(numbered("ai", 1, 4))}},
        }},
        {"AICANVASFurg2", {
            {onEntry,    {after(0.8, "Create"), show("a1"), after(0.5, "Create3")}},
            {"Create3",  {show(numbered("AI", 1, 4))}},
            {"Create",   {show("Furg2", "a2"), after(0.8, "Create2")}},
            {"Create2",  {show("a3")}},
        }},
        {"AICANVASFurg3", {
            keepsHolding(),
            {onEntry,    {show("Furg"), after(2.3, "Create"), show("a11", "a12")}},
            {"Create",   {show("Furg2"), after(3, "Create2")}},
            {"Create2",  {switchOn("AIFurgonON"), show("a13")}},
        }},
    };
}

/// Holds the view at the edge of a level for as long as the hero or the car is there.
TriggerRow edgeZone(std::string_view name, tags::Tag tag) {
    // onStay repeats the entry so that the hold and the sign come back if another zone's release
    // takes them away. Unlike a combat zone it lets go on exit, watches no bar and does not hide
    // itself, so it works again at the next visit.
    return {name, {
        {onEntry, {holdCamera(), show("STOP")}},
        {onStay,  {holdCamera(), show("STOP")}},
        {onExit,  {releaseCamera(), hide("STOP")}},
    }, tag};
}
// clang-format on

} // namespace

// Two kinds of zone need two ways of registering, because only the combat zones have a bar to
// watch.
void addZones(Kinds& kinds) {
    // Rows must pass through withCommonSteps here: by themselves they neither shut the hero in nor
    // let him out again. It works on a copy of the row.
    for (const TriggerRow& zone : combatZones())
        kinds.add<CombatZone>(zone.name, withCommonSteps(zone));
    // Plain triggers, given without the common steps, since "notgo" and the release belong to
    // fights. The same row serves hero and car, with only the name and the tag changed.
    kinds.addFamily<Trigger>(std::array{edgeZone("DONTGO", tags::player), edgeZone("DONTGOCAR", tags::car)});
}

} // namespace cinder::levels
