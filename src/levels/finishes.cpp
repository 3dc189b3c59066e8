/*
 * Ends levels through tables of named steps plus two small components. A trigger zone or
 * FightFinish starts a step, and that step uses `after` to schedule a later one by name, so the
 * win panel comes first and its buttons follow. FightFinish polls two health bars and is the one
 * place where a win that is already under way can still turn into a loss. The panel buttons and
 * NextLevel then react to handlers called by name.
 */
#include "common/trigger.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/bar.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

constexpr StepName onWon = "(won)";
constexpr StepName onLost = "(lost)";

/// Wins a held arena when the leader's bar (`slider`) is empty, unless the hero's (`slider2`) is empty before the win
/// panel has shown. `Proverkaslide`.
class FightFinish : public Scripted {
public:
    using Scripted::Scripted;

    static void describe(Kind<FightFinish>& kind, const Script& script) {
        kind.field("slider", &FightFinish::leader).field("slider2", &FightFinish::hero).inherit<Scripted>(script);
    }

    void frame(float) override {
        if (state == State::decided)
            return;
        // The hero is tested first, so if both bars are empty in the same frame the fight is lost.
        // This test also runs in leaderDown, which covers the three seconds between onWon and
        // "Create".
        if (hero->value() <= 0) {
            state = State::decided;
            // After a win has begun, "Create" is still waiting; left in place it would show the
            // win panel after the loss.
            cancelScheduled("Create");
            runStep(onLost);
        } else if (state == State::fighting && leader->value() <= 0) {
            // Leaving `fighting` keeps onWon from running again, and scheduling "Create" again, in
            // each later frame with an empty leader's bar.
            state = State::leaderDown;
            runStep(onWon);
        }
    }

    // The "Create" step calls this as the win panel appears. From then on frame() returns at once,
    // so the hero's bar no longer matters.
    void settle() { state = State::decided; }

private:
    enum class State { fighting, leaderDown, decided };

    BarRef leader, hero;
    State state = State::fighting;
};

/// Loads the scene that it names when told to.
class NextLevel : public Component {
public:
    static void describe(Kind<NextLevel>& kind) {
        kind.field("sceneID", &NextLevel::sceneID).handler("Next", &NextLevel::next);
    }

private:
    void next() { world().get<Scenes>().load(sceneID); }

    int sceneID = 0;
};

// Bundles two actions into one, so that a row can list it like a single action.
Action announceWin() {
    return all({musicOff(), switchOn("SoundSource", "Soundwin")});
}

/// The loading screen waits in game time, so a restart from the pause panel would never come.
void endPause(Scripted& self) {
    self.world().clock.scale = 1;
}

// clang-format off
std::vector<TriggerRow> finishZones() {
    // Delays add up along a chain. In ControlLevel6 the win panel comes 2.5 s after entry and the
    // buttons 5 s later, at 7.5 s. That row starts on entry, the others on exit.
    return {
        {"ControlLevel", {
            {onExit,    {hide("P1", "P2"), show("PanelWin"), musicOff(), hide("Buttons", "Joistik"), after(5, "Create")}},
            {"Create",  {selfOff(), show("Next", "Restart", "Exit")}},
        }},
        {"ControlLevel2", {
            {onExit,    {show("PanelWin"), announceWin(), hide("Buttons", "Joistik"), after(5, "Create")}},
            {"Create",  {show("Restart", "Exit")}},
        }},
        {"ControlLevel25", {
            {onExit,    {show("PanelWin"), announceWin(), hide(numbered("P", 1, 4), "joistick", "Buttons"),
                         after(5, "Create2")}},
            {"Create2", {show("Restart", "Exit")}},
        }},
        {"ControlLevelCAR", {
            {onExit,    {show("PanelWin"), announceWin(), hide("Player", "Buttons", "joistick"), after(5, "Create")}},
            {"Create",  {show("Next", "Restart", "Exit")}},
        }, tags::car},
        {"ControlLevel6", {
            {onEntry,   {show("Notgo"), hide("Player"), show("root"), hide("Gun", "Buttons"),
                         switchOn("SoundSource", "CARON"), after(2.5, "Create")}},
            {"Create",  {show("PanelWin"), switchOff("SoundSource", "CARON"), announceWin(), hide("joistick"),
                         after(5, "Create2")}},
            {"Create2", {show("Next", "Restart", "Exit")}},
        }},
    };
}

Script fightFinish() {
    // With the leader's bar empty at 0 s, the panel shows at 3 s and the buttons at 8 s. The loss
    // goes through "Create2", a name of its own, so cancelling "Create" leaves it alone.
    return {"Proverkaslide", {
        {onWon,     {after(3, "Create")}},
        {onLost,    {after(3, "Create2"), hide("panelwin")}},
        {"Create",  {call(&FightFinish::settle), show("panelwin"), hide("ai", "Buttons", "Joistik"), musicOff(),
                     after(5, "Create3"), hide(numbered("p", 1, 16))}},
        {"Create2", {hide("ai")}},
        {"Create3", {selfOff(), show("Next", "Restart", "Exit")}},
    }};
}

Script panelButtons() {
    return {"NextRestartLevel", {
        {handler("SceneLoading"),   {show("NEXTLEVEL"), hide("HEALTH", "PanelWin")}},
        {handler("RestartLoading"), {call(endPause), show("RESTARTLEVEL"),
                                     hide("PanelPause", "HEALTH", "PanelLose", "PanelWin")}},
    }};
}
// clang-format on

} // namespace

void addFinishes(Kinds& kinds) {
    kinds.addFamily<Trigger>(finishZones());
    // addFamily takes a range of rows, hence the array around a single script.
    kinds.addFamily<FightFinish>(std::array{fightFinish()});
    kinds.addFamily<Scripted>(std::array{panelButtons()});
    kinds.add<NextLevel>("NextLevel");
}

} // namespace cinder::levels
