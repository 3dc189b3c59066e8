#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "hero/health.hpp"

namespace cinder::hero {

/// What hurts and kills the hero, in either rig.
class HeroHealth : public Health {
public:
    using Health::Health;
    virtual ~HeroHealth() = default;

    /// The rigs name the point where the medkit's effect appears differently.
    template <class T>
    static void describe(Kind<T>& kind, std::string_view healPointField) {
        Health::describe(kind);
        kind.field("Rotation", &HeroHealth::aimArm)
            .field("Dead", &HeroHealth::deathSound)
            .optional("Sparks", &HeroHealth::sparks)
            .optional("effects", &HeroHealth::healEffect)
            .field(healPointField, &HeroHealth::healPoint)
            .handler("Xxx", &HeroHealth::useHeroMedkit);
    }

protected:
    // The component passes its contacts on to these.
    void hitBy(const Contact& contact);
    void entered(const Contact& contact);
    void staysIn(const Contact& contact);
    void left(const Contact& contact);

    void readMedkit();

    /// At death: stops the hero's controller and weapons.
    virtual void disarm() = 0;
    virtual void stopFollowing();

    Ref<Animator> heroAnimator;
    Ref<Object> healPoint;

private:
    void useHeroMedkit();
    void dieIfSpent();
    void lose();

    Ref<Object> aimArm;
    Ref<SoundSource> deathSound;
    Template sparks, healEffect;
};

} // namespace cinder::hero
