/*
 * Holds the data that makes one `Gun` class into all the hero's guns. A row gives the kinds to
 * register, the names of fields, animator parameters and pick-up tags, and the numbers for
 * ammunition and timing. The row's place matters as well: the health of the component rig keeps
 * arrays with the same index. Values that a row leaves out fall back to the defaults of `GunRow`,
 * and a missing second name in `inHealth` means that the health has no firing object to hide. A
 * twin gun's `rounds` should be even, since each shot takes two.
 */
#include "hero/weapons/gun_table.hpp"

#include "common/saved_keys.hpp"

namespace cinder::hero {
namespace {

using enum GunRow::Style;

// Wraps a count written in the table as an `IntKey`, the type that the saved counts have, so that
// `Gun::refill` reads the spares of every row in the same way. The number counts magazines and not
// rounds: a reload takes one and sets the rounds to the row's full count. Four spares with 30
// rounds therefore last for 30 + 4 * 30 = 150 rounds, and with no spares the first magazine is all
// there is. It is `constexpr` because the table that calls it is.
constexpr IntKey fixed(int magazines) {
    return {"", magazines};
}

} // namespace

// clang-format off
constexpr std::array<GunRow, gunCount> gunTable{{
    {.input = "FiveSeven", .kind = "TwoPistolFire3", .singleScriptKind = "TwoPistolFire03", .pickupTag = "FiveSeven",
     .slot = 1, .style = pistol, .rounds = 20, .spares = fixed(7), .reload = 0.72f, .cooldown = 0.25f,
     .parameters = {"SelectSeven", "Five", "ReloadFive"}, .own = {"move_L_shoulder", "Pistol3Shoot"},
     .inSwitch = {"gun13", "FiveSevens", "FiveSeven", "FiveSeven"}, .inHealth = {"Pistol2"}},

    {.input = "P2000", .kind = "TwoPistolFire", .singleScriptKind = "TwoPistolFire01", .pickupTag = "P2000",
     .slot = 1, .style = twin, .rounds = 24, .spares = fixed(8), .reload = 0.7f, .cooldown = 0.279f,
     .parameters = {"SelectP2000", "PISTOLone", "Reloadpistol1", "PISTOLtwo"}, .own = {"twopistol", "Pistol2Shoot"},
     .inSwitch = {"gun001", "Pistoltwo", "P2000", "P2000"}, .inHealth = {"Pistol"}},

    {.input = "DesertEagle", .kind = "TwoPistolFire2", .singleScriptKind = "TwoPistolFire02", .pickupTag = "DesertEagle",
     .slot = 1, .style = pistol, .comesInGold = true,
     .rounds = 7, .spares = saved::desertEagle.magazines, .reload = 0.72f, .cooldown = 0.27f,
     .parameters = {"SelectDesert", "Desert", "ReloadDesert"}, .own = {"move_L_shoulder", "Pistol2Shoot"},
     .inSwitch = {"gun01", "Eagle", "DesertEagle", "DesertEagle"}, .inHealth = {"Eagle"}},

    {.input = "Remington", .kind = "ShotgunFire", .singleScriptKind = "ShotgunFire1", .pickupTag = "Shotgun",
     .slot = 1, .style = shotgun,
     .rounds = 7, .spares = saved::remington.magazines, .reload = 0.9f, .speed = 100, .cooldown = 0.47f,
     .parameters = {"SelectRemin", "SHOTGUNN", "ReloadRemin"}, .own = {"armShotgan", "ShotgunShoot"},
     .inSwitch = {"gun5", "Shotgun", "Remington", "Remington"}, .inHealth = {"Shotgun"}},

    {.input = "Benelly", .kind = "ShotgunFire01", .singleScriptKind = "ShotgunFire2", .pickupTag = "Shotgun2",
     .slot = 1, .style = shotgun,
     .rounds = 7, .spares = saved::benelli.magazines, .reload = 0.9f, .speed = 100, .cooldown = 0.38f,
     .parameters = {"SelectBen", "SHOTGUNN2", "ReloadRemin"}, .own = {"armShotgan", "ShotgunShoot"},
     .inSwitch = {"gun6", "Shotgun2", "Bennely", "Bennely"}, .inHealth = {"Shotgun2"}},

    {.input = "Scorpion", .kind = "TwoUziFire", .singleScriptKind = "TwoUziFire0", .pickupTag = "Uzitwo",
     .slot = 1, .style = twin, .rounds = 40, .spares = saved::scorpion.magazines, .reload = 0.7f,
     .parameters = {"SelectScorp", "Uzione", "ReloadScorp", "Uzitwo"}, .own = {"armUzitwo", "Uzi2Shoot"},
     .inSwitch = {"gun8", "Uzi", "Scorpion", "Scorpion"}, .inHealth = {"Uzito", "Uzi2Shoot"}},

    {.input = "Compactxm8", .kind = "M15", .singleScriptKind = "M150", .pickupTag = "M15",
     .rounds = 30, .spares = fixed(4), .reload = 0.8f,
     .parameters = {"Selectcompact8", "M15", "ReloadCompactxm8"}, .own = {"armM15", "M15Shoot"},
     .inSwitch = {"gun1", "M15", "Compactxm8", "Compactxm8"}, .inHealth = {"M15", "M15Shoot"}},

    {.input = "Mp5", .kind = "Mp5Fire", .singleScriptKind = "Mp5Fire0", .pickupTag = "MP5",
     .rounds = 40, .spares = saved::mp5.magazines, .reload = 0.72f,
     .parameters = {"SelectMP5", "MP5", "Reloadmp5"}, .own = {"armMP5", "MP5Shoot"},
     .inSwitch = {"gun9", "MP5", "Mp5", "Mp5"}, .inHealth = {"MP5", "MP5Shoot"}},

    {.input = "Asval", .kind = "SniperFire", .singleScriptKind = "SniperFire0", .pickupTag = "Sniper",
     .rounds = 20, .spares = saved::asVal.magazines, .reload = 0.8f, .speed = 100,
     .parameters = {"SelectAsval", "Sniperka", "ReloadCompactxm8"}, .own = {"armSniper", "AsvalShoot"},
     .inSwitch = {"gun7", "Sniper", "Asval", "Asval"}, .inHealth = {"Sniper", "AsvalShoot"}},

    {.input = "Scar", .kind = "Scar", .singleScriptKind = "Scar0", .pickupTag = "Scar",
     .rounds = 30, .spares = saved::scar.magazines, .reload = 0.8f,
     .parameters = {"SelectScar", "Scar", "ReloadCompactxm8"}, .own = {"armScar", "ScarShoot"},
     .inSwitch = {"gun10", "Scar", "Scara", "Scar"}, .inHealth = {"Scars", "ScarShoot"}},

    {.input = "M4a1", .kind = "M16Fire", .singleScriptKind = "M16Fire0", .pickupTag = "M16",
     .rounds = 30, .spares = saved::m4a1.magazines, .reload = 0.8f,
     .parameters = {"SelectM4a1", "M16", "ReloadCompactxm8"}, .own = {"armM16", "M16Shoot"},
     .inSwitch = {"gun4", "M16", "M4a1", "M4a1"}, .inHealth = {"M16", "M16Shoot"}},

    {.input = "Minigun", .kind = "Minigun", .singleScriptKind = "Minigun0", .pickupTag = "Minigun",
     .rounds = 300, .spares = fixed(0), .reload = 0,
     .parameters = {"SelectMini", "Mini"}, .own = {"armMinigun", "ScarShoot"},
     .inSwitch = {"gun11", "Minigun", "Miniguna", "Minigun"}, .inHealth = {"Mini", "MiniShoot"}},

    {.input = "Uzi", .kind = "Usis", .singleScriptKind = "Usis0", .pickupTag = "UZI",
     .rounds = 50, .spares = saved::uzi.magazines, .reload = 0.72f,
     .parameters = {"SelectUzi", "Uza", "ReloadCompactxm8"}, .own = {"armuzi", "UZIShoot"},
     .inSwitch = {"gun12", "Uziz", "Uzii", "Uzi"}, .inHealth = {"Uzi", "UziShoot"}},

    {.input = "Ak74", .kind = "AK47Fire", .singleScriptKind = "AK47Fire01", .pickupTag = "AK47",
     .rounds = 60, .spares = saved::ak74.magazines, .reload = 0.8f,
     .parameters = {"SelectAK47", "AKM47", "ReloadCompactxm8"}, .own = {"armAK47", "AK47Shoot"},
     .inSwitch = {"gun2", "AK47", "Ak74", "Ak74"}, .inHealth = {"AK47", "AK47Shoot"}},

    {.input = "Akms", .kind = "AK47Fire1", .singleScriptKind = "AK47Fire02", .pickupTag = "2AK47",
     .rounds = 30, .spares = saved::akms.magazines, .reload = 0.8f,
     .parameters = {"SelectAKMS", "2AKM47", "ReloadCompactxm8"}, .own = {"armAK47", "AK47Shoot"},
     .inSwitch = {"gun3", "AK2", "Akms", "Akms"}, .inHealth = {"AK247", "AK247Shoot"}},
}};
// clang-format on

} // namespace cinder::hero
