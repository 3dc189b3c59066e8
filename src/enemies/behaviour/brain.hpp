#pragma once

#include "enemies/behaviour/brain_profile.hpp"
#include "engine/audio/sound.hpp"
#include "engine/ui/bar.hpp"

namespace cinder {
class Animator;
class SoundSource;
} // namespace cinder

namespace cinder::enemies {

/// What every enemy does: finds the hero, turns to it, closes in from the engage distance to the attack distance, and
/// attacks from there until its bar is empty. It only makes projectiles; what they do is up to what they touch.
class Brain : public Scripted {
public:
    explicit Brain(const BrainProfile& row);

    static void describe(Kind<Brain>& kind, const BrainProfile& row);

    void loaded() override;
    void frame(float dt) override;
    void physicsStep(float dt) override;
    void triggerBegan(const Contact& contact) override;
    void drawMarks(Marks& marks) const override;
    void parametersSet(const ParameterUse& use) const override;

    float attackRange() const { return attackDistance; }
    void signal(const Signals::Writes& writes);

private:
    void countMagazine(float dt);
    void turnTowards(float offset);
    void walk(float dt, float gap);
    void attack();
    bool readyToShoot() const;
    void shoot();
    void launch(const Template& projectile, const Object& muzzle, bool giveVelocity);
    Routine firePause();
    void stopIfDead();

    const BrainProfile& profile;

    BarRef slider;
    Ref<Animator> anim;
    float engageDistance, attackDistance, moveSpeed;
    Ref<Object> shooter, shooter2;
    Template bullet, bullet2;
    float speed = 20;
    Sound shotSound;
    Ref<SoundSource> source;
    float fireDelay = 0;
    float cooldown;
    int ammo = 0;

    bool facingLeft;
    bool canShoot = true;
    float cooldownLeft = 0;
    float reloadLeft = 0;
};

} // namespace cinder::enemies
