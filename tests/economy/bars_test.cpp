/*
 * Drives the shop's upgrade bars through purchases and checks what they cost, pay and save. The
 * fixture fills the purse, driveToCap buys from one handler until a click takes no money, and
 * payments notes during such a drive when a stat moves. Tests that count clicks buy by handler
 * name on a loaded menu, while those about animation and leaving go through the widgets. Each test
 * has one stage, so money and saved values carry over from step to step within it.
 */
#include "economy/shop_stage.hpp"
#include "engine/ui/image.hpp"

namespace cinder::economy {
namespace {

using Payments = std::map<int, float>;

class Bars : public testing::Test {
protected:
    // The purse must outlast the longest test: driveToCap takes an unchanged purse for a finished
    // bar, so running out of money would look like reaching the cap.
    void SetUp() override { stage.give(1'000'000, 1'000'000); }

    // Reads the key both as a float and as an int and adds the two, so a caller need not know
    // which type a stat is kept in. The sum is the stat only while the other reading is 0.
    float stat(std::string_view key) {
        return stage.prefs().get(FloatKey{key}) + static_cast<float>(stage.prefs().get(IntKey{key}));
    }

    /// Buys clicks until the shop takes no more money, and returns how many that were.
    int driveToCap(
        std::string_view handler, const std::function<void(int click)>& after = [](int) {}) {
        // The limit keeps a bar that never ends from hanging the test: after 1999 paying clicks
        // the result is -1, which no expected count equals.
        for (int click = 1; click < 2000; ++click) {
            // Coins and rubies are added together because a bar may charge either, and the first
            // hero's bar changes from one to the other on its way.
            const int money = stage.coins() + stage.rubies();
            stage.buy(handler);
            // The refused click is not counted: if clicks 1 to 3 are paid and click 4 takes
            // nothing, the result is 3 and the callback has run three times.
            if (stage.coins() + stage.rubies() == money)
                return click - 1;
            after(click);
        }
        return -1;
    }

    /// The value of a stat after each click that changes it.
    Payments payments(std::string_view handler, std::string_view key) {
        Payments paid;
        // The starting value is read before the first click, so a change on click 1 is noticed
        // too. The lambda is mutable because it carries the latest value from one click to the
        // next.
        driveToCap(handler, [&, last = stat(key)](int click) mutable {
            // The exchange returns the old value and stores the new one, so a difference means
            // that this click paid. For grarara, clicks 1, 2 and 4 are entered with 4, 5 and 6,
            // while click 3 changes nothing and gets no entry.
            if (std::exchange(last, stat(key)) != stat(key))
                paid[click] = last;
        });
        return paid;
    }

    ShopStage stage;
};

// The rows share one stage and one purse, so a bar that disturbed another bar's progress could
// show up in a later row.
TEST_F(Bars, EveryBarEndsOnItsValue) {
    struct Row {
        std::string_view handler;
        // Paying clicks from an untouched save up to the cap, as driveToCap counts them.
        int clicks;
        // The key must match to the letter: the one for ClickMedkit begins with the Cyrillic
        // U+0421, which looks like a Latin C, so retyping it would name a different key.
        std::string_view stat;
        float value;
        FlagKey done;
    };
    // clang-format off
    const Row rows[] = {
        {"ClickRocket",            490, "SckillRocketss",    550, {"Rockets", 1}},
        {"ClickMedkit",            440, "\u0421armedictake", 38,  {"CarMedkits", 2}},
        {"ClickShield",            90,  "Shieldn",           10,  {"Shields", 3}},
        {"ClickMina",              90,  "Minan",             10,  {"Minas", 5}},
        {"ClickNapalm",            490, "SckillNapalmss",    650, {"Napalms", 4}},
        {"ClickPltwoGOLD2",        890, "pl1",               165, {"Plones"}},
        {"ClickPltwo",             890, "pl2",               165, {"Pltwoss"}},
        {"ClickPltre",             770, "pl3",               160, {"Pltres"}},
        {"ClickPlfour",            740, "pl4",               160, {"Plfours"}},
        {"ClickPlfive",            850, "pl5",               160, {"Plfives"}},
        {"ClickPlsix",             740, "pl6",               160, {"Plsixs"}},
        {"ClickPlseven",           710, "pl7",               160, {"Plsevens"}},
        {"ClickPleight",           730, "pl8",               160, {"Pleights"}},
        {"ClickPlnine",            800, "pl9",               160, {"Plnines"}},
        {"ClickPlten",             750, "pl10",              160, {"Pltens"}},
        {"ClickPleleven",          780, "pl11",              160, {"Plelevens"}},
        {"ClickPltwente",          710, "pl12",              160, {"Pltwentes"}},
        {"ClickPlthirteen",        680, "pl13",              160, {"Plthirteens"}},
        {"ClickPlfourteen",        740, "pl14",              160, {"Plfourteens"}},
        {"ClickPlfivetean",        650, "pl15",              160, {"Plfiveteans"}},
        {"ClickPlsexteans",        700, "pl16",              160, {"Plsexteans"}},
        {"ClickPloneseven",        600, "pl17",              160, {"Plonesevens"}},
        {"ClickPlvosemcin",        620, "pl18",              160, {"Plvosemcinss"}},
        {"ClickAK47",              3,   "ak47magaz",         5,   {"AK47s"}},
        {"ClickM4a1",              6,   "m4a1magaz",         7,   {"m4a1s"}},
        {"ClickMP5",               6,   "mp5magaz",          7,   {"mp5s"}},
        {"ClickSCAR",              4,   "scarmagaz",         6,   {"scars"}},
        {"ClickUpdateScorpion",    3,   "scorpimagaz",       4,   {"scorpis"}},
        {"ClickUpdateUsi",         5,   "usimagaz",          6,   {"uzis"}},
        {"ClickAkms",              5,   "akmsmagaz",         6,   {"akmss"}},
        {"ClickAsval",             5,   "asvalmagaz",        7,   {"asvals"}},
        {"ClickBENELLY",           3,   "benellymagaz",      6,   {"benells"}},
        {"ClickDESERTEAGLE",       4,   "desertmagaz",       5,   {"deserts"}},
        {"ClickREMINGTON",         6,   "reminmagaz",        7,   {"remingtons"}},
        {"UPDATEHEROROCKET",       41,  "SckillArtapuls",    510, {"Artapuls"}},
        {"UPDATEHEROMISSLEROCKET", 48,  "SckillCellRockets", 680, {"CellRocketpuls"}},
        {"ClickUpdateGrenate",     5,   "grarara",           6,   {"Grenates"}},
        {"ClickUpdateMedkit",      10,  "medictake",         40,  {"Medkitss"}},
        {"ClickCar1update",        38,  "car1ss",            660, {"car1s"}},
    };
    // clang-format on
    stage.loadMenu();
    for (const Row& row : rows) {
        EXPECT_EQ(driveToCap(row.handler), row.clicks) << row.handler;
        EXPECT_EQ(stat(row.stat), row.value) << row.handler;
        EXPECT_TRUE(stage.prefs().isSet(row.done)) << row.handler;
    }
    // No row names this stat, so it is read separately once the bars have reached their ends.
    EXPECT_EQ(stat("jeepgun1"), 110);
}

// Whole maps are compared, so a payment that is extra, absent or one click off fails the test,
// even if the final value is right.
TEST_F(Bars, PaymentsFallOnExactlyTheirClicks) {
    stage.loadMenu();
    // This bar takes five paid clicks, but its stat last changes on the fourth, so click 5 has no
    // entry here.
    EXPECT_EQ(payments("ClickUpdateGrenate", "grarara"), (Payments{{1, 4}, {2, 5}, {4, 6}}));
    EXPECT_EQ(payments("ClickCar1update", "car1"), (Payments{{3, 110}, {5, 115}, {20, 120}, {38, 130}}));
    EXPECT_EQ(payments("ClickMedkit", saved::carMedkitHealing.name), (Payments{{20, 12},
                                                                               {40, 15},
                                                                               {60, 17},
                                                                               {90, 20},
                                                                               {120, 22},
                                                                               {150, 25},
                                                                               {240, 28},
                                                                               {290, 30},
                                                                               {340, 33},
                                                                               {420, 36},
                                                                               {440, 38}}));
    // The stat rests at 160 from click 500, although the bar goes on charging until click 600.
    EXPECT_EQ(payments("ClickPloneseven", "pl17"),
              (Payments{{100, 135}, {150, 140}, {200, 145}, {300, 150}, {400, 155}, {500, 160}}));
}

TEST_F(Bars, AClickIsKeptWheneverThePlayerLeaves) {
    stage.openMenu();
    for (int click = 1; click <= 12; ++click) {
        stage.go("Selectheros", ShopStage::transition);
        // The remainder makes the stay 0.08, 0.16 or 0 seconds in turn, so the menu is reopened at
        // different points of the bar's movement, and also right after the tap.
        stage.go("Updateherogold2", click % 3 * 0.08);
        stage.openMenu();
    }
    stage.go("Selectheros", ShopStage::transition);
    EXPECT_EQ(stage.text("Hero1/Level"), "2");
    EXPECT_EQ(stage.text("Hero1/Stat"), "105");
    // Twelve clicks of 0.1 make 1.2: one full bar, which brought the level and the health checked
    // above, and 0.2 towards the next.
    EXPECT_NEAR(stage.get<Image>("Hero1/Fill").fill(), 0.2f, 1e-5);
}

TEST_F(Bars, AFullBarSparklesAndDrainsAndTheFirstHeroGoesOverToRubies) {
    stage.prefs().set(saved::heroes[0].bar.level, 4);
    // A click adds 0.1, so this fill passes the end and leaves 0.05 for the next level.
    stage.prefs().set(saved::heroes[0].bar.fill, 0.95f);
    stage.prefs().set(saved::heroes[0].maxHealth, 300);
    stage.openMenu();
    stage.go("Selectheros", ShopStage::transition);
    stage.go("Updateherogold2", 0.07);
    // The rise and the sparkle have to be checked before the longer run below, after which the bar
    // has already drained to its remainder.
    EXPECT_GT(stage.get<Image>("Hero1/Fill").fill(), 0.95f);
    EXPECT_TRUE(stage.has("Hero1/Sparkle"));
    stage.run(0.3);
    EXPECT_NEAR(stage.get<Image>("Hero1/Fill").fill(), 0.05f, 1e-5);
    EXPECT_EQ(stat("pl1"), 305);
    EXPECT_FALSE(stage.active("Updateherogold2"));
    stage.tap("update1");
    // The whole difference is 5, so the click that completed the level took no rubies and only the
    // one on the new button did.
    EXPECT_EQ(stage.rubies(), 1'000'000 - 5);
}

TEST_F(Bars, NonsenseInASavedFillIsBroughtIntoRange) {
    // NaN makes every less-than and greater-than comparison false, so a plain range check need not
    // catch it.
    stage.prefs().set(saved::shieldBar.fill, std::numeric_limits<float>::quiet_NaN());
    stage.prefs().set(saved::mineBar.fill, 1e30f);
    stage.prefs().set(saved::uzi.bar.fill, 7);
    stage.loadMenu();
    // The NaN counts as an empty bar, which costs the full 90 clicks. The oversized fills count as
    // progress: the mine needs 80 clicks instead of 90, and the Uzi one instead of five.
    EXPECT_EQ(driveToCap("ClickShield"), 90);
    EXPECT_EQ(driveToCap("ClickMina"), 80);
    EXPECT_EQ(driveToCap("ClickUpdateUsi"), 1);
}

} // namespace
} // namespace cinder::economy
