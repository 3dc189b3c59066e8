#pragma once

#include "match/rules/game_map.hpp"
#include "net/scene/network_component.hpp"

namespace cinder::match {

/// Fills the arena's slots with pick-ups, as master. Every client keeps the timers, so that any can take over.
class ItemSpawner : public net::NetworkComponent {
public:
    static void describe(Kind<ItemSpawner>& kind);

    // These restart a slot's timer.
    void markWhenToSpawnNextWeapon(int slot) { restart(weapons, slot); }
    void markWhenToSpawnNextPowerUp(int slot) { restart(powerUps, slot); }

    void frame(float dt) override;

private:
    struct Slot {
        double nextSpawn = 0;
        Ref<Object> current;
    };
    struct Supply {
        std::string pickupName; ///< Of the network template.
        float spawnTime;
        net::Key<double> (*key)(int slot);
        std::map<int, Slot> slots;
    };

    template <class Item>
    void refill(Supply& supply, const Stock<Item>& stock);
    void restart(Supply& supply, int slot);

    Supply weapons{"WeaponPickup", 10, net::keys::nextWeaponSpawn, {}};
    Supply powerUps{"PowerUpPickup", 6, net::keys::nextPowerUpSpawn, {}};
};

} // namespace cinder::match
