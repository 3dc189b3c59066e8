#pragma once

#include "engine/prefs/key.hpp"

#include <array>
#include <span>
#include <string>

/// Everything that the game remembers between runs, with its default or its marker. The names in quotes are those in
/// players' saves: they are case-sensitive, and their spelling must stay as it is.
namespace cinder::saved {

/// Marks a stat that a mission cannot do with a value of 0 or less, or with one that is not a number: a hero or a car
/// that starts dead, a car that does not move or whose gun never fires, a medkit that hurts. Such a value reads as the
/// default.
inline constexpr bool positive = true;

// Currencies, rewards and counters.

inline constexpr IntKey coins{"money1"};
inline constexpr IntKey rubies{"rubin1"};
inline constexpr IntKey leaderboardScore{"raitings"};
inline constexpr IntKey timesOpened{"gameOpenCounter"};
inline constexpr FlagKey coinsDoubled{"Coinss2", 2};

/// The one-time ruby reward of location 1 to 7 has been taken.
inline constexpr std::array<FlagKey, 7> locationRewards{{
    {"revardlocation1", 10},
    {"revardlocation2", 20},
    {"revardlocation3", 30},
    {"revardlocation4", 38},
    {"revardlocation5"},
    {"revardlocation6"},
    {"revardlocation7"},
}};

struct DailyKeys {
    IntKey streak;     ///< The index of the next day to claim.
    TextKey lastClaim; ///< A date and time in UTC, or empty.
};

inline constexpr DailyKeys dailyCalendar{{"currentStreak"}, {"lastClaimTime"}};
inline constexpr DailyKeys dailyBonus{{"currentStreak2"}, {"lastClaimTime2"}};

// Mission progress: the highest mission that is open.

inline constexpr IntKey lastMission{"LastMission", 1};
inline constexpr std::array<IntKey, 3> lastSurvivalMission{{
    {"LastServivalMission1", 1},
    {"LastServivalMission2", 1},
    {"LastServivalMission3", 1},
}};

/// Survival location 2 to 4 is open.
inline constexpr FlagKey location2{"Location2", 1};
inline constexpr FlagKey location3{"Location3", 2};
inline constexpr FlagKey location4{"Location4", 3};

/// The name of the integer that is 1 while a level of the list-built level menu is open.
inline std::string levelOpen(int level) {
    return "Level" + std::to_string(level);
}

/// The name of the integer that holds a level's best score.
inline std::string levelScore(int level) {
    return levelOpen(level) + "_score";
}

// Upgrade bars. A fill runs from 0 to 1.

/// A bar that fills many times, and rises a level each time.
struct LevelBarKeys {
    FloatKey fill;
    IntKey level;
    FlagKey top;
};

/// A bar that fills once, a step for each upgrade.
struct StepBarKeys {
    FloatKey fill;
    FlagKey done;
};

// Heroes.

struct HeroKeys {
    FlagKey owned; ///< Has no name for the first hero, whom everybody has.
    FloatKey maxHealth;
    LevelBarKeys bar;
};

/// Hero 1 to 18.
inline constexpr std::array<HeroKeys, 18> heroes{{
    {{}, {"pl1", 100, positive}, {{"Plone"}, {"Plonen", 1}, {"Plones"}}},
    {{"hero2", 1}, {"pl2", 100, positive}, {{"Pltwo"}, {"Pltwon", 1}, {"Pltwoss"}}},
    {{"hero3", 2}, {"pl3", 110, positive}, {{"Pltre"}, {"Pltren", 13}, {"Pltres"}}},
    {{"hero4", 3}, {"pl4", 115, positive}, {{"Plfour"}, {"Plfourn", 16}, {"Plfours"}}},
    {{"hero5", 1}, {"pl5", 105, positive}, {{"Plfive"}, {"Plfiven", 5}, {"Plfives"}}},
    {{"hero6", 5}, {"pl6", 115, positive}, {{"Plsix"}, {"Plsixn", 16}, {"Plsixs"}}},
    {{"hero7", 6}, {"pl7", 115, positive}, {{"Plseven"}, {"Plsevenn", 19}, {"Plsevens"}}},
    {{"hero8", 8}, {"pl8", 115, positive}, {{"Pleight"}, {"Pleightn", 17}, {"Pleights"}}},
    {{"hero9", 1}, {"pl9", 110, positive}, {{"Plnine"}, {"Plninen", 10}, {"Plnines"}}},
    {{"hero10", 9}, {"pl10", 115, positive}, {{"Plten"}, {"Pltenn", 15}, {"Pltens"}}},
    {{"hero11", 10}, {"pl11", 110, positive}, {{"Pleleven"}, {"Plelevenn", 12}, {"Plelevens"}}},
    {{"hero12", 11}, {"pl12", 115, positive}, {{"Pltwente"}, {"Pltwenten", 19}, {"Pltwentes"}}},
    {{"hero13", 13}, {"pl13", 120, positive}, {{"Plthirteen"}, {"Plthirteenn", 22}, {"Plthirteens"}}},
    {{"hero14", 14}, {"pl14", 115, positive}, {{"Plfourteen"}, {"Plfourteenn", 16}, {"Plfourteens"}}},
    {{"hero15", 15}, {"pl15", 125, positive}, {{"Plfivetean"}, {"Plfiveteann", 25}, {"Plfiveteans"}}},
    {{"hero16", 16}, {"pl16", 120, positive}, {{"Plsexteansn"}, {"Plsexteansnn", 20}, {"Plsexteans"}}},
    {{"hero17", 1}, {"pl17", 130, positive}, {{"Ploneseventean"}, {"Plonesevennn", 30}, {"Plonesevens"}}},
    {{"hero18", 1}, {"pl18", 125, positive}, {{"Plvosemcinsstean"}, {"Plvosemcinssnn", 28}, {"Plvosemcinss"}}},
}};

/// The bars of the first two heroes also set a flag on their way to the top.
inline constexpr FlagKey hero1Milestone{"Ploness"};
inline constexpr FlagKey hero2Milestone{"Pltwos"};
inline constexpr FlagKey secondHeroShownUnlocked{"PlayerUnlock2"};

// Guns.

struct GunKeys {
    FlagKey owned;
    IntKey magazines; ///< Spares at the start of a mission.
    StepBarKeys bar;
};

inline constexpr GunKeys ak74{{"ak47", 6}, {"ak47magaz", 2}, {{"AK47t", 0.5f}, {"AK47s"}}};
inline constexpr GunKeys akms{{"akms", 3}, {"akmsmagaz", 1}, {{"akmst", 0.31f}, {"akmss"}}};
inline constexpr GunKeys asVal{{"asval", 2}, {"asvalmagaz", 2}, {{"asvalt", 0.21f}, {"asvals"}}};
inline constexpr GunKeys benelli{{"benelly", 11}, {"benellymagaz", 3}, {{"benellt", 0.17f}, {"benells"}}};
inline constexpr GunKeys desertEagle{{"desertEagle", 8}, {"desertmagaz", 1}, {{"desert", 0.12f}, {"deserts"}}};
inline constexpr GunKeys m4a1{{"m4a1", 5}, {"m4a1magaz", 1}, {{"m4a1t", 0.3f}, {"m4a1s"}}};
inline constexpr GunKeys mp5{{"mp05", 1}, {"mp5magaz", 1}, {{"mp5t", 0.4f}, {"mp5s"}}};
inline constexpr GunKeys remington{{"remington", 9}, {"reminmagaz", 1}, {{"remingt", 0.1f}, {"remingtons"}}};
inline constexpr GunKeys scar{{"scar", 4}, {"scarmagaz", 2}, {{"scart", 0.32f}, {"scars"}}};
inline constexpr GunKeys scorpion{{"scorpizzz", 1}, {"scorpimagaz", 1}, {{"scorpit", 0.39f}, {"scorpis"}}};
inline constexpr GunKeys uzi{{"uzi", 2}, {"usimagaz", 1}, {{"uzit", 0.5f}, {"uzis"}}};
inline constexpr FlagKey minigunOwned{"minigun", 7};
inline constexpr FlagKey goldEagleOwned{"goldEagle", 2};

// What the hero carries besides guns.

inline constexpr IntKey grenades{"grarara", 3};
inline constexpr StepBarKeys grenadeBar{{"Grenatet", 0.1f}, {"Grenates"}};

inline constexpr FloatKey medkitHealing{"medictake", 10, positive};
inline constexpr StepBarKeys medkitBar{{"Medkittt", 0.1f}, {"Medkitss"}};

/// Of a hit tagged "HeroSckillRocket".
inline constexpr FloatKey heroRocketDamage{"SckillArtapuls", 100};
inline constexpr StepBarKeys heroRocketBar{{"Artapult", 0.1f}, {"Artapuls"}};

/// Of a hit tagged "HeroSckillMissleRocket".
inline constexpr FloatKey heroMissileDamage{"SckillCellRockets", 200};
inline constexpr StepBarKeys heroMissileBar{{"CellRocketpult", 0.13f}, {"CellRocketpuls"}};

// The car.

inline constexpr FloatKey carMaxHealth{"car1", 100, positive};
inline constexpr FloatKey carSpeed{"car1ss", 550, positive};
inline constexpr IntKey carGunMagazine{"jeepgun1", 50, positive};
inline constexpr FloatKey carHealthFill{"car1t", 0.1f};
inline constexpr FloatKey carSpeedFill{"car1st", 0.18f};
inline constexpr FloatKey carGunFill{"jeeppatron1", 0.22f};
inline constexpr FlagKey carUpgradesDone{"car1s"};

// The car's skills.

/// Its first letter is the Cyrillic Es, not a Latin C.
inline constexpr FloatKey carMedkitHealing{"\u0421armedictake", 10, positive};
inline constexpr LevelBarKeys carMedkitBar{{"CarMedkit"}, {"CarMedkitn", 1}, {"CarMedkits", 2}};

/// Of a hit tagged "SckillRocket".
inline constexpr FloatKey rocketDamage{"SckillRocketss", 100};
inline constexpr FlagKey rocketOwned{"skill1", 1};
inline constexpr LevelBarKeys rocketBar{{"Rocket"}, {"Rocketn", 1}, {"Rockets", 1}};

/// Of a hit tagged "SckillNapalm".
inline constexpr FloatKey napalmDamage{"SckillNapalmss", 150};
inline constexpr FlagKey napalmOwned{"skill5", 5};
inline constexpr LevelBarKeys napalmBar{{"Napalm"}, {"Napalmn", 1}, {"Napalms", 4}};

inline constexpr FlagKey shieldOwned{"skill3", 3};
inline constexpr LevelBarKeys shieldBar{{"Shield"}, {"Shieldn", 1}, {"Shields", 3}};

inline constexpr FlagKey mineOwned{"skill4", 4};
inline constexpr LevelBarKeys mineBar{{"Mina"}, {"Minan", 1}, {"Minas", 5}};

// Choices: the number of the chosen button, counted from 1. Missing until the first choice.

inline constexpr IntKey chosenHero{"SelectedPlayer"};
inline constexpr IntKey chosenCar{"SelectedPlayerCar"};
inline constexpr IntKey chosenControls{"SelectedController"};
inline constexpr IntKey chosenExtraItem{"SelectedDopGun1"};
inline constexpr IntKey chosenFirstGun{"Selected1Gun"};
inline constexpr IntKey chosenSecondGun{"Selected2Gun"};
inline constexpr IntKey chosenSkill{"SelectedSckill"};
inline constexpr IntKey chosenLanguage{"SelectedLanguage"};
inline constexpr IntKey chosenEmotes{"SelectedEmotes"};
inline constexpr IntKey chosenMenuHero{"SelectedMenuPlayer"};

/// The text that a choice screen leaves under a key of each button that has been pressed.
struct ButtonMark {
    TextKey key;
    std::string_view marker;
};

inline constexpr std::array<ButtonMark, 3> extraItemMarks{
    {{{"aptecha1"}, "01"}, {{"rocket1"}, "02"}, {{"misslerocket1"}, "03"}}};
inline constexpr std::array<ButtonMark, 7> firstGunMarks{{{{"HKP2000"}, "1"},
                                                          {{"DesertEagle"}, "2"},
                                                          {{"GoldEagle"}, "3"},
                                                          {{"Remington"}, "4"},
                                                          {{"Benelly"}, "5"},
                                                          {{"Scorpion"}, "6"},
                                                          {{"Fiveseven"}, "7"}}};
inline constexpr std::array<ButtonMark, 9> secondGunMarks{{{{"Compactxm8"}, "01"},
                                                           {{"Mp5"}, "02"},
                                                           {{"Asval"}, "03"},
                                                           {{"Akms"}, "04"},
                                                           {{"Scar"}, "05"},
                                                           {{"M4a1"}, "06"},
                                                           {{"Ak74"}, "07"},
                                                           {{"Minigun"}, "08"},
                                                           {{"Uzi"}, "09"}}};
inline constexpr std::array<ButtonMark, 5> skillMarks{{{{"SelectMedkit"}, "1"},
                                                       {{"SelectRockets"}, "2"},
                                                       {{"SelectShield"}, "3"},
                                                       {{"SelectMina"}, "4"},
                                                       {{"SelectNapalm"}, "5"}}};
inline constexpr std::array<ButtonMark, 3> emoteMarks{
    {{{"SelectOneEmote"}, "1"}, {{"SelectTwoEmote"}, "2"}, {{"SelectTreeEmote"}, "3"}}};
inline constexpr std::array<ButtonMark, 3> controlsMarks{
    {{{"Control1"}, "1"}, {{"Control2"}, "2"}, {{"Control3"}, "3"}}};
inline constexpr std::array<ButtonMark, 5> languageMarks{
    {{{"USA"}, "1"}, {{"Russia"}, "2"}, {{"Espanol"}, "3"}, {{"German"}, "4"}, {{"Portugal"}, "5"}}};
inline constexpr std::array<ButtonMark, 3> menuHeroMarks{
    {{{"PlayerSelect2"}, "1"}, {{"PlayerSelect3"}, "2"}, {{"PlayerSelect4"}, "3"}}};

// Settings. The two switches hold "off" or "on", and are stored under each other's names.

inline constexpr TextKey musicSwitch{"Audio"};
inline constexpr TextKey effectsSwitch{"Music"};
inline constexpr TextKey nickname{"name"};

/// Calls `visit` with every key above, of whatever type. Of the level menu's families it takes only the first level.
template <class Visit>
void forEachKey(Visit&& visit) {
    const auto visitBar = [&](const auto& bar) {
        visit(bar.fill);
        if constexpr (requires { bar.level; })
            visit(bar.level), visit(bar.top);
        else
            visit(bar.done);
    };
    for (const IntKey key : {coins, rubies, leaderboardScore, timesOpened, lastMission, grenades, carGunMagazine,
                             chosenHero, chosenCar, chosenControls, chosenExtraItem, chosenFirstGun, chosenSecondGun,
                             chosenSkill, chosenLanguage, chosenEmotes, chosenMenuHero})
        visit(key);
    for (const FloatKey key : {medkitHealing, heroRocketDamage, heroMissileDamage, carMaxHealth, carSpeed,
                               carHealthFill, carSpeedFill, carGunFill, carMedkitHealing, rocketDamage, napalmDamage})
        visit(key);
    for (const FlagKey key :
         {coinsDoubled, location2, location3, location4, hero1Milestone, hero2Milestone, secondHeroShownUnlocked,
          minigunOwned, goldEagleOwned, rocketOwned, napalmOwned, shieldOwned, mineOwned})
        visit(key);
    for (const TextKey key : {musicSwitch, effectsSwitch, nickname})
        visit(key);
    for (const FlagKey key : locationRewards)
        visit(key);
    for (const DailyKeys& daily : {dailyCalendar, dailyBonus})
        visit(daily.streak), visit(daily.lastClaim);
    for (const IntKey key : lastSurvivalMission)
        visit(key);
    const std::string firstLevel = levelOpen(1), firstScore = levelScore(1);
    visit(IntKey{firstLevel}), visit(IntKey{firstScore});
    for (const HeroKeys& hero : heroes) {
        if (!hero.owned.name.empty())
            visit(hero.owned);
        visit(hero.maxHealth);
        visitBar(hero.bar);
    }
    for (const GunKeys& gun : {ak74, akms, asVal, benelli, desertEagle, m4a1, mp5, remington, scar, scorpion, uzi}) {
        visit(gun.owned), visit(gun.magazines);
        visitBar(gun.bar);
    }
    for (const StepBarKeys& bar : {grenadeBar, medkitBar, heroRocketBar, heroMissileBar})
        visitBar(bar);
    visit(carUpgradesDone);
    for (const LevelBarKeys& bar : {carMedkitBar, rocketBar, napalmBar, shieldBar, mineBar})
        visitBar(bar);
    for (const auto marks : {std::span<const ButtonMark>{extraItemMarks}, std::span<const ButtonMark>{firstGunMarks},
                             std::span<const ButtonMark>{secondGunMarks}, std::span<const ButtonMark>{skillMarks},
                             std::span<const ButtonMark>{emoteMarks}, std::span<const ButtonMark>{controlsMarks},
                             std::span<const ButtonMark>{languageMarks}, std::span<const ButtonMark>{menuHeroMarks}})
        for (const ButtonMark& mark : marks)
            visit(mark.key);
}

} // namespace cinder::saved
