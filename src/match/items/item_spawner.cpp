/*
 * As master, checks the slots of the arena's map each frame during play and creates a networked
 * pick-up where one is due. Weapons and power-ups take the same path and differ only in their
 * Supply and stock. Timers run on network time; restart() sets them on whichever client calls it,
 * and the master also publishes them as room properties.
 */
#include "match/items/item_spawner.hpp"

#include "match/rules/game_manager.hpp"

namespace cinder::match {

void ItemSpawner::describe(Kind<ItemSpawner>& kind) {
    kind.field(
            "weaponSpawnTime", [](ItemSpawner & self) -> auto& { return self.weapons.spawnTime; })
        .field(
            "powerUpSpawnTime", [](ItemSpawner & self) -> auto& { return self.powerUps.spawnTime; })
        .field(
            "weaponPickupName", [](ItemSpawner & self) -> auto& { return self.weapons.pickupName; })
        .field(
            "powerUpPickupName", [](ItemSpawner & self) -> auto& { return self.powerUps.pickupName; });
}

void ItemSpawner::frame(float) {
    const GameManager& match = GameManager::of(*this);
    if (network().isMaster() && match.playing()) {
        refill(weapons, match.map().weapons);
        refill(powerUps, match.map().powerUps);
    }
}

template <class Item>
void ItemSpawner::refill(Supply& supply, const Stock<Item>& stock) {
    for (int index = 0; index < std::ssize(stock.slots); ++index) {
        Slot& slot = supply.slots[index];
        // A slot seen for the first time has nextSpawn 0, so it is due at once.
        if (network().time() < slot.nextSpawn)
            continue;
        // The timer restarts even if the old item still lies there, so an occupied slot is looked
        // at again only a full spawnTime later.
        restart(supply, index);
        if (slot.current)
            continue;
        const auto& place = *entryOf(stock.slots, index);
        const int item = world().random.below(static_cast<int>(stock.items.size()));
        slot.current = network().create(supply.pickupName, place.point->position(),
                                        {item, place.onlySpawnThisHere ? index : -1, index});
    }
}

void ItemSpawner::restart(Supply& supply, int slot) {
    const double next = supply.slots[slot].nextSpawn = network().time() + supply.spawnTime;
    if (network().isMaster())
        network().setRoomProperties({supply.key(slot), next});
}

} // namespace cinder::match
