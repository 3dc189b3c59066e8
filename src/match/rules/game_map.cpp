/*
 * Describes an arena to the scene loader and refuses one that could not be played, before a match
 * can use it. Guns are known between clients by their place in spawnableWeapons, so that list's
 * order and the slot checks in loaded() matter beyond this client.
 */
#include "match/rules/game_map.hpp"

#include "match/marks.hpp"

namespace cinder::match {
namespace {

/// The room has a key for each slot, with two digits for its number.
constexpr std::size_t mostSlots = 100;

// Items without slots are fine, as they just never appear in one; slots without items are refused.
// 100 slots still pass, numbered 0 to 99.
template <class Item>
void check(const Stock<Item>& stock, std::string_view what) {
    if (stock.slots.size() > mostSlots)
        throw ContentError{fmt::format("there are more than {} {} slots", mostSlots, what)};
    if (stock.items.empty() && !stock.slots.empty())
        throw ContentError{fmt::format("there are {} slots, but nothing to put in them", what)};
}

} // namespace

void GameMap::describe(Kind<GameMap>& kind) {
    // The stocks' lists are reached through functions, since a pointer to member cannot name a
    // member of a member.
    kind.field("playerSpawnPoints", &GameMap::playerSpawnPoints)
        .field(
            "weaponSpawnPoints", [](GameMap & map) -> auto& { return map.weapons.slots; })
        .field(
            "spawnableWeapons", [](GameMap & map) -> auto& { return map.weapons.items; })
        .field(
            "powerUpSpawnPoints", [](GameMap & map) -> auto& { return map.powerUps.slots; })
        .field(
            "spawnablePowerUps", [](GameMap & map) -> auto& { return map.powerUps.items; })
        .optional("deadZoneVFX", &GameMap::deadZoneVFX)
        .required("bounds", &GameMap::bounds)
        .field("boundOffset", &GameMap::boundOffset);
}

void GameMap::loaded() {
    if (playerSpawnPoints.empty())
        throw ContentError{"there is nowhere for a fighter to appear"};
    check(weapons, "weapon");
    check(powerUps, "power-up");
    // A hit names its gun by its place in the list.
    for (const auto& slot : weapons.slots)
        if (slot.onlySpawnThisHere && std::ranges::count(weapons.items, slot.onlySpawnThisHere) == 0)
            throw ContentError{fmt::format("the fixed weapon at '{}' is not in spawnableWeapons", slot.point->name())};
}

int GameMap::idOf(const Gun& gun) const {
    // A gun that is not in the list gives the list's size, such as 3 for three guns, and find()
    // has no item for that id.
    return static_cast<int>(std::ranges::find(weapons.items, gun) - weapons.items.begin());
}

void GameMap::drawMarks(Marks& marks) const {
    markBox(marks, area(), yellow);
}

} // namespace cinder::match
