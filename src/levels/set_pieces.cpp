/*
 * Plays timed sequences that begin by themselves as soon as their object starts. In the scripts,
 * onStart schedules the first named step and each step schedules the next, up to one that hides,
 * removes or switches off the script's own object or component, or just schedules nothing more.
 * Two components handle plain clean-up: one after a fixed time, the other when a particle effect
 * has died down.
 */
#include "common/steps.hpp"
#include "engine/render/particles.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

/// Three rockets go up, and after their flight four come down.
Script rocketSalvo(std::string_view name, float betweenLaunches, float flight) {
    // clang-format off
    return {name, {
        {onStart,   {after(betweenLaunches, "Create")}},
        {"Create",  {show("Raceta2"), after(betweenLaunches, "Create2")}},
        {"Create2", {show("Raceta3"), after(betweenLaunches, "Create3")}},
        {"Create3", {show("Raceta4"), after(flight, "Create4")}},
        {"Create4", {show("p1"), after(0.4, "Create5")}},
        {"Create5", {show("p2"), after(0.4, "Create6")}},
        {"Create6", {show("p3"), after(0.5, "Create7")}},
        {"Create7", {show("p4"), after(2, "Create0")}},
        {"Create0", {removeNow(own)}},
    }};
    // clang-format on
}

// The step names are labels, not an order: Onbomb goes from "Create2" to "Create4" and then
// "Create3". AIFurgonON runs two branches at once, showing a0 and a1 at 0 s, a4 and a5 at 1.8 s,
// a2 and a3 at 2 s, a6 and a7 at 3.3 s, and the last three at 5.8 s. FlyRaceta07 launches at 0.5,
// 1 and 1.5 s, waits 2 s, drops its four from 3.5 to 4.8 s and removes itself at 6.8 s.
std::vector<Script> setPieces() {
    // clang-format off
    return {
        {"onenemy",     {{onStart, {show("ai1", "ai2", "ai3"), hide(own)}}}},
        {"Delvert",     {{onStart, {hide("vert")}}}},
        {"Racetamul",   {{onStart, {removeAfter(1, own)}}}},
        {"Texdestroid", {{onStart, {removeAfter(12, own)}}}},
        {"falseobj", {
            {onStart,   {after(4, "Create")}},
            {"Create",  {hide(own)}},
        }},
        {"Onbomb", {
            {onStart,   {after(0.8, "Create")}},
            {"Create",  {show("a1"), after(0.8, "Create2")}},
            {"Create2", {show("a2"), after(0.8, "Create4")}},
            {"Create4", {show("a3"), after(0.8, "Create3")}},
            {"Create3", {selfOff()}},
        }},
        {"Onbomb2", {
            {onStart,   {after(0.8, "Create")}},
            {"Create",  {show("a1"), after(0.8, "Create2")}},
            {"Create2", {selfOff()}},
        }},
        {"Startcontroll", {
            {onStart,   {after(5, "Create")}},
            {"Create",  {switchOn("CONTROLSamolet2", "Samolet"), after(0.4, "Create2")}},
            {"Create2", {selfOff()}},
        }},
        {"FlyRaceta8", {
            {onStart,   {after(0.4, "Create")}},
            {"Create",  {show("p2"), after(0.4, "Create2")}},
            {"Create2", {show("p3"), after(0.5, "Create3")}},
            {"Create3", {show("p4"), after(0.5, "Create4")}},
            {"Create4", {selfOff()}},
        }},
        rocketSalvo("FlyRaceta07", 0.5, 2),
        rocketSalvo("FlyRaceta7", 0.4, 0.2),
        {"FlyRaceta6", {
            {onStart,   {after(0.6, "Create2")}},
            {"Create2", {show("Samolet", "Raceta2"), after(2, "Create3")}},
            {"Create3", {show("Boom2"), hide("tex1"), show("tex2"), after(2, "Create4")}},
            {"Create4", {selfOff()}},
        }},
        {"AIFurgonON", {
            {onStart,   {show("a0", "a1"), after(2, "Create2"), after(1.8, "Create3")}},
            {"Create2", {show("a2", "a3")}},
            {"Create3", {show("a4", "a5"), after(1.5, "Create4")}},
            {"Create4", {show("a6", "a7"), after(2.5, "Create5")}},
            {"Create5", {show("a8", "a9", "a10")}},
        }},
    };
    // clang-format on
}

/// Removes its object a set time after it starts.
class DestroyInTime : public Component {
public:
    static void describe(Kind<DestroyInTime>& kind) { kind.field("destroyTime", &DestroyInTime::destroyTime); }

    // The delay counts from start(), and destroyTime is read just this once.
    void start() override { object().removeAfter(destroyTime); }

private:
    float destroyTime = 1;
};

/// Removes or hides a particle effect once it has played out.
class AutoDestruct2 : public Component {
public:
    static void describe(Kind<AutoDestruct2>& kind) {
        // `obj` may be left out of the scene, so checkIfAlive tests it before use.
        kind.field("OnlyDeactivate", &AutoDestruct2::onlyDeactivate).optional("obj", &AutoDestruct2::obj);
    }

    void loaded() override { effect = object().get<Particles>(); }
    // Starts a wait each time the object is enabled, so an effect that was merely hidden can be
    // shown again and will hide itself again.
    void enable() override { run(checkIfAlive()); }

private:
    Routine checkIfAlive() {
        // Waits before the first check, so an effect that has not emitted anything yet is not
        // taken for a finished one. Checks come every half second: an effect that dies at 1.2 s is
        // cleared at 1.5 s.
        do
            co_await seconds(0.5f);
        while (effect->alive());

        if (onlyDeactivate)
            object().hide();
        else
            object().remove();
        // This goes in both cases, even when the effect's own object is just hidden.
        if (obj)
            obj->remove();
    }

    bool onlyDeactivate = false;
    Ref<Object> obj;
    // Filled in loaded(), which must come before the first check in checkIfAlive.
    Ref<Particles> effect;
};

} // namespace

void addSetPieces(Kinds& kinds) {
    kinds.addFamily<Scripted>(setPieces());
    kinds.add<DestroyInTime>("DestroyInTime");
    kinds.add<AutoDestruct2>("AutoDestruct2");
}

} // namespace cinder::levels
