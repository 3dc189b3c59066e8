/*
 * Plays a swing on every client that calls it and notes the blow with the witness, while only the
 * client that runs the attacker looks for victims and sends them `Hurt`. The blow, the overlap
 * test and the drawn marks share one box, computed from the object's current pose.
 */
#include "match/weapons/melee_weapon.hpp"

#include "engine/physics/physics.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"
#include "match/marks.hpp"
#include "match/rules/game_manager.hpp"
#include "match/weapons/object_pooler.hpp"

namespace cinder::match {

void MeleeWeaponController::describe(Kind<MeleeWeaponController>& kind) {
    kind.field("damage", &MeleeWeaponController::damage)
        .field("attackSpeed", &MeleeWeaponController::attackSpeed)
        .required("attackRange", &MeleeWeaponController::attackRange)
        .field("attackRangeYOffset", &MeleeWeaponController::attackRangeYOffset)
        .field("animator", &MeleeWeaponController::animator)
        .field("weaponGraphic", &MeleeWeaponController::weaponGraphic)
        .field("attackSFX", &MeleeWeaponController::attackSFX)
        .field("aus", &MeleeWeaponController::aus);
}

// Half the width is added on the facing side, so the near edge stays on the object: with
// attackRange {2, 1} at x = 10, facing left, the centre is x = 9 and the box spans 8 to 10.
Box MeleeWeaponController::reach() const {
    const float facing = object().pose().mirrored() ? -1 : 1;
    return Box::around(object().position() + Vec2{attackRange.x / 2 * facing, attackRangeYOffset}, attackRange);
}

void MeleeWeaponController::attack(bool mine, const PlayerController& player) {
    animator->setTrigger("MeleeAttack");
    playAnyOf(attackSFX, *aus);
    const Box box = reach();
    const Vec2 middle = box.centre(), along{attackRange.x / 2, 0};
    // This comes before the `mine` check so that watching clients record the blow too. The box is
    // given as its middle line, with half its height as reach.
    GameManager::of(*this).witness.sawBlow({.by = player.playerInstance,
                                            .damage = damage,
                                            .from = middle - along,
                                            .to = middle + along,
                                            .reach = attackRange.y / 2},
                                           world().clock.time);
    if (!mine)
        return;
    for (const Collider* body : world().get<Physics>().overlapBox({box.min, box.max})) {
        PlayerController* victim = PlayerController::of(*body);
        // The null test must come first, as a collider need not belong to a fighter.
        if (!victim || victim->playerInstance == player.playerInstance || victim->invulnerable())
            continue;
        victim->view().send(net::calls::Hurt, net::Target::all, player.playerInstance->playerID, damage, false);
        GameManager::of(*this).pooler->spawn("BodyHit", victim->centre());
    }
}

void MeleeWeaponController::drawMarks(Marks& marks) const {
    markBox(marks, reach(), magenta);
}

} // namespace cinder::match
