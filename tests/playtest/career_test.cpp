/*
 * Plays the game as its owner would, from the menu through missions and shop, on a save file.
 * Career taps the buttons and leaves the fighting to an autoplay attempt. One test kills the game
 * after a purchase and opens the same file again, and the other walks the whole campaign without a
 * break. Both then check what the save holds.
 */
#include "economy/shop_stage.hpp"
#include "playtest/autoplay/attempt.hpp"

#include <csignal>

namespace cinder::economy {
namespace {

class Career : public ShopStage {
public:
    explicit Career(const std::string& file) { prefs().open(file); }

    /// Taps through any story on the way.
    bool reach(std::string_view name) {
        // The condition acts as well as asks: at each step it taps Skip if that can be reached,
        // and then looks at the scene. It gives up after 120.
        return runUntil(
            [&] {
                if (Object* skip = hands.findShown("Skip"); skip && hands.canReach(*skip))
                    hands.tap(*skip);
                return scene() == name;
            },
            120);
    }

    // Expects to begin in the main menu, and returns false if the level does not open in time.
    bool startMission(int number) {
        go("Play");
        go("PanelStory", transition);
        go("Chapter1");
        tap(fmt::format("Mission{}", number));
        return reach(fmt::format("Level{}", number));
    }

    bool winMission() {
        autoplay::Attempt attempt{world, autoplay::Style::careful, 1};
        std::optional<autoplay::Attempt::Outcome> outcome;
        // Each step plays a little further until there is an outcome. If time runs out, the
        // outcome stays empty and compares unequal to won, so the result is false.
        runUntil([&] { return (outcome = attempt.play()).has_value(); }, 600);
        story = attempt.story();
        return outcome == autoplay::Attempt::Outcome::won;
    }
    std::string story; ///< Of the last mission: where it ended, and what hurt the player.
};

void earnShopAndDie(const std::string& file) {
    Career career{file};
    career.give(490, 0); // Ten short of the gun and its upgrade.
    career.openMenu();
    // Returning here ends the process without the signal, so the test that expects SIGKILL fails.
    if (!career.startMission(1) || !career.winMission())
        return;
    career.run(7);
    career.tap("PanelWin/Exit");
    career.awaitMenu();
    for (const char* widget : {"Arsenal", "Twoguns", "byMP5", "Card Mp5/Mp5"})
        career.go(widget);
    career.tap("UpdateBMP5");
    // This signal cannot be caught, so no destructor or exit handler gets to save anything. Only
    // what was written before counts.
    std::raise(SIGKILL);
}

TEST(CareerDeathTest, WhatAMissionPaidForIsInTheNextOneAfterTheGameIsKilled) {
    const ScratchSave save;
    // The career runs in a child process, so this one survives the kill and can open the same
    // file.
    ASSERT_EXIT(earnShopAndDie(save.file), testing::KilledBySignal(SIGKILL), "");

    Career career{save.file};
    career.openMenu();
    // 490 and the 10 from the first mission make 500, all spent on the gun and its upgrade.
    EXPECT_EQ(career.text("Coins/Value"), "0");
    EXPECT_EQ(career.prefs().get(saved::leaderboardScore), 120);
    EXPECT_EQ(career.prefs().get(IntKey{"Level2"}), 1) << "the quick start's list has it too";
    ASSERT_TRUE(career.startMission(2));
    career.run(3);
    EXPECT_TRUE(career["Draw Mp5"].shown());
    EXPECT_THAT(career.text("Display/Rounds"), testing::EndsWith("/2"));
}

TEST(Campaign, IsWalkedFromTheMenuToTheEpilogueByItsButtons) {
    const ScratchSave save;
    Career career{save.file};
    career.world.tracer = nullptr;
    career.openMenu();
    ASSERT_TRUE(career.startMission(1));
    constexpr int last = 38;
    // Each pass begins inside the level of that number and ends with the next one open, or with
    // the menu after the last.
    for (int mission = 1; mission <= last; ++mission) {
        ASSERT_TRUE(career.winMission()) << "mission " << mission << ": " << career.story;
        career.run(12);
        // Either of these may lie over the win panel, so they are cleared away before its button
        // is tapped.
        for (const char* overlay : {"Prize/Take", "Skip advert"})
            if (career.canTap(overlay))
                career.go(overlay, 2);
        career.tap(mission < last ? "PanelWin/Next" : "PanelWin/Exit");
        ASSERT_TRUE(career.reach(mission < last ? fmt::format("Level{}", mission + 1) : "MainMenu")) << mission;
    }
    // Ten for each of the 38 missions makes 380, as nothing is bought on the way.
    EXPECT_EQ(career.coins(), last * 10);
    EXPECT_GT(career.rubies(), 0);
    // Back in the menu, everything earned must already be in the file.
    EXPECT_FALSE(career.prefs().hasUnsavedChanges());
}

} // namespace
} // namespace cinder::economy
