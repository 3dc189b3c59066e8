/*
 * Presses the shop's buttons and calls its handlers on the shipped menu, then compares balances,
 * button states, labels and stored values with what a sale should leave. Two helpers find the
 * priced buttons by walking the menu's tree, so the expected gates come from the labels themselves
 * plus a small table of exceptions. Where a test makes several sales, they share one stage, and
 * each starts from what the last one left. Buttons are given a frame to catch up with a new
 * balance before their state is read.
 */
#include "economy/catalogue.hpp"
#include "economy/shop_stage.hpp"
#include "engine/render/graphic.hpp"
#include "engine/ui/button.hpp"

#include <climits>

namespace cinder::economy {
namespace {

/// A button with a price on it, and what it takes to press it.
struct PricedButton {
    Button* button;
    const Text* price;
    IntKey currency;
    int gate;
    const Object* gateNote; ///< Where the gate is above the price.
};

/// Every button with a price on it, each with the coins as its currency.
std::vector<PricedButton> priceTags(ShopStage& stage) {
    // Balances needed where a button has a `Gate` note, keyed by the name of the button's
    // grandparent. The lookup throws for a name that is not here, so a new gated item needs an
    // entry.
    const std::map<std::string, int> gates{{"Card Benelly", 1500}, {"Card GoldEagle", 200}, {"Hero3", 400}};
    std::vector<PricedButton> found;
    for (Button* button : stage["Menu"].findAllWithin<Button>()) {
        const auto& parts = button->object().children();
        // The test for an empty list has to come before `front()`. Buttons whose first child is
        // not a `Face` with a `Price` below it are skipped.
        const Object* tag =
            !parts.empty() && parts.front()->name() == "Face" ? parts.front()->findBelow("Price") : nullptr;
        if (!tag)
            continue;
        const Object* note = button->object().findBelow("Gate");
        // Without a note the price is its own gate, so a label of 250 opens the button at 250.
        const int gate =
            note ? gates.at(button->object().parent()->parent()->name()) : std::stoi(tag->get<Text>().text());
        found.push_back({button, &tag->get<Text>(), saved::coins, gate, note});
    }
    return found;
}

/// The same, with the balance that opens each, as the shop says when it has just been given one of them.
std::vector<PricedButton> pricedButtons(ShopStage& stage) {
    std::vector<PricedButton> found = priceTags(stage);
    // The largest int reaches any coin gate, and zero reaches no positive ruby gate, so a button
    // still disabled after the frame must be sold for rubies. The stage keeps these balances
    // afterwards.
    stage.give(INT_MAX, 0);
    stage.frames(1);
    for (PricedButton& each : found)
        each.currency = each.button->enabled() ? saved::coins : saved::rubies;
    return found;
}

// Both balances get the same number, so the test need not know which one a button charges. Take a
// gate of 400 and a price of 300: a refused press leaves 399 + 399 = 798, which is 2 * 400 - 2,
// and an accepted one leaves 100 in the balance charged. The minimum finds that one, also for a
// coin pack, where coins rise as rubies fall.
TEST(Shop, EveryButtonChargesThePriceThatItShowsFromItsGateOn) {
    ShopStage stage;
    stage.loadMenu();
    int checked = 0;
    for (const auto& [button, tag, currency, gate, notice] : priceTags(stage)) {
        SCOPED_TRACE(button->object().path());
        const int price = std::stoi(tag->text());
        if (notice) {
            // Both, so that the gate does not read as a second, wrong price.
            EXPECT_THAT(
                notice->findBelow("USA")->get<Text>().text(),
                testing::AllOf(testing::HasSubstr(std::to_string(gate)), testing::HasSubstr(std::to_string(price))));
        }

        stage.give(gate - 1, gate - 1);
        stage.frames(1);
        EXPECT_FALSE(button->enabled());
        EXPECT_NE(tag->colour, Colour{}) << "the price is shown out of reach";
        button->onPress();
        EXPECT_EQ(stage.coins() + stage.rubies(), 2 * gate - 2);

        stage.give(gate, gate);
        stage.frames(1);
        EXPECT_TRUE(button->enabled());
        EXPECT_EQ(tag->colour, Colour{});
        button->onPress();
        EXPECT_EQ(std::min(stage.coins(), stage.rubies()), gate - price);
        ++checked;
    }
    using namespace catalogue;
    // The loop cannot notice a button that `priceTags` skipped, so the count is held against the
    // catalogue, with one priced button more than its five lists have items.
    EXPECT_EQ(checked,
              std::size(guns) + std::size(heroes) + std::size(skills) + std::size(upgrades) + std::size(coinPacks) + 1);
}

TEST(Shop, ButtonsShowTheBalancesAtEveryFrame) {
    ShopStage stage;
    stage.loadMenu();
    const std::vector<PricedButton> buttons = pricedButtons(stage);
    ASSERT_GT(buttons.size(), 60u);
    // The moments run in order on one stage. The undone change starts and ends at 5000, so a
    // button that heeded just the first of its two calls would stay shut. Gates are inclusive:
    // 1500 opens a gate of 1500, and 1499 shuts it again.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"given balances", [&] { stage.give(400, 5); }},
        {"after a sale", [&] { stage.buy("ByMP5"); }},
        {"after a daily claim", [&] { stage.call("Calendar", "Days", "ClaimReward"); }},
        {"after a change while the shop was hidden",
         [&] {
             stage["Till"].hide();
             stage.give(5000, 5000);
             stage.frames(2);
             stage["Till"].show();
         }},
        {"after a change undone within the frame", [&] { stage.give(0, 0), stage.give(5000, 5000); }},
        {"at the gates", [&] { stage.give(1500, 400); }},
        {"below them", [&] { stage.give(1499, 399); }},
        {"after a ruby for an advert", [&] { stage.buy("Revardshowvideo"); }},
    };
    for (const auto& [moment, action] : moments) {
        action();
        for (int frame = 0; frame < 2; ++frame) {
            stage.frames(1);
            for (const PricedButton& each : buttons) {
                SCOPED_TRACE(fmt::format("{} {}, frame {}", each.button->object().path(), moment, frame));
                const bool open = stage.prefs().get(each.currency) >= each.gate;
                EXPECT_EQ(each.button->enabled(), open);
                EXPECT_EQ(each.price->colour == Colour{}, open);
                EXPECT_EQ(each.button->object().children().front()->get<Group>().colour == Colour{}, open);
            }
        }
    }
}

// No frame runs between the four calls, so the second sale cannot rely on its button having been
// disabled by the first. Of 500 coins and 60 rubies, 100 and 10 remain, too little for the uzi and
// the napalm. The labels are read without a frame as well, so they have to follow a sale at once.
TEST(Shop, TwoPressesInOneFrameCannotSpendTheSameMoney) {
    ShopStage stage;
    stage.give(500, 60);
    stage.loadMenu();
    for (const char* handler : {"ByMP5", "ByUzi", "Shield", "Napalm"})
        stage.buy(handler);
    EXPECT_EQ(stage.text("Coins/Value"), "100");
    EXPECT_EQ(stage.text("Rubins/Value"), "10");
    EXPECT_FALSE(stage.prefs().isSet(saved::uzi.owned));
    EXPECT_FALSE(stage.prefs().isSet(saved::napalmOwned));

    stage.give(9000, 0);
    stage.buy("ByMP5");
    EXPECT_EQ(stage.coins(), 9000) << "it is owned already";
}

// The advert would push the rubies past the largest int, and they have to stay there. `Gold4` then
// takes 2000 of them and fills the 7 coins still free, stopping at the limit.
TEST(Shop, BalancesStopAtTheTopOf32Bits) {
    ShopStage stage;
    stage.give(INT_MAX - 7, INT_MAX);
    stage.loadMenu();
    stage.buy("Revardshowvideo");
    stage.buy("Gold4");
    EXPECT_EQ(stage.coins(), INT_MAX);
    EXPECT_EQ(stage.rubies(), INT_MAX - 2000);
}

TEST(Shop, WhatIsBoughtAndItsPriceReachStorageInOneSave) {
    // Declared before the stage and so destroyed after it: the folder goes once the stage no
    // longer uses the file.
    const ScratchSave save;
    ShopStage stage;
    stage.prefs().open(save.file);
    // Plenty of both, because `savesAtOnce` also fails for a handler that writes nothing, as a
    // refused sale would.
    stage.give(5000, 5000);
    stage.prefs().set(saved::rocketBar.fill, 0.95f);
    stage.prefs().set(saved::rocketBar.level, 49);
    stage.loadMenu();
    for (const char* handler :
         {"ByMP5", "Hero11", "Mina", "Gold2", "MonetsX", "ClickRocket", "ClickPlone", "ClickMP5", "ClickCar1update"})
        EXPECT_TRUE(stage.savesAtOnce(save.file, [&] { stage.buy(handler); })) << handler;
    EXPECT_TRUE(stage.savesAtOnce(save.file, [&] { stage.call("Calendar", "Days", "ClaimReward"); }));
}

/// Which of the cards' buttons are there to be pressed.
std::vector<std::string> usableButtons(ShopStage& stage) {
    stage["PlayersSelect"].show();
    std::vector<std::string> paths;
    for (const char* screen : {"Selectguns", "PlayersSelect"})
        for (const Button* button : stage[screen].findAllWithin<Button>())
            if (button->live())
                paths.push_back(button->object().path());
    return paths;
}

TEST(Shop, TheNextMenuOffersWhatThisOneDidAfterItsSales) {
    ShopStage stage;
    stage.give(99999, 99999);
    stage.loadMenu();
    const std::vector<std::string> atFirst = usableButtons(stage);
    for (const auto items :
         {std::span<const catalogue::Item>{catalogue::guns}, {catalogue::heroes}, {catalogue::skills}})
        for (const catalogue::Item& item : items)
            stage.buy(item.handler);
    for (int click = 0; click < 100; ++click)
        for (const char* handler : {"ClickShield", "ClickMP5", "ClickUpdateGrenate", "ClickPltwoGOLD2"})
            stage.buy(handler);
    stage.frames(1);
    const std::vector<std::string> afterSales = usableButtons(stage);

    using testing::Contains, testing::EndsWith, testing::Not;
    for (const char* gained : {"/Mp5", "/SelectNapalm", "/Objscill05", "/Player18", "/update1", "/UpdateBScorpion"}) {
        EXPECT_THAT(atFirst, Not(Contains(EndsWith(gained))));
        EXPECT_THAT(afterSales, Contains(EndsWith(gained)));
    }
    for (const char* gone : {"/byMP5", "/Objscill3", "/Objscill03", "/UpdateBMP5", "/Locked", "/Updateherogold2"})
        EXPECT_THAT(afterSales, Not(Contains(EndsWith(gone))));

    // The second menu has to rebuild the same choice from the saved values. The paths come in
    // search order, so the comparison covers their order too.
    stage.loadMenu();
    EXPECT_EQ(usableButtons(stage), afterSales);
}

// The number counts, not merely that the key is set: `Location3` at 1 keeps its cover (a win of
// mission 20 stores 2 there), while `Location4` at 3 has lost it. The values are in place before
// the menu loads.
TEST(Shop, FlagsUnlockOnlyAtTheirMarkers) {
    ShopStage stage;
    for (const auto& [key, value] : std::map<std::string, int>{{"hero10", 1},
                                                               {"hero17", 1},
                                                               {"hero5", 1},
                                                               {"hero2", 1},
                                                               {"Location2", 1},
                                                               {"Location3", 1},
                                                               {"Location4", 3},
                                                               {"revardlocation1", 10},
                                                               {"revardlocation4", 100}})
        stage.prefs().set(IntKey{key}, value);
    stage.loadMenu();
    for (const char* shown : {"Hero17/Owned", "Hero5/Owned", "Hero2/Owned", "Hero10/Locked", "Hero9/Hint",
                              "Location3/Cover", "Chapter4/Prize/Plate"})
        EXPECT_TRUE(stage.active(shown)) << shown;
    for (const char* hidden :
         {"Hero10/Owned", "Hero5/Hint", "Location2/Cover", "Chapter4/Cover", "Chapter1/Prize/Plate"})
        EXPECT_FALSE(stage.active(hidden)) << hidden;
    EXPECT_TRUE(stage.get<Button>("Chapter4").enabled());
    EXPECT_FALSE(stage.get<Button>("Location3").enabled());
}

} // namespace
} // namespace cinder::economy
