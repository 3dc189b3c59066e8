/*
 * Scripts two closing scenes as tables of timed steps, registered as kinds of trigger. The hero
 * leaving or entering the trigger runs the first row, and from there steps book others by name
 * with `after`. A step may book several, so chains run side by side, and the order of the rows
 * does not set the order in time. A renamed step must be renamed in each `after` that books it.
 */
#include "common/trigger.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

using namespace steps;

// clang-format off

/// Three lines of dialogue behind a black screen, and a car that drives away.
TriggerRow departure() {
    const char *box = "anim2", *figure = "anim3";
    // From the exit, the lines come up at 6, 10 and 23 seconds, the engine sound starts at 27.2
    // and the car drives off at 31.2. `Create14` books two steps: `Create17` clears the panel at
    // 34.9, before `Create15` lifts the black screen at 36.2. The trigger switches itself off at
    // 41.2, when no step is left to come.
    return {"ControlLevel1", {
        {onExit,      {musicOff(), hide("Joistik", "lifebutton", "Buttons", numbered("f", 1, 11)), show("Black"),
                       after(1, "Create")}},
        {"Create",    {switchOff("BoxCollider"), set("start"), after(2, "Create2"), show("story")}},
        {"Create2",   {clear("start"), after(1.4, "Create3")}},
        {"Create3",   {set("panel"), after(0.5, "Create5")}},
        {"Create5",   {set("start2", box), set("shoot Bool", figure), after(1.1, "Create6")}},
        {"Create6",   {set("text1", box), after(3, "Create7"), after(3.3, "Create70")}},
        {"Create7",   {clear("text1", box), after(1, "Create8")}},
        {"Create70",  {clear("shoot Bool", figure)}},
        {"Create8",   {set("text2", box), after(12, "Create9")}},
        {"Create9",   {clear("text2", box), set("shoot Bool", figure), after(1, "Create10")}},
        {"Create10",  {set("text3", box), after(2, "Create11")}},
        {"Create11",  {clear("text3", box), clear("start2", box), after(0.8, "Create12")}},
        {"Create12",  {clear("shoot Bool", figure), after(1.4, "Create13")}},
        {"Create13",  {switchOn("SoundSource", "driver"), after(4, "Create14"), after(1, "Create134")}},
        {"Create134", {show("smoke")}},
        {"Create14",  {switchOn("carControllerAIscene", "driver"), after(5, "Create15"), after(3.7, "Create17")}},
        {"Create17",  {clear("panel")}},
        {"Create15",  {hide("Black"), show("win"), hide("story", "fon1", "fon2"), after(5, "Create16")}},
        {"Create16",  {selfOff(), show("Next", "Restart", "Exit")}},
    }};
}

/// The end of the last mission: a last word, and three blasts.
TriggerRow finale() {
    const char *box = "anim2", *figure = "anim3";
    // Three chains start at the entry. The dialogue begins at 5 and 6 seconds and leads to blasts
    // at 11, 11.57 and 12.14, and to the flag on "anim4" at 14.14. The win panel is booked
    // straight from the entry for 15.3, so it does not wait for them: lengthening the dialogue by
    // more than about a second would let the panel overtake that last step.
    return {"ControlLevelPOSLED", {
        {onEntry,      {show("soldati"), after(15.3, "Create001"), hide("P1", "P2", "joistick", "Buttons", "Healh"),
                        show("store"), after(6, "Create"), after(5, "Create0")}},
        {"Create0",    {set("M16"), set("start2", box), after(2.2, "Create00")}},
        {"Create",     {set("M15"), set("text1", box), after(2.2, "Create002")}},
        {"Create00",   {clear("M16")}},
        {"Create002",  {clear("text1", box), after(0.4, "Create3"), after(2.8, "Create01")}},
        {"Create3",    {clear("start2", box), set("shoot Bool", figure), after(3.3, "Create5")}},
        {"Create01",   {show("Boom"), after(0.57, "Create02")}},
        {"Create02",   {show("Boom2"), after(0.57, "Create03")}},
        {"Create5",    {clear("shoot Bool", figure)}},
        {"Create03",   {show("Boom3"), after(2, "Create033")}},
        {"Create033",  {set("panelka", "anim4")}},
        {"Create001",  {hide("panelka"), show("PanelWin"), musicOff(), after(5, "Create0002")}},
        {"Create0002", {selfOff(), show("Restart", "Exit")}},
    }};
}

// clang-format on

} // namespace

void addEndings(Kinds& kinds) {
    kinds.addFamily<Trigger>(std::array{departure(), finale()});
}

} // namespace cinder::levels
