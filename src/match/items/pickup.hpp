#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/kind.hpp"
#include "net/scene/network_component.hpp"

namespace cinder::match {

class PlayerController;

/// An item in a slot: a network object of the master's, created with the item's id, the slot if its item is fixed
/// (else -1), and the slot. It vanishes on whichever client sees it touched, but only the master grants it.
class Pickup : public net::NetworkComponent {
public:
    static void describe(Kind<Pickup>& kind);

    void wake() override;
    void start() override;
    void triggerBegan(const Contact& contact) override;
    void triggerStays(const Contact& contact) override { triggerBegan(contact); }

protected:
    /// Takes on the look of its item. False if the arena has no such item or slot.
    virtual bool dress() = 0;
    virtual void grant(PlayerController& fighter) = 0;
    virtual void restartSlot() = 0;

    Ref<Sprite> itemGraphic;
    Template pickUpEffect;
    int item = 0, fixedSlot = -1, slot = 0;

private:
    void picked();
    void allow();
    void setAllowed(bool allowed);

    Ref<Object> look; ///< All that vanishes; the item's own object if it is not set.
    bool allowPickup = true;
    bool taken = false;
};

/// A gun on the floor, which the fighter who touches it takes up.
class WeaponPickup : public Pickup {
public:
    static void describe(Kind<WeaponPickup>& kind);

private:
    bool dress() override;
    void grant(PlayerController& fighter) override;
    void restartSlot() override;
};

/// A power-up on the floor, which works on the fighter who touches it.
class PowerUpPickup : public Pickup {
public:
    static void describe(Kind<PowerUpPickup>& kind) { kind.inherit<Pickup>(); }

private:
    bool dress() override;
    void grant(PlayerController& fighter) override;
    void restartSlot() override;
};

} // namespace cinder::match
