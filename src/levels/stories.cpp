/*
 * Plays the stories shown before missions and the opening story as tables of named, timed steps,
 * and lets a button cut them short. A table begins at onStart and moves on through after, which
 * names the next step, so the order of the rows does not matter but the spelling of the names
 * does. The normal end and the skip both finish in showLoading. A story also switches off its own
 * skip component by kind name, so the names given to endTitle and skipOff must match those
 * registered by skips.
 */
#include "common/steps.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"
#include "levels/level_kinds.hpp"

#include <algorithm>

namespace cinder::levels {
namespace {

using namespace steps;

// The animators of a story: "anim" is its frame.
constexpr const char* box = "anim2";
// Used by ControlLoad26, ControlLoad4 and ControlLoad6. A flag set here stays until a clear names
// the same flag and the same animator, as with AKM47, which is set in Create44 and cleared in
// Create55.
constexpr const char* figure = "anim3";
// Only ControlLoad4 and ControlLoad6 reach for this one, and both set a flag on it that their
// tables do not clear again.
constexpr const char* secondFigure = "anim4";

// Kept apart from endTitle because two stories raise "stt" while "start" is still set:
// ControlLoad6 does so at 2.7 s and clears "start" at 3.7 s, StartStory at 3.5 s and 11.7 s.
Action skipOff(std::string_view skip) {
    // Two components on the object "Button" go off together: the one of kind "Button" and the skip
    // component, whose kind name is the argument.
    return all({switchOff("Button", "Button"), switchOff(skip, "Button")});
}

/// The title gives way to the story, and it is too late to skip.
Action endTitle(std::string_view skip) {
    // Runs as one action inside a step, so the title flags change and the skip goes off at the
    // same moment. Call it no later than the first step that must not be skipped.
    return all({set("stt"), clear("start"), skipOff(skip)});
}

// Belongs in the last step of a story and in the skip, so that the music stops whichever way the
// player leaves. Anything that must happen on both ways out can go here.
Action showLoading() {
    return all({show("loading", "Logo"), musicOff()});
}

// clang-format off
std::vector<Script> missionIntros() {
    // Delays count from the step that asks for them, so times add up along a chain. In
    // ControlLoad08 the title ends at 2.7 s, the panel is up from 3.3 s to 11.3 s, and loading
    // shows at 13.3 s. Chains may run side by side: ControlLoad13 shows its players at 5.6 s while
    // the panel stays up until 12 s. The step names have no fixed meaning between tables;
    // "Create11" ends five of these stories, but in ControlLoad6 it is a middle step and
    // "Create17" is the end.
    return {
        {"ControlLoad08", {
            {onStart,     {after(2.7, "Create"), set("start")}},
            {"Create",    {show("pl1", "pl2", "pl3"), endTitle("ButtonStory08"), after(0.6, "Create3")}},
            {"Create3",   {set("panel"), after(8, "Create4")}},
            {"Create4",   {clear("panel"), after(2, "Create11")}},
            {"Create11",  {hide("fon", "panel", "background"), showLoading()}},
        }},
        {"ControlLoad13", {
            {onStart,     {after(2.7, "Create"), after(5, "Create2"), set("start")}},
            {"Create",    {endTitle("ButtonStory13"), after(0.6, "Create3")}},
            {"Create3",   {set("panel"), after(8.7, "Create4")}},
            {"Create2",   {after(0.6, "Create5"), switchOn("Animator", "Door")}},
            {"Create5",   {show(numbered("player", 1, 5))}},
            {"Create4",   {clear("panel"), after(2, "Create11")}},
            {"Create11",  {hide("panel", "background"), showLoading()}},
        }},
        {"ControlLoad26", {
            {onStart,     {after(3.3, "Create"), after(2.7, "Create3"), set("start")}},
            {"Create3",   {show("background1"), endTitle("ButtonStory4")}},
            {"Create",    {set("panel"), after(0.5, "Create2")}},
            {"Create2",   {set("start2", box), after(2.9, "Create4"), after(2.2, "Create44")}},
            {"Create44",  {set("AKM47", figure)}},
            {"Create4",   {set("text1", box), after(5.7, "Create5"), after(5.5, "Create55")}},
            {"Create55",  {clear("AKM47", figure)}},
            {"Create5",   {clear("text1", box), after(2, "Create6")}},
            {"Create6",   {set("text2", box), after(4.8, "Create7")}},
            {"Create7",   {clear("text2", box), after(2.7, "Create10")}},
            {"Create10",  {clear("panel"), clear("start2", box), after(2, "Create11"), after(1.4, "Create111")}},
            {"Create111", {hide("fon")}},
            {"Create11",  {hide("panel", "background1"), showLoading()}},
        }},
        {"ControlLoad4", {
            {onStart,     {after(3.3, "Create"), after(2.7, "Create3"), set("start")}},
            {"Create3",   {show("background1"), endTitle("ButtonStory4")}},
            {"Create",    {switchOn("Goenemy5", "nil"), set("panel"), after(0.5, "Create2")}},
            {"Create2",   {set("start2", box), after(3, "Create4")}},
            {"Create4",   {set("M15", figure), set("text1", box), after(3, "Create5")}},
            {"Create5",   {clear("M15", figure), clear("text1", box), after(1.2, "Create6"), after(1.4, "Create66")}},
            {"Create6",   {set("text2", box), after(2, "Create7")}},
            {"Create66",  {set("Gran", secondFigure)}},
            {"Create7",   {clear("text2", box), after(2, "Create8"), after(2.3, "Create88")}},
            {"Create8",   {set("text3", box), after(7, "Create9")}},
            {"Create88",  {set("M15", figure)}},
            {"Create9",   {clear("M15", figure), clear("text3", box), after(2, "Create10")}},
            {"Create10",  {clear("panel"), clear("start2", box), after(2, "Create11"), after(1.4, "Create111")}},
            {"Create111", {hide("fon")}},
            {"Create11",  {hide("panel", "background1"), showLoading()}},
        }},
        {"ControlLoad6", {
            {onStart,     {after(0.7, "Create"), after(2.7, "Create000")}},
            {"Create",    {set("start"), after(3, "Create2"), after(3, "Create22")}},
            {"Create000", {set("stt"), skipOff("ButtonStory6")}},
            {"Create2",   {after(1, "Create3")}},
            {"Create22",  {clear("start")}},
            {"Create3",   {hide("English", "Russia", "Espanol", "German", "Portugal"), after(0.6, "Create4")}},
            {"Create4",   {set("panel"), after(2, "Create5")}},
            {"Create5",   {switchOn("GoFurg8", numbered("car", 1, 3)), after(7, "Create6")}},
            {"Create6",   {clear("panel"), after(1.2, "Create7")}},
            {"Create7",   {hide("background1"), show("background2"), after(0.5, "Create8")}},
            {"Create8",   {set("panel"), after(1, "Create9")}},
            {"Create9",   {set("go", figure), after(0.5, "Create10")}},
            {"Create10",  {set("arm", figure), after(0.5, "Create11")}},
            {"Create11",  {set("text1", box), after(9, "Create12"), after(9.2, "Create120"), after(5, "Create121")}},
            {"Create121", {set("on", secondFigure)}},
            {"Create12",  {clear("text1", box), after(2, "Create13")}},
            {"Create120", {clear("arm", figure)}},
            {"Create13",  {set("text2", box), after(5, "Create14")}},
            {"Create14",  {clear("text2", box), after(1, "Create16")}},
            {"Create16",  {clear("panel"), after(1.9, "Create17")}},
            {"Create17",  {hide("panel", "background2"), showLoading()}},
        }},
        {"ControlLoad8", {
            {onStart,     {after(2.7, "Create"), after(5, "Create2"), set("start")}},
            {"Create",    {endTitle("ButtonStory8"), after(0.6, "Create3")}},
            {"Create3",   {set("panel"), after(14, "Create4"), after(10, "Create5")}},
            {"Create2",   {show("texnik")}},
            {"Create5",   {after(1, "Create7"), switchOn("Goenemy0", {"pl1", "pl3", "pl5"})}},
            {"Create7",   {switchOn("Goenemy0", "pl4")}},
            {"Create4",   {clear("panel"), after(2, "Create11")}},
            {"Create11",  {hide("pkayers", "texnik", "panel", "background"), showLoading()}},
        }},
    };
}

/// The first half ends by showing `Upd`, which carries the second.
std::vector<Script> openingStory() {
    // StartStory reaches Create4 at 14.3 s, by 0.7, 11.1, 2 and 0.5 s. There it shows `Upd` in the
    // same step that schedules its own removal 0.2 s later, so the second half is up before the
    // first is gone. The 6 s before the first text of StartStory01 count from its own start, not
    // from that of StartStory. From Create5 its rocket sound comes after 0.7 s and the blast after
    // 2 s, on separate timers.
    return {
        {"StartStory", {
            {onStart,     {after(0.7, "Create"), after(3.5, "Create000")}},
            {"Create",    {set("start"), after(11.1, "Create2"), after(11, "Create22")}},
            {"Create000", {set("stt", "anim2"), skipOff("ButtonStory")}},
            {"Create22",  {clear("start"), hide("pan")}},
            {"Create2",   {after(2, "Create3")}},
            {"Create3",   {hide("StartEnglish", "StartRussia", "StartEspanol", "StartGerman", "StartPortug"),
                           after(0.5, "Create4"), show("Vert2")}},
            {"Create4",   {set("panel"), removeAfter(0.2, own), show("Upd")}},
        }},
        {"StartStory01", {
            {onStart,     {after(6, "Create")}},
            {"Create",    {set("text1"), after(10, "Create2")}},
            {"Create2",   {clear("text1"), after(3, "Create3")}},
            {"Create3",   {show("Rocket1"), after(0.8, "Create4")}},
            {"Create4",   {show("Rocket2"), after(0.6, "Create5")}},
            {"Create5",   {show("Rocket3"), after(0.7, "Create6"), after(2, "Create7")}},
            {"Create6",   {switchOn("SoundSource", "Rocket3")}},
            {"Create7",   {show("Boom"), hide("Vert1"), after(1.7, "Create9"), after(0.2, "Create8")}},
            {"Create8",   {show("deadvert")}},
            {"Create9",   {set("text2"), after(3, "Create10")}},
            {"Create10",  {clear("text2"), after(1, "Create11")}},
            {"Create11",  {set("text3"), after(3, "Create12")}},
            {"Create12",  {clear("text3"), after(1.1, "Create13")}},
            {"Create13",  {clear("panel", "anim2"), after(1.6, "Create14")}},
            {"Create14",  {hide("pan1", "pan2", "obj1", "obj2"), removeNow(own), showLoading()}},
        }},
    };
}
// clang-format on

/// Leaves a story for the loading screen. The story stops because the skip removes the object that runs it.
class SkipButton : public Scripted {
public:
    using Scripted::Scripted;

    // Binds the click under the name "OnClick" and hands the step table on to Scripted, which
    // supplies the step that onClick runs.
    static void describe(Kind<SkipButton>& kind, const Script& script) {
        kind.handler("OnClick", &SkipButton::onClick).inherit<Scripted>(script);
    }

private:
    // Does the whole skip through the table, so what differs between stories stays in the rows of
    // skips and not in code.
    void onClick() {
        // The object's name decides whether a click counts: on an object with another name the
        // component ignores it. Renaming the button in a scene therefore disables the skip without
        // any error.
        if (object().name() == "Buttonoff")
            runStep("Skip");
    }
};

// The step name "Skip" must stay the same as the one in onClick. `removed` has to include the
// object that runs the story, or its timers would go on behind the loading screen; `hidden` is for
// what only needs to leave the view, and "button" is added to it for every story.
Script skip(std::string_view name, const Names& removed, const Names& hidden) {
    return {name, {{"Skip", {removeNow(removed), hide(hidden, "button"), showLoading()}}}};
}

// One row for each name that the stories pass to endTitle or skipOff. ControlLoad26 and
// ControlLoad4 both pass "ButtonStory4" and so share a row. A new story with its own skip needs a
// row here as well as its table.
std::vector<Script> skips() {
    return {
        skip("ButtonStory", {"BACKGROUND", "Scripts"},
             {"Fon", "Vert2", numbered("Rocket", 1, 3), "Explosion", "cannon1281"}),
        skip("ButtonStory08", {"Background", "Story2", "Story"}, "fon"),
        skip("ButtonStory4", {"Background", "Story2", "Story"}, "fon"),
        skip("ButtonStory13", "scr", {"Panel", "Background"}),
        skip("ButtonStory6", "scr", {"Background1", "Background2", "Story"}),
        skip("ButtonStory8", "scr", {"pkayers", "texnik", "Panel", "Background"}),
    };
}

/// Lets a clip zoom the camera beside it: the view is as many units high as the object's scale. A screen narrower than
/// 16:9 sees more above and below, as a canvas does, so that a shot loses nothing at its sides.
class Lens : public Component {
public:
    // Has no fields to set, since the object's scale and the screen size give all it needs.
    static void describe(Kind<Lens>&) {}

    // Worked out anew each time rather than once at the start, because a clip may change the scale
    // at any moment and the screen may be resized. Whatever else writes this camera's height is
    // overwritten here.
    void late(float) override {
        const Vec2 screen{world().get<Screen>().size};
        // At 1920 by 1080 the factor is 1, and a scale of 5 gives a height of 5. At 1024 by 768 it
        // is 12288 / 9216, about 1.33, so the height becomes 6.67 and the width stays 8.89, as at
        // 16:9. A wider screen would give less than 1; the max keeps the height then, and the view
        // gains at its sides. The object needs a Camera of its own beside this component.
        object().get<Camera>().height = object().scale().y * std::max(1.0f, 16 * screen.y / (9 * screen.x));
    }
};

} // namespace

// The names registered here are the ones scenes and other step tables refer to, so changing one
// means changing them all.
void addStories(Kinds& kinds) {
    kinds.add<Lens>("Lens");
    kinds.addFamily<Scripted>(missionIntros());
    kinds.addFamily<Scripted>(openingStory());
    // Registered as SkipButton and not as plain Scripted, because only SkipButton answers the
    // click; a Scripted with the same table would never be told to run "Skip".
    kinds.addFamily<SkipButton>(skips());
}

} // namespace cinder::levels
