/*
 * Holds the shop's goods as compile-time tables: guns, heroes and skills that are bought once,
 * packs of coins, and upgrades that fill bars. A row ties a handler's name to a price, to the flag
 * that records ownership where there is one, and to the names of the objects involved.
 * ScrollButtonmenu0 walks the guns to show what is owned when the menu opens. Objects are found by
 * these names, so a changed spelling has to change wherever else the name is used.
 */
#pragma once

#include "common/saved_keys.hpp"
#include "economy/wallet.hpp"

// All that the shop sells. The names are its handlers and its fields. content/prefabs/menus/wares.lua prints the prices
// on the buttons, and a test holds the two together.
namespace cinder::economy::catalogue {

// The gate is a number of its own beside the amount: coins(300, 1500) has an amount of 300 and a
// gate of 1500, while coins(400) has a gate of 0.
constexpr Price coins(int amount, int gate = 0) {
    return {saved::coins, amount, gate};
}
constexpr Price rubies(int amount, int gate = 0) {
    return {saved::rubies, amount, gate};
}

/// Something that is bought once.
struct Item {
    std::string_view handler;
    Price price;
    // For guns, ScrollButtonmenu0 tests this flag each time it starts, so the menu follows the
    // save.
    FlagKey owned;
    std::string_view buy;     ///< Its buy button, which goes.
    std::string_view select;  ///< What then lets the player choose it.
    // Empty means none, as for the minigun, and ScrollButtonmenu0 tests for that before it shows
    // the object. It also compares the text with UpdateScorpions and uses UpdateScorpi in its
    // place, so a new name in the scorpion's row breaks that match.
    std::string_view upgrade; ///< What then sells its upgrades, if there are any.
};

/// One click of a bar.
struct Upgrade {
    std::string_view handler;
    Price price;
    // Runs from 1 to barCount. Two rows may share a bar: number 6 is sold for 30 coins by
    // ClickPltwoGOLD2 and for 5 rubies by ClickPlone.
    int bar;                 ///< The number of its `progressBox`.
    // Not always the same as the item's upgrade object: the MP5 has UpdateMP5 there and UpdateBMP5
    // here, while the rocket has Objscill01 in both.
    std::string_view button; ///< With none, the button is on the bar's own object.
};

// A pack has no ownership flag, so nothing in its row marks it as bought.
struct CoinPack {
    std::string_view handler;
    Price price;
    int coins;
    std::string_view button;
};

// The highest bar number in upgrades, which has 41 rows for 39 bars because bars 6 and 7 have two
// each. A row with bar 40 would have to raise it.
inline constexpr int barCount = 39;
inline constexpr Price coinBonus = rubies(30);

// clang-format off
inline constexpr Item guns[] = {
    {"ByMP5",         coins(400),       saved::mp5.owned,         "byMP5",         "SelectMP5",       "UpdateMP5"},
    {"ByDESERTEAGLE", coins(500),       saved::desertEagle.owned, "byDesertEagle", "SelectDesertEagle",
                                                                                   "UpdateDesertEagle"},
    {"ByUzi",         coins(500),       saved::uzi.owned,         "byUzi",         "SelectUzi",       "UpdateUzi"},
    {"ByScorpion",    coins(600),       saved::scorpion.owned,    "byScopirpion",  "SelectScorpion",  "UpdateScorpions"},
    {"ByRemington",   coins(700),       saved::remington.owned,   "byRemington",   "SelectRemington", "UpdateRemindton"},
    {"ByBenelly",     coins(300, 1500), saved::benelli.owned,     "byBenelly",     "SelectBenelly",   "Updatebenelly"},
    {"ByASVAL",       coins(2000),      saved::asVal.owned,       "byAsval",       "SelectAsval",     "UpdateASVAL"},
    {"ByAKMS",        coins(3000),      saved::akms.owned,        "byAkms",        "SelectAkms",      "UpdateAKMS"},
    {"ByM4a1",        coins(3800),      saved::m4a1.owned,        "byM4a1",        "SelectM4a1",      "UpdateM4a1"},
    {"ByAK47",        coins(4000),      saved::ak74.owned,        "byAk74",        "SelectAk74",      "UpdateAK47"},
    {"BySCAR",        coins(4300),      saved::scar.owned,        "byScar",        "SelectScar",      "UpdateSCAR"},
    {"ByMINIGUN",     coins(7000),      saved::minigunOwned,      "byMinigun",     "SelectMinigun",   ""},
    {"ByGoldEagle",   rubies(150, 200), saved::goldEagleOwned,    "byGoldEagle",   "SelectGoldEagle", ""},
};

// The index into saved::heroes starts at 0 and the upgrade object's number at 1, so heroes[2] goes
// with heroupdate3. The card numbers follow no such rule: heroes[3] has BlockPlayer1. Indices 1, 4
// and 8 are absent because those heroes are earned, not sold; earnedHeroes in belongings.cpp has
// them.
inline constexpr Item heroes[] = {
    {"Ethan",   rubies(350, 400), saved::heroes[2].owned,  "BlockPlayer2",  "UnlockPlayer2",  "heroupdate3"},
    {"Max",     rubies(550),      saved::heroes[3].owned,  "BlockPlayer1",  "UnlockPlayer1",  "heroupdate4"},
    {"Riley",   rubies(600),      saved::heroes[5].owned,  "BlockPlayer4",  "UnlockPlayer4",  "heroupdate6"},
    {"Logan",   rubies(800),      saved::heroes[6].owned,  "BlockPlayer3",  "UnlockPlayer3",  "heroupdate7"},
    {"Sam",     rubies(750),      saved::heroes[7].owned,  "BlockPlayer8",  "UnlockPlayer8",  "heroupdate8"},
    {"Kurt",    rubies(500),      saved::heroes[9].owned,  "BlockPlayer5",  "UnlockPlayer5",  "heroupdate10"},
    {"Hero11",  rubies(350),      saved::heroes[10].owned, "BlockPlayer11", "UnlockPlayer11", "heroupdate11"},
    {"Chris",   rubies(900),      saved::heroes[11].owned, "BlockPlayer12", "UnlockPlayer12", "heroupdate12"},
    {"Mike",    rubies(1100),     saved::heroes[12].owned, "BlockPlayer13", "UnlockPlayer13", "heroupdate13"},
    {"Charlie", rubies(650),      saved::heroes[13].owned, "BlockPlayer14", "UnlockPlayer14", "heroupdate14"},
    {"Nicolas", rubies(1400),     saved::heroes[14].owned, "BlockPlayer15", "UnlockPlayer15", "heroupdate15"},
    {"Scott",   rubies(950),      saved::heroes[15].owned, "BlockPlayer16", "UnlockPlayer16", "heroupdate16"},
    {"Kane",    rubies(1500),     saved::heroes[16].owned, "BlockPlayer17", "UnlockPlayer17", "heroupdate17"},
    {"Robert",  rubies(1450),     saved::heroes[17].owned, "BlockPlayer18", "UnlockPlayer18", "heroupdate18"},
};

// The names differ by one zero: Objscill1 buys the rocket and Objscill01 sells its upgrades, as
// the button of ClickRocket. Objscill02 is found in upgrades alone, as no row here sells the
// medkit.
inline constexpr Item skills[] = {
    {"Rocket", rubies(30), saved::rocketOwned, "Objscill1", "SelectRockets", "Objscill01"},
    {"Shield", rubies(50), saved::shieldOwned, "Objscill3", "SelectShield",  "Objscill03"},
    {"Mina",   rubies(20), saved::mineOwned,   "Objscill4", "SelectMina",    "Objscill04"},
    {"Napalm", rubies(40), saved::napalmOwned, "Objscill5", "SelectNapalm",  "Objscill05"},
};

// Larger packs give more for a ruby: 5000 for 170 is about 29 coins each, 30000 for 750 is 40, and
// 120000 for 2000 is 60.
inline constexpr CoinPack coinPacks[] = {
    {"Gold2", rubies(170),  5000,   "BGold2"},
    {"Gold3", rubies(750),  30000,  "BGold3"},
    {"Gold4", rubies(2000), 120000, "BGold4"},
};

// Bar numbers do not follow the order of the rows: the hero rows go from bar 19 to 29, 34, 38 and
// 39, with guns and others in between. Numbers 1 to 39 are all taken, so a new bar comes after
// them.
inline constexpr Upgrade upgrades[] = {
    {"ClickRocket",            coins(10),  1,  "Objscill01"},
    {"ClickMedkit",            coins(10),  2,  "Objscill02"},
    {"ClickShield",            coins(10),  3,  "Objscill03"},
    {"ClickMina",              coins(10),  4,  "Objscill04"},
    {"ClickNapalm",            coins(10),  5,  "Objscill05"},

    {"ClickPltwoGOLD2",        coins(30),  6,  "Updateherogold2"}, // The first hero's, whatever its name says.
    {"ClickPltwoGOLD",         coins(30),  7,  "Updateherogold"},
    {"ClickPlone",             rubies(5),  6,  "update1"},
    {"ClickPltwo",             rubies(5),  7,  "update2"},
    {"ClickPltre",             rubies(5),  8,  "update3"},
    {"ClickPlfour",            rubies(5),  9,  "update4"},
    {"ClickPlfive",            rubies(5),  10, "update5"},
    {"ClickPlsix",             rubies(5),  11, "update6"},
    {"ClickPlseven",           rubies(5),  12, "update7"},
    {"ClickPleight",           rubies(5),  13, "update8"},
    {"ClickPlnine",            rubies(5),  14, "update9"},
    {"ClickPlten",             rubies(5),  15, "update10"},
    {"ClickPleleven",          rubies(5),  16, "update11"},
    {"ClickPltwente",          rubies(5),  17, "update12"},
    {"ClickPlthirteen",        rubies(5),  18, "update13"},
    {"ClickPlfourteen",        rubies(5),  19, "update14"},
    {"ClickPlfivetean",        rubies(5),  29, "update15"},
    {"ClickPlsexteans",        rubies(5),  34, "update16"},
    {"ClickPloneseven",        rubies(5),  38, "update17"},
    {"ClickPlvosemcin",        rubies(5),  39, "update18"},

    {"ClickDESERTEAGLE",       coins(70),  20, "UpdateBDesertEagle"},
    {"ClickREMINGTON",         coins(70),  21, "UpdateBRemindton"},
    {"ClickBENELLY",           coins(70),  22, "UpdateBbenelly"},
    {"ClickMP5",               coins(100), 23, "UpdateBMP5"},
    {"ClickAsval",             coins(100), 24, "UpdateBASVAL"},
    {"ClickAkms",              coins(100), 25, "UpdateBAKMS"},
    {"ClickSCAR",              coins(100), 26, "UpdateBSCAR"},
    {"ClickM4a1",              coins(100), 27, "UpdateBM4a1"},
    {"ClickAK47",              coins(100), 28, "UpdateBAK47"},
    {"ClickUpdateUsi",         coins(100), 32, "UpdateBUzi"},
    {"ClickUpdateScorpion",    coins(100), 33, "UpdateBScorpion"},

    {"ClickUpdateMedkit",      coins(100), 30, ""},
    {"ClickUpdateGrenate",     coins(150), 31, ""},
    {"UPDATEHEROROCKET",       coins(70),  36, ""},
    {"UPDATEHEROMISSLEROCKET", coins(70),  37, ""},
    {"ClickCar1update",        coins(130), 35, "car1"},
};
// clang-format on

} // namespace cinder::economy::catalogue
