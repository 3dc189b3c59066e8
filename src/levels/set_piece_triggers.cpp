/*
 * Sets off platforms, animations, rockets and fires when a zone is entered, and stops some of them
 * when it is left. Each table row becomes a Trigger kind whose steps act on objects named by its
 * fields. Many rows hide or remove their own zone and so work once. Nonlife stands apart: it has
 * no steps and watches a bar in every frame.
 */
#include "common/trigger.hpp"
#include "engine/ui/bar.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

Action animate(const Names& fields) {
    return switchOn("Animator", fields);
}

// Pairs the code with the field it reads: `needs` declares "slider", which `run` then looks up by
// the same name and type. The two must stay in step.
Action solidWhileBarLasts() {
    return {.run =
                [](Scripted& self) {
                    // Sets the collider both ways, but just at the moment the action runs: a bar
                    // at 1 leaves it on, a bar at 0 turns it off.
                    self.object().get("BoxCollider").setEnabled(self.value<BarRef>("slider")->value() > 0);
                },
            .needs = {Scripted::need<BarRef>("slider")}};
}

// StopFire and StopFire2 put off hiding themselves for 0.9 s. ONANIM and ONANIM2 pair entry with
// exit, react to tags::weight and stay in place, so they can start and stop repeatedly.
std::vector<TriggerRow> setPieceTriggers() {
    // clang-format off
    return {
        {"ONPLATROM",    {{onEntry, {show("Vert"), switchOn("Goplatform2", "Platforma"), animate("Platform"), hide(own)}}}},
        {"ONPLATROM0",   {{onEntry, {switchOn("Goplatform0", "Platforma"), hide(own), animate({"Flacon1", "Flacon2"})}}}},
        {"ONPLATROM2",   {{onEntry, {switchOn("Goplatform", "Platforma"), hide(own)}}}},
        {"ONPLATROM3",   {{onEntry, {switchOn("Goplatform2", "Platforma"), animate("Platform"), hide(own)}}}},
        {"Vzlet",        {{onEntry, {switchOn("GoHelicfon2", "samolet"), animate("fire"), hide(own)}}}},
        {"helicopterON", {{onEntry, {switchOn("GoHelicfon", "Scriptson"), hide(own)}}}},
        {"AnimOn",       {{onEntry, {animate("anim"), hide(own)}}}},
        {"AnimOn1",      {{onEntry, {animate({"anim", "anim2", "anim3"}), hide(own)}}}},
        {"AnimOn2",      {{onEntry, {animate({"anim", "anim2"}), hide(own)}}}},
        {"Rocketon",     {{onEntry, {show("Rocket")}}}},
        {"Mine",         {{onEntry, {show("Bomb"), removeNow(own)}}}},
        {"Noguns",       {{onEntry, {solidWhileBarLasts()}}}},
        {"StopFire", {
            {onEntry,  {hide("Fire1", "Fire2"), show("On2"), after(0.9, "Create")}},
            {"Create", {hide(own)}},
        }},
        {"StopFire2", {
            {onEntry,  {show("Fire1", "Fire2", "On1"), after(0.9, "Create")}},
            {"Create", {hide(own)}},
        }},
        {"ONANIM", {
            {onEntry,  {animate(own)}},
            {onExit,   {switchOff("Animator")}},
        }, tags::weight},
        {"ONANIM2", {
            {onEntry,  {animate("anim"), switchOn("Goplatform3")}},
            {onExit,   {switchOff("Animator", "anim"), switchOff("Goplatform3")}},
        }, tags::weight},
    };
    // clang-format on
}

/// A barrier that gives way for good when a health bar is empty.
class Nonlife : public Component {
public:
    static void describe(Kind<Nonlife>& kind) { kind.field("slider", &Nonlife::slider); }

    // Looked up once here, because frame() uses it for as long as the bar is empty.
    void loaded() override { barrier = object().get("BoxCollider"); }

    void frame(float) override {
        // Repeats in each frame with an empty bar. There is no branch that switches the barrier
        // back on, so refilling the bar does not restore it.
        if (slider->value() <= 0)
            barrier->switchOff();
    }

private:
    BarRef slider;
    Ref<Component> barrier;
};

} // namespace

void addSetPieceTriggers(Kinds& kinds) {
    kinds.addFamily<Trigger>(setPieceTriggers());
    kinds.add<Nonlife>("Nonlife");
}

} // namespace cinder::levels
