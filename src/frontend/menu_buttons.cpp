/*
 * Describes the main menu as a table of named steps, each a list of actions that show, hide,
 * switch or pop panels. Steps named through handler() can be called from the scene, and the plain
 * ones are run by name from the code here, some after a delay. A full change of screen goes
 * through the Animscene overlay: one step shows it, a second swaps the panels behind it, and
 * Create2 hides it. Four functions each build a part of the table, and addMenuButtons() joins
 * them, since steps of one part run steps of another.
 */
#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "frontend/frontend_kinds.hpp"
#include "frontend/menu_steps.hpp"
#include "services/links.hpp"

namespace cinder::frontend {
namespace {

using namespace steps;

const Action click = playOn("myFx", "click");
/// Swallows presses while a pop-up comes in.
const Action veil = all({switchOn("Image", "Wait"), after(popInTime, "Create666")});
// A swap behind the overlay has to include this, or the overlay stays up. Create2 is in
// largeScreens() and serves the swaps of missions() too.
const Action clearOverlay = after(untilClear, "Create2");

// The step named here must itself clear the overlay. MenuPack, for one, shows Animscene, Create6
// swaps the panels after untilSwap, and Create2 hides Animscene after untilClear.
Action transition(std::string_view step) {
    return all({click, show("Animscene"), after(untilSwap, step)});
}

// A panel and the field of its canvas group. Opening brings the veil along but closing does not,
// so a step that wants presses held back while a pop-up leaves adds it itself.
struct PopUp {
    std::string_view panel, group;

    Action in() const { return all({popIn(panel, group), veil}); }
    Action out() const { return popOut(panel, group); }
};

// The pop-ups with cg1 to cg4, cg7 and cg14 are in the rows of shelves(). Over both places, each
// group from cg0 to cg14 belongs to one pop-up.
constexpr PopUp statistics{"staticinfo", "cg0"}, skills{"Panelsckill", "cg5"}, options{"Paneloption", "cg6"},
    arsenal{"Panelselectguns", "cg8"}, modes{"Scrollselectlevel", "cg9"}, rubyQuestion{"Panelvoprosrubin", "cg10"},
    coinPacks{"Scrollmonets", "cg11"}, customGames{"ScrollselectCustomGames", "cg12"},
    matchQuestion{"Panelvoprospvp", "cg13"};

// Monetsz is left out and named separately where it has to go too, because swaps such as Create5
// and Create07 leave it as it is.
const Names homeScreen{"RewardButton", "Option", "Selectheros", "Texnik", "Ferstmenu", "Firstbutton"};
// Hidden while a shelf of the arsenal is open, and shown again when it closes.
const Names aroundArsenal{"Elseselectguns", "BackPlayers", "Selectheros", "Texnik"};
// The coin bonus clears the main screen, and leaves none of its buttons standing alone beside the pop-up.
const Names aroundCoinPacks{"Monetsz",     "Option", "Firstbutton", "Elseselectguns",
                            "Selectheros", "Texnik", "RewardButton"};
const Names rubyHelp{"Vopsorrubin", "TextVoprosRubin"};
// Holds both texts, of which Create606 shows just one, so that hiding the list clears whichever is
// up.
const Names matchHelp{"Vopsorpvp", "TextVoprosPVP", "TextWardrobe"};
const Names storyPages = numbered("MissionPanel", 1, 4);
const Names skillLabels{"TexUpdaterocket", "TexUpdatemedkit", "TextUpdateShield", "TexUpdateMina", "TexUpdateNapalm"};

/// From the main screen and back to it.
StepTable largeScreens() {
    // Kept apart from closeOthers, because Statistics runs closeOthers after it has opened this
    // panel, and would shut it again.
    const Action closeStatistics = all({switchOff("Loadlanguage", "staticinfo"), statistics.out()});
    const Action leaveHome = all({hide("Monetsz", homeScreen, "Shopgold"), closeStatistics, arsenal.out()});
    // Contains the click, so the steps that use it, BackPlayers0 and Statistics, add none of their
    // own.
    const Action closeOthers =
        all({arsenal.out(), modes.out(), rubyQuestion.out(), click, switchOff("Loadlanguage", "Selectguns"),
             hide("PlayersSelect", "PlayersSelect2", "Shopgold", "Panellevel", storyPages, "ScrollLevel", rubyHelp)});
    // In MenuGold and Create7 the order matters: HideSckill2 and HideSckill, built in shelves(),
    // show aroundArsenal, which includes Selectheros and Texnik, and the later hide of homeScreen
    // takes those two away again.
    return {
        {handler("MenuPack"), {transition("Create6")}},
        {"Create6", {show("PlayersSelect", "BackPlayers"), leaveHome, clearOverlay}},
        {handler("MenuPack2"), {transition("Create606")}},
        // The wardrobe's question mark tells of the wardrobe, not of the match.
        {"Create606",
         {show("Vopsorpvp", "TextWardrobe", "PlayersSelect2", "BackPlayers"), hide("TextVoprosPVP"), leaveHome,
          clearOverlay}},
        {handler("Gold0"), {transition("Create4")}},
        {"Create4", {show("BackPlayers"), hide("PlayersSelect"), clearOverlay}},
        {handler("Ammo0"), {transition("Create8")}},
        {"Create8",
         {show("BackPlayers"), hide("Selectheros", "Texnik", "Ferstmenu", "PlayersSelect", "Shopgold"), clearOverlay}},
        {handler("BGUN"), {transition("Create08")}},
        {"Create08", {show("BackPlayers"), hide("PlayersSelect", "Shopgold"), clearOverlay}},
        {"Create2", {hide("Animscene")}},
        {"Create666", {switchOff("Image", "Wait")}},

        {handler("BackPlayers0"),
         {show("Freerubins", "Monetsz"), hide(matchHelp, "BackPlayers"), matchQuestion.out(), closeStatistics,
          closeOthers, show(homeScreen)}},
        {handler("Statistics"), {switchOn("Loadlanguage", "staticinfo"), statistics.in(), closeOthers}},
        {handler("MenuGold"),
         {runStep("HideSckill2"), hide("Monetsz", homeScreen, "PlayersSelect"), click,
          show("BackPlayers", "Shopgold", rubyHelp)}},

        // Swaps for an overlay that scene data plays by itself.
        {handler("Create5"),
         {show(homeScreen), hide("PlayersSelect", "BackPlayers", "Shopgold", "Panellevel", storyPages, "ScrollLevel"),
          clearOverlay}},
        {handler("Create7"),
         {runStep("HideSckill"), show("BackPlayers", "Shopgold"), hide(homeScreen, "PlayersSelect"), clearOverlay}},
        {handler("Create07"), {show("BackPlayers"), hide(homeScreen), clearOverlay}},
        {handler("Create008"),
         {show("Elseselectguns", "BackPlayers"), hide("Firstbutton", "Option", "RewardButton"), clearOverlay}},
    };
}

/// The mode chooser, the grids of chapters and locations, and their pages of missions.
StepTable missions() {
    // The BackPlayers object on screen goes with the depth: BackPlayers at the mode chooser,
    // BackPlayers3 at a grid, BackPlayers2 on a story page, BackPlayers4 on a survival page.
    // Neither this nor storyPage has a click, since both also serve swaps behind an overlay; a
    // button's step adds its own.
    const auto grid = [](const char* name) {
        return all({show("BackPlayers3", name), hide("BackPlayers2", "Panellevel", "BackPlayers", storyPages)});
    };
    // The page is one of storyPages, so the hide must come before the show, or the page would
    // vanish as it opens.
    const auto storyPage = [](const Names& page) {
        return all(
            {hide("BackPlayers3", "BackPlayers", storyPages, "ScrollLevel"), show("BackPlayers2", "Panellevel", page)});
    };
    // Here the show comes first, so the others must not include the page itself. BackPlayers200
    // hides all three survival pages on the way back to their grid, along with BackPlayers4, which
    // no other step hides.
    const auto survivalPage = [](const char* page, const Names& others) {
        return all({click, show("BackPlayers4", "Panellevel", page),
                    hide("BackPlayers2", "BackPlayers3", "BackPlayers", storyPages, others, "ScrollServivalLevel",
                         "ScrollLevel")});
    };
    const Action leaveStory =
        all({show("BackPlayers"), hide("BackPlayers2", "BackPlayers3", "Panellevel", storyPages, "ScrollLevel")});
    // A mode is entered through a transition, as from MissionStory to Create06, and the chooser
    // pops out behind the overlay. The Create steps at the end start no overlay of their own and
    // only clear it.
    return {
        {handler("Selectmenulevel"), {click, show("BackPlayers"), hide("Monetsz", homeScreen), modes.in()}},
        {handler("MissionStory"), {transition("Create06")}},
        {"Create06", {grid("ScrollLevel"), modes.out(), clearOverlay}},
        {handler("MissionServival"), {transition("Create066")}},
        {"Create066", {grid("ScrollServivalLevel"), modes.out(), clearOverlay}},
        {handler("MissionPVP"), {transition("Create0666")}},
        {"Create0666", {grid("ScrollPVPLevel"), modes.out(), clearOverlay}},

        {handler("Missionbutton1"), {click, storyPage("MissionPanel1")}},
        {handler("Missionbutton2"), {click, storyPage("MissionPanel2")}},
        {handler("Missionbutton3"), {click, storyPage("MissionPanel3")}},
        {handler("Missionbutton4"), {click, storyPage("MissionPanel4")}},
        {handler("MissionServival01"), {survivalPage("MissionServival1", "MissionServival2")}},
        {handler("MissionServival02"), {survivalPage("MissionServival2", "MissionServival1")}},
        {handler("MissionServival03"), {survivalPage("MissionServival3", numbered("MissionServival", 1, 2))}},

        {handler("BackPlayers20"), {click, grid("ScrollLevel")}},
        {handler("BackPlayers200"),
         {click, show("BackPlayers3", "ScrollServivalLevel"),
          hide("BackPlayers2", "BackPlayers4", "Panellevel", "BackPlayers", numbered("MissionServival", 1, 3),
               "ScrollLevel")}},
        {handler("BackPlayers30"), {click, leaveStory, hide("ScrollPVPLevel", "ScrollServivalLevel"), modes.in()}},

        // Swaps for an overlay that scene data plays by itself.
        {handler("Create00"), {grid("ScrollLevel"), clearOverlay}},
        {handler("Create01"), {storyPage("MissionPanel1"), clearOverlay}},
        {handler("Create02"), {storyPage("MissionPanel2"), clearOverlay}},
        {handler("Create03"), {storyPage("MissionPanel3"), clearOverlay}},
        {handler("Create04"), {storyPage("MissionPanel4"), clearOverlay}},
        {handler("Create05"),
         {show("BackPlayers2", "Panellevel"), hide("BackPlayers", storyPages, "ScrollLevel"), clearOverlay}},
        {handler("Create000"), {leaveStory, clearOverlay}},
    };
}

/// The arsenal and its shelves.
StepTable shelves() {
    // One row makes two steps, one that opens the shelf and one that closes it. These names are
    // also run from elsewhere: Create7 in largeScreens() relies on HideSckill.
    struct Shelf {
        const char *open, *close;
        PopUp popUp;
        Names labels;
        const char* image = nullptr; ///< A list of guns has one, and a layout on its group's object.
    };
    const Shelf rows[] = {
        {"Armguns", "HideArmguns", {"Panelarmguns", "cg1"}, "TexUpdateGrenate"},
        {"Knightsguns", "HideKnightsguns", {"PanelKnightsguns", "cg2"}},
        {"Healthguns",
         "HideHealthguns",
         {"PanelHealthguns", "cg7"},
         {"TexUpdateRockets", "TexUpdateMisspleRockets", "TexUpdateHealth"}},
        {"Oneguns",
         "HideOneguns",
         {"PanelOneguns", "cg3"},
         {"TexUpdateDesertEagle", "TexUpdateRemington", "TexUpdateBenelly", "TexUpdateScorpioci"},
         "ImageOneguns"},
        {"Twoguns",
         "HideTwoguns",
         {"PanelTwoguns", "cg4"},
         {"TexUpdateMP5", "TexUpdateASVAL", "TexUpdateAKMS", "TexUpdateSCAR", "TexUpdateM4a1", "TexUpdateAK47"},
         "ImageTwoguns"},
        {"Sckills", "HideSckill", skills, skillLabels},
        {"Emote", "HideEmote", {"Panelemote", "cg14"}},
    };
    const auto setList = [](const Shelf& shelf, bool on) {
        if (!shelf.image)
            return all({});
        // The action runs after the rows are gone, so it keeps the group's name and the flag, not
        // the shelf. Oneguns, for example, enables the Layout on the object of cg3, and
        // HideOneguns disables it.
        const Action layout{[group = shelf.popUp.group, on](Scripted& self) {
            self.value<Ref<CanvasGroup>>(group)->object().get("Layout").setEnabled(on);
        }};
        return all({on ? switchOn("Image", shelf.image) : switchOff("Image", shelf.image), layout});
    };

    // HideSckill2 closes the skills without bringing the arsenal back in, unlike the HideSckill
    // made by the loop, because MenuGold goes on to another screen.
    StepTable table{
        {handler("Selectmenuguns"),
         {hide("Freerubins", "Monetsz", "Firstbutton", "Option", "RewardButton"),
          switchOn("Loadlanguage", "Selectguns"), show("BackPlayers"), click, arsenal.in()}},
        {handler("HideSckill2"), {skills.out(), show(aroundArsenal, "Vopsorrubin"), hide(skillLabels)}},
    };
    // Closing mirrors opening. Twoguns shows its six labels, sends the arsenal out and brings
    // PanelTwoguns in, and HideTwoguns reverses each of these.
    for (const Shelf& shelf : rows) {
        table.push_back(
            {handler(shelf.open),
             {click, hide(aroundArsenal), show(shelf.labels), arsenal.out(), shelf.popUp.in(), setList(shelf, true)}});
        table.push_back(
            {handler(shelf.close),
             {shelf.popUp.out(), hide(shelf.labels), arsenal.in(), show(aroundArsenal), setList(shelf, false)}});
    }
    return table;
}

/// The smaller panels: coin packs, options, custom games, the two questions and the reward.
StepTable smallPanels() {
    // HideVoprosPVP brings the question mark back, while HideVoprosPVP2 waits for untilClear and
    // then, through Create999, hides all of matchHelp. Back20 and Back22 both close the options,
    // but only Back22 also puts MenuController away.
    return {
        {handler("Monetsx"), {hide(aroundCoinPacks), click, show("Monetsxtext"), coinPacks.in()}},
        {handler("HideMonetsx"), {show(aroundCoinPacks), hide("Monetsxtext"), coinPacks.out(), veil}},

        {handler("Option0"), {click, options.in(), hide("Option"), show("Podoption")}},
        {handler("Controller0"), {click, show("back3", "MenuController"), hide("Podoption")}},
        {handler("Back20"), {click, options.out(), show("Option")}},
        {handler("Back22"), {click, options.out(), hide("MenuController", "back3"), show("Option")}},

        {handler("SelectCustomGames"), {click, show("onemenu"), hide("twomenu"), customGames.in()}},
        {handler("BackCustomGames"), {click, hide("onemenu", "twomenu", "tremenu"), customGames.out(), veil}},
        {handler("SelectTwoMenu"), {click, hide("onemenu"), show("twomenu")}},
        {handler("BackTwoMenu"), {click, show("onemenu"), hide("twomenu")}},
        {handler("SelectTreMenu"), {click, hide("onemenu", "twomenu"), show("tremenu")}},
        {handler("BackTreMenu"), {click, show("onemenu"), hide("twomenu", "tremenu")}},

        {handler("VoprosRubin"), {click, rubyQuestion.in(), hide("Vopsorrubin")}},
        {handler("HideVoprosRubin"), {rubyQuestion.out(), veil, show("Vopsorrubin")}},
        {handler("VoprosPVP"), {click, matchQuestion.in(), hide("Vopsorpvp")}},
        {handler("HideVoprosPVP"), {matchQuestion.out(), veil, show("Vopsorpvp")}},
        {handler("HideVoprosPVP2"), {after(untilClear, "Create999")}},
        {"Create999", {matchQuestion.out(), hide(matchHelp)}},

        {handler("Reward"), {click, hide("RewardButton"), show("MenuReward")}},
        {handler("ExitReward"), {click, show("RewardButton"), hide("MenuReward")}},
        {"Revard", {hide("linehero2", "blockhero2"), show("hero2", "heroupdate2")}},
    };
}

/// Switches the panels of the main menu, with a handler for each of its buttons.
class MenuButtons : public Scripted {
public:
    using Scripted::Scripted;
    // UrlOpen is a method and not a step, since it takes an argument and writes a saved key.
    static void describe(Kind<MenuButtons>& kind, const StepTable& table) {
        kind.inherit<Scripted>(table).handler("UrlOpen", &MenuButtons::urlOpen);
    }

private:
    /// The second hero is the reward for following a link. A game published with no page of its own gives it anyway.
    /// The card shows the hero as owned at once: a tap that seems to do nothing is tapped again, and would land on the
    /// upgrade button that takes the link's place.
    void urlOpen(const std::string& url) {
        if (!url.empty())
            world().get<Links>().open(url);
        // The list counts from 0, so 1 is the second hero. Revard, in smallPanels(), then shows
        // hero2 and heroupdate2 in place of linehero2 and blockhero2.
        world().get<Prefs>().set(saved::heroes[1].owned);
        runStep("Revard");
    }
};

} // namespace

// The parts share one set of names, so a new step needs a name that no part uses yet. Create6,
// Create06, Create066, Create606 and Create0666 are five different steps.
void addMenuButtons(Kinds& kinds) {
    StepTable table;
    for (const StepTable& part : {largeScreens(), missions(), shelves(), smallPanels()})
        table.insert(table.end(), part.begin(), part.end());
    kinds.add<MenuButtons>("MenuButtons", table);
}

} // namespace cinder::frontend
