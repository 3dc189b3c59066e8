#pragma once

#include "engine/scene/kind.hpp"
#include "match/rules/witness.hpp"

namespace cinder {
struct Hit;
}

namespace cinder::match {

/// A pooled shot. It flies and bursts on every client, but only the one that runs its shooter sends the damage.
class Projectile : public Component {
public:
    struct Flight {
        Participant owner;
        int weaponId = 0;
        int formerWeaponId = 0; ///< Of a gun that the shooter held a moment ago.
        int damage = 0;
        /// The first sweep starts here, so that a barrel that pokes through a wall or a foe does not shoot past it.
        Vec2 breech{0};
        float xDirection = 1; ///< -1 mirrors it: it then flies against its own x axis.
        float speed = 0, acceleration = 0;
        float lifetime = 0; ///< 0 is for ever.
    };

    static void describe(Kind<Projectile>& kind);

    /// Starts a flight from where the object is, the way it is turned.
    void reset(Flight next);

    void frame(float dt) override;
    void drawMarks(Marks& marks) const override;

private:
    void fly(float dt);
    std::optional<Hit> sweep() const;
    void strike(const Hit& hit);
    void end(const std::string& effect);
    bool dealsDamage() const;
    void keepSeen();

    float hitRadius = 0;
    bool alwaysFaceMoveDirection = false, keepVelocityAboveZero = false;
    float explosionRadius = 0; ///< 0 is no blast.
    float destroyDelay = 0;    ///< How long it lingers unseen after its end, for its trail to fade.
    Ref<Object> spriteObj;
    std::string bodyHitVFX, explosionVFX, obstacleHitVFX, shieldHitVFX; ///< The names of pools.

    Flight flight;
    float age = 0;
    Vec2 lastPos{0};
    std::optional<float> lingering; ///< Seconds left, once it has ended.
    /// What this client saw of it, for the hit that its shooter sends: a gun's shot, or for one that bursts its blow.
    std::shared_ptr<Shot> seenShot;
    std::shared_ptr<Blow> seenBlow;
};

} // namespace cinder::match
