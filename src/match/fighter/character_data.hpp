#pragma once

#include "match/weapons/weapon.hpp"

namespace cinder::match {

/// One playable fighter. An asset: a field of type `std::shared_ptr<const CharacterData>`.
struct CharacterData {
    static void describe(Record<CharacterData>& record) {
        record.required("name", &CharacterData::name)
            .field("icon", &CharacterData::icon)
            .field("maxHealth", &CharacterData::maxHealth)
            .field("moveSpeed", &CharacterData::moveSpeed)
            .field("jumpForce", &CharacterData::jumpForce)
            .field("startingWeapon", &CharacterData::startingWeapon)
            .field("grenades", &CharacterData::grenades)
            .field("footstepSFX", &CharacterData::footstepSFX)
            .field("jumpSFX", &CharacterData::jumpSFX)
            .field("landingsSFX", &CharacterData::landingsSFX);
    }

    std::string name; ///< Shown in the picker, and what tells it from the others across scenes.
    Picture icon;
    int maxHealth = 100;
    float moveSpeed = 5; ///< In tenths of a unit a second.
    float jumpForce = 9; ///< The upward speed of a jump.
    Gun startingWeapon;  ///< May be null.
    int grenades = 0;
    std::vector<Sound> footstepSFX, jumpSFX, landingsSFX;
};

} // namespace cinder::match
