/*
 * Holds a power-up's amounts and flags, and ties each to the name that data gives it.
 */
#pragma once

#include "engine/render/picture.hpp"

namespace cinder::match {

/// What a power-up gives. An asset: a field of type `std::shared_ptr<const PowerUp>`.
struct PowerUp {
    static void describe(Record<PowerUp>& record) {
        record.field("icon", &PowerUp::icon)
            .optional("pickUpEffect", &PowerUp::pickUpEffect)
            .field("addedHealth", &PowerUp::addedHealth)
            .field("fullRefillHealth", &PowerUp::fullRefillHealth)
            .field("addedShield", &PowerUp::addedShield)
            .field("fullRefillShield", &PowerUp::fullRefillShield)
            .field("addedGrenade", &PowerUp::addedGrenade)
            .field("fullRefillAmmo", &PowerUp::fullRefillAmmo);
    }

    // The pick-up shows it as it is, without the centring that a gun's picture gets.
    Picture icon;
    // PowerUpPickup::dress() takes this over, and a touch spawns it only if it is set.
    Template pickUpEffect;
    int addedHealth = 0, addedShield = 0, addedGrenade = 0;
    bool fullRefillHealth = false, fullRefillShield = false, fullRefillAmmo = false;
};

} // namespace cinder::match
