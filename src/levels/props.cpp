/*
 * Makes scenery that reacts to hits. A contact on a Prop is turned into damage by the tag of what
 * struck it, the damage lowers the bar, and an empty bar starts the row's onDeath steps, which
 * schedule the rest by name. The timed charge needs no hit and runs from its start, while the gas
 * valve has no health and closes at the first bullet.
 */
#include "common/bar_health.hpp"
#include "common/steps.hpp"
#include "common/tags.hpp"
#include "engine/physics/contact.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

using namespace steps;
using namespace tags;

struct PropRow {
    std::string_view name;
    // Rows that leave this out get 400, which is four `bullet` hits of 100 for Bocha, or one
    // `bullet3`.
    float health = 400;
    std::optional<Hits> onTrigger; ///< Without a list, a trigger contact does nothing at all.
    Hits onCollision;
    StepTable steps;
};

/// Scenery that shots destroy: the Bocha kinds (barrels and boxes), and what explodes.
class Prop : public BarHealth {
public:
    // Both the base class and `row` draw on the same table row, which must outlive the prop
    // because `row` is a reference.
    explicit Prop(const PropRow& from) : BarHealth(from.steps, from.health, from.health), row(from) {}

    static void describe(Kind<Prop>& kind, const PropRow& row) { kind.inherit<BarHealth>(row.steps); }

    void triggerBegan(const Contact& contact) override { take(row.onTrigger, contact); }
    void collisionBegan(const Contact& contact) override { take(row.onCollision, contact); }

    void switchBarOff() { slider->widget()->switchOff(); }

private:
    // onCollision is a plain Hits and converts to a filled optional, so the early return can
    // happen for triggers alone.
    void take(const std::optional<Hits>& hits, const Contact& contact) {
        if (!hits)
            return;
        lower(hits->of(contact.tag()));
        // Must follow lower(), so that the hit that empties the bar is also the one that starts
        // onDeath.
        dieIfEmpty();
    }

    const PropRow& row;
};

/// A box that falls apart by its own animation, and stays as the animation leaves it.
StepTable collapse(const Names& shown) {
    // The collider goes off at death, 1.3 s before the animation is stopped, so the box does not
    // block the way while it falls apart.
    return {{onDeath, {show(shown), switchOn("Animator"), switchOff("BoxCollider"), after(1.3, "Create")}},
            {"Create", {switchOff("Animator"), selfOff()}}};
}

StepTable explode(float blastLasts) {
    // Both removals count from the death. With blastLasts at 0.2, "BOO" is gone after 0.2 s and
    // "BAREL" after 2 s.
    return {{onDeath,
             {playOnce("SHOOTBTR2"), hide("Barel"), show("BOO", "bang"), removeAfter(blastLasts, "BOO"),
              removeAfter(2, "BAREL")}}};
}

// clang-format off
std::vector<PropRow> props() {
    // Bocha's steps do not run in the order listed: "bullet" is hidden at 0.2 s, its collider goes
    // off at 0.5 s, and the box itself is hidden at 3 s. Bocha2, DINAMITBOOM and BARRELBOOM name
    // no onTrigger, so trigger contacts leave them unharmed. DINAMITBOOM has 100 health and takes
    // two `bullet` hits; BARRELBOOM has 300 and takes six, or one `bullet2`.
    return {
        {.name = "Bocha",
         .onTrigger = Hits{.bullet3 = 400, .heroRocket = 400, .heroMissile = 400},
         .onCollision = {.bullet = 100, .bullet2 = 200, .bullet3 = 400, .heroRocket = 400, .heroMissile = 400},
         .steps = {
            {onDeath,   {freeze(), show("bullet", "boom"), hide("bocha"), switchOff("BoxCollider"),
                         after(3, "Create"), after(0.2, "Create2")}},
            {"Create2", {hide("bullet"), after(0.3, "Create3")}},
            {"Create3", {switchOff("BoxCollider", "bullet")}},
            {"Create",  {hide(own)}},
        }},
        {.name = "Bocha2",
         .onCollision = {.bullet = 100, .bullet2 = 200, .bullet3 = 400},
         .steps = {{onDeath, {show("elect"), removeNow(own), call(&Prop::switchBarOff)}}}},
        {.name = "Bocha3",
         .onTrigger = Hits{.bullet3 = 400, .knife = 500, .heroRocket = 500, .heroMissile = 500},
         .onCollision = {.bullet = 200, .bullet2 = 400, .bullet3 = 400, .heroRocket = 500, .heroMissile = 500},
         .steps = collapse("smoke")},
        {.name = "Bocha4",
         .onTrigger = Hits{.bullet3 = 400, .knife = 400, .heroRocket = 500, .heroMissile = 500},
         .onCollision = {.bullet = 100, .bullet2 = 200, .bullet3 = 400, .heroRocket = 500, .heroMissile = 500},
         .steps = {
            {onDeath,   {freeze(), show("boom"), hide("bocha"), switchOff("BoxCollider"), after(10, "Create")}},
            {"Create",  {hide(own)}},
        }},
        {.name = "Bocha5",
         .onTrigger = Hits{.bullet3 = 400, .knife = 400, .heroRocket = 500, .heroMissile = 500},
         .onCollision = {.bullet = 200, .bullet2 = 400, .bullet3 = 400, .heroRocket = 500, .heroMissile = 500},
         .steps = collapse({"obj", "smoke"})},
        {.name = "DINAMITBOOM", .health = 100, .onCollision = {.bullet = 50, .bullet2 = 100}, .steps = explode(0.2)},
        {.name = "BARRELBOOM", .health = 300, .onCollision = {.bullet = 50, .bullet2 = 300, .car = 3000},
         .steps = explode(0.1)},
    };
}

/// A charge whose fuse is lit when it is shown.
Script timedCharge() {
    // Counted from the start, "damage" is shown at 1.3 s and hidden at 1.4 s, and the whole charge
    // is hidden at 7.3 s. The short span limits how long the blast can hurt.
    return {"Bocha6", {
        {onStart,   {after(1.3, "Create")}},
        {"Create",  {hide("dinamite"), show("damage", "boom"), after(0.1, "Create2"), after(6, "Create3")}},
        {"Create2", {hide("damage")}},
        {"Create3", {hide(own)}},
    }};
}

Script gasValve() {
    // Valve::collisionBegan runs "Close" directly. No step opens the valve again.
    return {"VENTIL", {
        {"Close", {hide("Ventil1"), show("Ventil2"), hide("Gas", "On"), selfOff(), switchOff("EdgeCollider", "Damage")}},
    }};
}
// clang-format on

/// Shuts off a jet of gas when a bullet hits it.
class Valve : public Scripted {
public:
    using Scripted::Scripted;

    static void describe(Kind<Valve>& kind, const Script& script) { kind.inherit<Scripted>(script); }

    void collisionBegan(const Contact& contact) override {
        // These are the constants from tags.hpp, unrelated to the name "bullet" in the Bocha
        // steps. Contacts with other tags do nothing.
        if (contact.hasTag(bullet) || contact.hasTag(bullet2))
            runStep("Close");
    }
};

} // namespace

void addProps(Kinds& kinds) {
    kinds.addFamily<Prop>(props());
    kinds.addFamily<Scripted>(std::array{timedCharge()});
    kinds.addFamily<Valve>(std::array{gasValve()});
}

} // namespace cinder::levels
