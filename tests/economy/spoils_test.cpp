/*
 * Shows the win panel of one mission after another and checks the coins, rubies and unlocks that
 * it hands out. `loadPanel` builds the panel hidden and `win` shows it; showing it pays the coins
 * and saves the unlocks, while the ruby prize waits for a tap. Wins on one stage share their saved
 * values, so later expectations build on earlier wins.
 */
#include "economy/shop_stage.hpp"

namespace cinder::economy {
namespace {

/// Holds what a mission's win panel holds of the economy, hidden.
void loadPanel(ShopStage& stage, std::string_view mission) {
    // `mission` is pasted in as the fields of a Lua table, so `number = 10, location = 2` becomes
    // `{ number = 10, location = 2 }`. Doubled braces come out of the formatting as single ones.
    stage.loadLua(fmt::format(R"(
        local spoils, w, mission = require "prefabs.menus.spoils", require "prefabs.widgets", {{ {} }}
        return {{ objects = {{ w.canvas {{
          w.box {{ name = "Won", active = false, spoils.earnings(mission), spoils.overlay(mission) }},
        }} }} }})",
                              mission));
}

void win(ShopStage& stage, std::string_view mission) {
    loadPanel(stage, mission);
    stage["Won"].show();
    stage.frames(3);
}

TEST(Spoils, AWinPaysCoinsOnceAndPointsToWhoeverIsSignedIn) {
    ShopStage stage;
    win(stage, "number = 1");
    // Showing the same panel again must not pay again, so 10 coins stay 10. The doubled win later
    // adds 20 and makes 30.
    stage["Won"].hide();
    stage["Won"].show();
    stage.frames(3);
    EXPECT_EQ(stage.coins(), 10);
    EXPECT_FALSE(stage.active("Points"));

    stage.load(R"(require("prefabs.menus.profile").account())");
    stage.frames(2);
    stage.prefs().set(saved::coinsDoubled);
    win(stage, "number = 2");
    EXPECT_EQ(stage.coins(), 30);
    EXPECT_TRUE(stage.active("Double coins") && !stage.active("Coins") && stage.active("Points"));
    EXPECT_EQ(stage.prefs().get(saved::leaderboardScore), 120);
}

TEST(Spoils, UnlocksAreSavedWhenThePanelShowsAndNeverGoBack) {
    struct Row {
        std::string_view mission;
        std::map<std::string, int> saved;
    };
    // The order of the rows matters. Winning 6 stores 7, and 4 after it must not lower that to 5;
    // `hero5` is still 0 there and turns 1 with 10. Mission 38 stores 38, not 39.
    const Row rows[] = {
        {"number = 6", {{"LastMission", 7}}},
        {"number = 4", {{"LastMission", 7}, {"hero5", 0}}},
        {"number = 10", {{"LastMission", 11}, {"hero5", 1}, {"Location2", 1}}},
        {"number = 20", {{"hero9", 1}, {"Location3", 2}}},
        {"number = 30", {{"Location4", 3}}},
        {"number = 38", {{"LastMission", 38}}},
        {"number = 10, location = 2", {{"LastServivalMission2", 11}, {"LastServivalMission1", 0}}},
    };
    ShopStage stage;
    for (const Row& row : rows) {
        win(stage, row.mission);
        EXPECT_FALSE(stage.prefs().hasUnsavedChanges()) << row.mission;
        for (const auto& [key, value] : row.saved)
            EXPECT_EQ(stage.prefs().get(IntKey{key}), value) << row.mission << ": " << key;
    }
}

TEST(Spoils, EachPrizePaysOnceOntoTheCurrentBalanceInOneSave) {
    // The place in this list also gives the name of the component called below, `Rubinlocation1`
    // for the first row, so the order has to match those names.
    const std::pair<std::string_view, int> prizes[] = {{"number = 10", 10},
                                                       {"number = 20", 20},
                                                       {"number = 30", 30},
                                                       {"number = 38", 100},
                                                       {"number = 15, location = 1", 30},
                                                       {"number = 15, location = 2", 30},
                                                       {"number = 10, location = 3", 30}};
    const ScratchSave save;
    ShopStage stage;
    stage.prefs().open(save.file);
    for (int number = 1; const auto& [mission, rubies] : prizes) {
        SCOPED_TRACE(mission);
        win(stage, mission);
        stage.run(5);
        // Replaces the balance after the panel has opened, so the prize has to be added to the
        // current one: 500 + 10 = 510 for the first row.
        stage.give(0, 500);
        EXPECT_EQ(stage.text("Prize/Count"), fmt::format("+{}", rubies));
        EXPECT_TRUE(stage.savesAtOnce(save.file, [&] { stage.tap("Take"); }));
        // A second take, past the button, must leave the rubies as they are.
        stage.call("Location reward", fmt::format("Rubinlocation{}", number++), "Rubinlocation");
        EXPECT_EQ(stage.rubies(), 500 + rubies);

        win(stage, mission);
        EXPECT_FALSE(stage.has("Prize"));
    }
}

TEST(Spoils, TextsFitInEveryLanguage) {
    ShopStage stage;
    for (int language = 1; language <= 5; ++language) {
        stage.prefs().set(saved::chosenLanguage, language);
        for (const char* mission : {"number = 10", "number = 30", "number = 15, location = 1", "number = 15"}) {
            win(stage, mission);
            stage.run(6);
            EXPECT_THAT(stage.overflowingTexts(), testing::IsEmpty()) << language << ": " << mission;
        }
    }
}

} // namespace
} // namespace cinder::economy
