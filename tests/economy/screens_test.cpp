/*
 * Walks through the shop's screens in each language and checks after every stop that no text
 * overflows its place.
 */
#include "economy/shop_stage.hpp"

namespace cinder::economy {
namespace {

TEST(ShopScreens, TextsFitInEveryLanguage) {
    // The order matters, because a stop may need the screen or pop-up that an earlier one opened
    // or closed. The advert is skipped twice before it is left to run, so the screens on both
    // paths are measured.
    const std::vector<std::string_view> tour{"Not now",
                                             "RewardButton",
                                             "Claim",
                                             "Claimed/Take",
                                             "MenuReward/Close",
                                             "Monetsz",
                                             "monetsx",
                                             "Scrollmonets/Close",
                                             "Records",
                                             "Rankings/Close",
                                             "Watch advert",
                                             "Skip advert",
                                             "Watch advert",
                                             "Skip advert",
                                             "Watch advert",
                                             "",
                                             "",
                                             "Advert reward/Take",
                                             "Strip/Shop",
                                             "Ruby help",
                                             "Panelvoprosrubin/Close",
                                             "BackPlayers",
                                             "Selectheros",
                                             "BackPlayers",
                                             "Texnik",
                                             "BackPlayers",
                                             "Arsenal",
                                             "Oneguns",
                                             "PanelOneguns/Back",
                                             "Sckills"};
    for (int language = 1; language <= 5; ++language) {
        // A new stage for each language keeps money, pop-ups and saved choices of the previous
        // walk out of this one.
        ShopStage stage;
        stage.prefs().set(saved::chosenLanguage, language);
        stage.prefs().set(saved::timesOpened, 9);
        // Large sums give the counters long numbers, which are more likely to overflow than those
        // of a new player.
        stage.give(99'999'999, 999'999);
        stage.openMenu();
        for (const std::string_view widget : tour) {
            // A stop without a name taps nothing and only lets another transition pass, which
            // gives something already running time to finish.
            if (!widget.empty())
                stage.tap(widget);
            // The texts are measured once the transition has had its time, so they are judged
            // where they come to rest.
            stage.run(ShopStage::transition);
            // The language and the stop are printed on failure, since the same check runs for
            // every pair of them.
            EXPECT_THAT(stage.overflowingTexts(), testing::IsEmpty()) << language << ": " << widget;
        }
    }
}

} // namespace
} // namespace cinder::economy
