#pragma once

#include "engine/audio/sound.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/kind.hpp"

namespace cinder::match {

class PlayerController;

/// A gun in a fighter's hands. Where the fighter is run it decides when to fire; every copy then makes the shots.
class Weapon : public Component {
public:
    static void describe(Kind<Weapon>& kind);

    /// Fires once, on this client only.
    void shoot();

    void loaded() override;
    void enable() override { muzzleFlash->hide(); }
    void frame(float dt) override;

    int damage = 0; ///< Of one shot, or at the heart of its blast.
    int ammo = 0;
    float rateOfFire = 1; ///< Shots a second.
    int numberOfProjectilesPerShot = 1;
    float projectileLifetime = 0; ///< 0 is for ever.
    float sightRange = 3;         ///< How much further it lets the camera and a bot see.
    Picture hudIcon;              ///< Its pivot is the grip.
    Ref<Sprite> sprite;           ///< What a pick-up shows of it.

    Ref<PlayerController> owner;
    int curAmmo = 0;
    float curFR = 1; ///< How ready it is to fire again, from 0 to 1.

private:
    void workTrigger(float dt);

    float projectileSpeed = 36, projectileAcceleration = 0;
    float spread = 0; ///< Degrees to either side.
    float kickbackAmount = 0.1f;
    std::vector<Sound> shotSounds, drySounds;
    Ref<Object> muzzleFlash, shootPoint;
    std::string projectile; ///< The name of a pool.

    bool doneDrySound = false;
};

/// A template with a `Weapon` on its top object, whose settings can be read without making a copy.
struct WeaponModel {
    const Weapon& settings() const { return sample->get<Weapon>(); }

    Template original;
    std::unique_ptr<Object> sample; ///< In no scene, and never woken.
};
void read(const Source& source, WeaponModel& out);

/// The field for a model. Fields that are given the same table compare equal.
using Gun = std::shared_ptr<const WeaponModel>;

} // namespace cinder::match
