#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/render/geometry.hpp"

namespace cinder::match {

class PlayerController;

/// A fighter's blade.
class MeleeWeaponController : public Component {
public:
    static void describe(Kind<MeleeWeaponController>& kind);

    /// One swing, on every client. It hurts only where the fighter is run: `mine`.
    void attack(bool mine, const PlayerController& player);
    bool isAttacking() const { return weaponGraphic->shown(); }

    void drawMarks(Marks& marks) const override;

    float attackSpeed = 4; ///< Swings a second.
    Vec2 attackRange{0};   ///< The size of the box that it hits, which reaches forwards from its object.

private:
    Box reach() const;

    int damage = 50;
    float attackRangeYOffset = 0;
    Ref<Animator> animator; ///< Its trigger "MeleeAttack" plays the swing, which shows the graphic.
    Ref<Object> weaponGraphic;
    std::vector<Sound> attackSFX;
    Ref<SoundSource> aus;
};

} // namespace cinder::match
