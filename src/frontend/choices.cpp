/*
 * Builds the tables of the menu's choice screens and registers a kind of button for each. A row
 * ties a saved key to an index field and to the options whose marks a press shows and hides. The
 * helpers work those lists out from names, and ChoiceButton does the saving and marking. Two
 * subclasses add an effect through chosen(), which runs after a press but not when the menu opens.
 */
#include "common/steps.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/scene/world.hpp"
#include "frontend/choice_button.hpp"
#include "frontend/frontend_kinds.hpp"

#include <fmt/format.h>

namespace cinder::frontend {
namespace {

using Texts = std::vector<std::string>;

/// Options of which each has one mark, which alone is shown. Unless `buttons` says otherwise, a button is named as
/// its marker's key.
std::vector<Option> oneOf(std::span<const saved::ButtonMark> pressed, const Texts& marks, const Texts& buttons = {}) {
    // The lists go by position, so marks, and buttons unless empty, need at least as many entries
    // as pressed. For the extra items, entry 1 shows rocket and hides aptecha and misslerocket.
    std::vector<Option> options;
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        Texts others = marks;
        std::erase(others, marks[i]);
        options.push_back(
            {buttons.empty() ? std::string{pressed[i].key.name} : buttons[i], pressed[i], {marks[i]}, others});
    }
    return options;
}

/// Each layout has one mark for being chosen and one for not being chosen.
std::vector<Option> layouts() {
    // oneOf() has filled in the "on" marks, and the loop adds the "off" marks the other way round.
    // With three layouts, the first shows Con1on, Con2off and Con3off, and hides Con2on, Con3on
    // and Con1off.
    std::vector<Option> options = oneOf(saved::controlsMarks, {"Con1on", "Con2on", "Con3on"});
    for (std::size_t chosen = 0; chosen < options.size(); ++chosen)
        for (std::size_t layout = 0; layout < options.size(); ++layout)
            (layout == chosen ? options[chosen].hides : options[chosen].shows)
                .push_back(fmt::format("Con{}off", layout + 1));
    return options;
}

std::vector<ChoiceRow> choices() {
    const Texts extraItems{"aptecha", "rocket", "misslerocket"};
    const auto& companions = saved::menuHeroMarks;
    // The first two rows have no options, so their buttons save an index and mark nothing.
    // PlayerSelect is written out because each of its options hides one field, named as its
    // button, and not the marks of the others.
    return {
        {"SelectCharacter", saved::chosenHero, "playerIndex"},
        {"SelectCharacterCAR", saved::chosenCar, "playercarIndex"},
        {"SelectOneGun", saved::chosenFirstGun, "onegunIndex",
         oneOf(saved::firstGunMarks,
               {"HKP2000", "DesertEagle", "GoldDesertEagle", "Remington", "Benelly", "Scorpion", "FiveSeven"})},
        {"SelectTwoGun", saved::chosenSecondGun, "twogunIndex",
         oneOf(saved::secondGunMarks,
               {"Compactxm8", "Mp5", "Asval", "Akms", "Scar", "M4a1", "Ak74", "Minigun", "Uzi"})},
        {"SelectDopGun", saved::chosenExtraItem, "dopgunIndex", oneOf(saved::extraItemMarks, extraItems, extraItems)},
        {"SelectSckills", saved::chosenSkill, "sckillIndex",
         oneOf(saved::skillMarks, {"SelectMedkit", "SelectRockets", "SelectShield", "SelectMina", "SelectNapalm"})},
        {"SelectEmote", saved::chosenEmotes, "sckillIndex",
         oneOf(saved::emoteMarks, {"SelectEmote1", "SelectEmote2", "SelectEmote3"})},
        {"PlayerSelect",
         saved::chosenMenuHero,
         "MenuIndex",
         {{"PlayerSelect2", companions[0], {"Player2"}, {"PlayerSelect2"}},
          {"PlayerSelect3", companions[1], {"Player3"}, {"PlayerSelect3"}},
          {"PlayerSelect4", companions[2], {"Player4"}, {"PlayerSelect4"}}}},
    };
}

/// Chooses the layout of the on-screen controls, with a bang.
class Selectcontroller : public ChoiceButton {
public:
    using ChoiceButton::ChoiceButton;
    static void describe(Kind<Selectcontroller>& kind, const ChoiceRow& row) {
        kind.inherit<ChoiceButton>(row)
            .field("AK47Shoot", &Selectcontroller::sound)
            .field("source", &Selectcontroller::source);
    }

private:
    void chosen() override { source->playOnce(sound); }

    Sound sound;
    Ref<SoundSource> source;
};

/// A text of the menu is a group of five objects, in fields named by the group and the language.
std::vector<Option> languages() {
    using steps::numbered;
    const steps::Names groups{"Settings",
                              numbered("Select", 1, 18),
                              "feedback",
                              "feedback2",
                              "feedback4",
                              numbered("l", 0, 2),
                              numbered("l", 4, 9),
                              numbered("R", 1, 6),
                              numbered("TextGun", 0, 19)};
    // Every option exists before any mark is added, because each object goes into all of them:
    // shown by its own language, hidden by the rest.
    std::vector<Option> options;
    for (const saved::ButtonMark& pressed : saved::languageMarks)
        options.push_back({std::string{pressed.key.name}, pressed});
    for (const std::string& group : groups.list)
        for (const Option& language : options) {
            // Fields of the USA button end in Usa, as in Select1Usa, except for SettingsUSA.
            const std::string suffix = language.button == "USA" && group != "Settings" ? "Usa" : language.button;
            // The options must not grow in this loop, as language refers into them and is compared
            // by address.
            for (Option& option : options)
                (&option == &language ? option.shows : option.hides).push_back(group + suffix);
        }
    return options;
}

/// Chooses the language. Labels that load it themselves, and are already shown, are made to load it again.
class Selectlanguage : public ChoiceButton {
public:
    using ChoiceButton::ChoiceButton;
    static void describe(Kind<Selectlanguage>& kind, const ChoiceRow& row) { kind.inherit<ChoiceButton>(row); }

private:
    void chosen() override {
        // The new language is saved before chosen() is called, so a label that loads again can
        // find it. Labels that are not live are left alone.
        for (Component* component : world().root().findAllWithin<Component>())
            if (component->live() && component->kindName() == "Loadlanguage") {
                component->switchOff();
                component->switchOn();
            }
    }
};

} // namespace

void addChoices(Kinds& kinds) {
    kinds.addFamily<ChoiceButton>(choices());
    kinds.addFamily<Selectcontroller>(
        std::array{ChoiceRow{"Selectcontroller", saved::chosenControls, "controllerIndex", layouts()}});
    // The last value makes the marks optional, so a scene need not hold all 57 groups in each
    // language.
    kinds.addFamily<Selectlanguage>(
        std::array{ChoiceRow{"Selectlanguage", saved::chosenLanguage, "languageIndex", languages(), true}});
    // Sends the companions away from the main screen.
    kinds.add<Scripted>("GEROONOFF",
                        StepTable{{steps::handler("Select"), {steps::hide(steps::numbered("Player", 1, 3))}}});
}

} // namespace cinder::frontend
