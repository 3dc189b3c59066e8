/*
 * Swaps the hero's arm objects to suit the weapon in hand and passes animation flags on to the
 * animator. A weapon picks its set of arms with `takeHold`, and `raise` then ends the pose of a
 * grenade throw.
 */
#include "hero/weapons/held_weapon.hpp"

namespace cinder::hero {

void HeldWeapon::describe(Kind<HeldWeapon>& kind) {
    kind.field("anim", &HeldWeapon::anim)
        .field("Uparm", &HeldWeapon::upperArm)
        .field("forearm", &HeldWeapon::forearm)
        .field("hand", &HeldWeapon::hand)
        .field("Uparm2", &HeldWeapon::upperArm2)
        .field("forearm2", &HeldWeapon::forearm2)
        .field("move_L_shoulder", &HeldWeapon::leftShoulder)
        .field("move_R_shoulder", &HeldWeapon::rightShoulder)
        .field("GRANATA", &HeldWeapon::throwingArm);
}

void HeldWeapon::takeHold(Hold hold) {
    for (const Ref<Object>& part : {upperArm, forearm, hand})
        part->setActive(hold == Hold::twoHanded);
    for (const Ref<Object>& part : {upperArm2, forearm2})
        part->setActive(hold == Hold::oneHanded);
    // The left shoulder serves both the one-handed hold and the knife, while the right one is
    // shown for the knife alone.
    leftShoulder->setActive(hold != Hold::twoHanded);
    rightShoulder->setActive(hold == Hold::knife);
}

void HeldWeapon::raise(Object& arm) {
    throwingArm->hide();
    arm.show();
}

void HeldWeapon::setParameter(std::string_view name, bool value) {
    // A weapon without an animator passes here too, so callers need no check.
    if (anim && !name.empty())
        anim->setBool(name, value);
}

} // namespace cinder::hero
