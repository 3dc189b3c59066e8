/*
 * Lets the player pick a fighter and stores the pick in the `DataCarrier`, where it outlives the
 * menu scene. The selector publishes its list of fighters on starting, and deals the cards on each
 * refresh. A pressed card calls back to the selector with its number, which is the fighter's
 * position in that list. The selector then stores the number, updates the menu's icon and raises
 * `onSelected`.
 */
#include "match/helper.hpp"
#include "match/list.hpp"
#include "match/lobby/data_carrier.hpp"
#include "match/match_kinds.hpp"
#include "match/menu/fillbar.hpp"
#include "match/menu/match_menu.hpp"

namespace cinder::match {
namespace {

/// Deals a card for each fighter, and keeps the choice for the next match. Its object must stay shown.
class CharacterSelector : public Component {
public:
    static void describe(Kind<CharacterSelector>& kind) {
        kind.required("characters", &CharacterSelector::characters).field("mainMenu", &CharacterSelector::mainMenu);
        List::describe(kind, &CharacterSelector::cards, "content", "card");
        kind.field("onSelected", &CharacterSelector::onSelected).handler("Refresh", &CharacterSelector::refresh);
    }

    // The number is stored before the other steps, since `presentChoice` reads it back from the
    // carrier and whatever `onSelected` calls may do so too.
    void selectCharacter(int number) {
        mainMenu->characterSelectionPanel->hide();
        world().get<DataCarrier>().chosenCharacter = number;
        presentChoice();
        onSelected();
    }

    void start() override {
        // Bots take their looks from this list as well: `Connector::unwornLook` counts its
        // entries.
        world().get<DataCarrier>().characters = characters;
        presentChoice(); // It lasts through a match, unlike the menu.
    }

private:
    void refresh();

    void presentChoice() {
        // A number outside the list leaves the icon unchanged. `entryOf` gives a pointer to the
        // shared pointer, hence the two steps to the data.
        if (const auto* chosen = entryOf(characters, world().get<DataCarrier>().chosenCharacter))
            mainMenu->characterIconPresenter->picture = (*chosen)->icon;
    }

    std::vector<std::shared_ptr<const CharacterData>> characters;
    Ref<SampleMainMenu> mainMenu;
    List cards;
    Calls onSelected;
};

/// One fighter's card.
class CharacterSelectorItem : public Component {
public:
    static void describe(Kind<CharacterSelectorItem>& kind) {
        using Self = CharacterSelectorItem;
        kind.field("nameText", &Self::nameText).field("icon", &Self::icon);
        kind.field("startingWeaponIcon", &Self::startingWeaponIcon).field("hp", &Self::hp).field("ms", &Self::ms);
        kind.field("chosenMark", &Self::chosenMark);
        // Relies on `set` having run, which is where the card learns its selector and number.
        kind.handler("Select", [](Self& card) { card.selector->selectCharacter(card.number); });
    }

    // Fills a newly dealt card; `refresh` calls this right after adding it.
    void set(const CharacterData& data, int ownNumber, CharacterSelector& dealer) {
        selector = dealer;
        number = ownNumber;
        nameText->setText(data.name);
        icon->picture = data.icon;
        hp->setValue(static_cast<float>(data.maxHealth));
        ms->setValue(data.moveSpeed);
        // A fighter without a starting weapon gets no weapon icon, and its settings are not looked
        // up.
        startingWeaponIcon->setEnabled(data.startingWeapon != nullptr);
        if (data.startingWeapon)
            startingWeaponIcon->picture = data.startingWeapon->settings().hudIcon;
        // The mark is worked out only here, so a card shows a changed choice after the next
        // `refresh`.
        chosenMark->setActive(number == world().get<DataCarrier>().chosenCharacter);
    }

private:
    Ref<CharacterSelector> selector;
    int number = 0;
    Ref<Text> nameText;
    Ref<Image> icon, startingWeaponIcon;
    Ref<Fillbar> hp, ms; ///< Health and speed.
    Ref<Object> chosenMark;
};

void CharacterSelector::refresh() {
    // The old cards go first, or each refresh would add a second set.
    cards.clear();
    // Numbers start at 0 and follow the list, so they match the index that `presentChoice` looks
    // up.
    for (int number = 0; const auto& data : characters)
        cards.add<CharacterSelectorItem>().set(*data, number++, *this);
}

} // namespace

void addFighterPicker(Kinds& kinds) {
    kinds.add<CharacterSelector>("CharacterSelector");
    kinds.add<CharacterSelectorItem>("CharacterSelectorItem");
}

} // namespace cinder::match
