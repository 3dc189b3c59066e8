/*
 * Times the trigger on the client that runs the fighter and turns each shot into a fan of pooled
 * projectiles. `frame` asks the owner to shoot, while `shoot` itself uses up the ammunition,
 * launches the projectiles and kicks the gun back; `frame` then eases it home on every copy.
 * `shoot` checks neither ammunition nor rate, so its caller has to.
 */
#include "match/weapons/weapon.hpp"

#include "engine/scene/builder.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"
#include "match/rules/game_manager.hpp"
#include "match/weapons/object_pooler.hpp"
#include "match/weapons/projectile.hpp"

namespace cinder::match {
namespace {
constexpr float recoverySpeed = 16;
}

void read(const Source& source, WeaponModel& out) {
    out.original = Template{source.value.asTablePtr()};
    // The sample is built once so that settings can be read from it. A template without a `Weapon`
    // is refused here, since `settings()` relies on finding one.
    out.sample = Builder{source.world}.buildOne(out.original.data());
    if (!out.sample->find<Weapon>())
        throw ContentError{out.sample->lacks(typeid(Weapon))};
}

void Weapon::describe(Kind<Weapon>& kind) {
    kind.required("damage", &Weapon::damage)
        .required("ammo", &Weapon::ammo)
        .required("rateOfFire", &Weapon::rateOfFire)
        .field("numberOfProjectilesPerShot", &Weapon::numberOfProjectilesPerShot)
        .field("projectileSpeed", &Weapon::projectileSpeed)
        .field("projectileAcceleration", &Weapon::projectileAcceleration)
        .field("projectileLifetime", &Weapon::projectileLifetime)
        .field("spread", &Weapon::spread)
        .field("sightRange", &Weapon::sightRange)
        .field("kickbackAmount", &Weapon::kickbackAmount)
        .field("shoot", &Weapon::shotSounds)
        .field("dry", &Weapon::drySounds)
        .field("hudIcon", &Weapon::hudIcon)
        .field("sprite", &Weapon::sprite)
        .field("muzzleFlash", &Weapon::muzzleFlash)
        .field("shootPoint", &Weapon::shootPoint)
        .required("projectile", &Weapon::projectile);
}

void Weapon::loaded() {
    curAmmo = ammo;
}

void Weapon::frame(float dt) {
    if (owner && owner->isMine()) {
        const GameManager& match = GameManager::of(*this);
        // An open menu holds back only the local player's gun; other fighters run by this client,
        // such as bots, fire on.
        if (!match.isGameOver && !(owner->isPlayerOurs() && match.isMenuShown()))
            workTrigger(dt);
    }
    // A step of 0.0125 s keeps 0.8 of the offset, so 0.1 becomes 0.08. Steps over 1/16 s would
    // give a negative factor and throw the gun forwards, hence the floor of 0.
    object().setLocalPosition(object().localPosition() * std::max(0.0f, 1 - dt * recoverySpeed));
}

void Weapon::workTrigger(float dt) {
    // At a rateOfFire of 4, readiness climbs from 0 to 1 in 0.25 s, whether or not the trigger is
    // held.
    if (curFR < 1)
        curFR += dt * rateOfFire;
    if (!owner->shooting) {
        doneDrySound = false;
    } else if (curFR >= 1) {
        curFR = 0;
        if (curAmmo > 0)
            owner->ownerShootCommand();
        else if (!std::exchange(doneDrySound, true))
            playAnyOf(drySounds, *owner->aus);
    }
}

void Weapon::shoot() {
    curAmmo = std::max(curAmmo - 1, 0);
    playAnyOf(shotSounds, *owner->aus);

    const float between = 2 * spread / static_cast<float>(numberOfProjectilesPerShot);
    for (int i = 0; i < numberOfProjectilesPerShot; ++i) {
        // Each projectile takes the middle of an equal slice of the spread: 3 projectiles at a
        // spread of 15 get slices of 10 and fly at -10, 0 and 10 degrees, and a single one flies
        // straight. Nothing is random, so copies with the same pose make the same fan.
        const float rotation = object().rotation() + (static_cast<float>(i) + 0.5f) * between - spread;
        if (Object* shot = GameManager::of(*this).pooler->spawn(projectile, shootPoint->position(), rotation))
            shot->get<Projectile>().reset({.owner = owner->playerInstance,
                                           .weaponId = owner->lastWeaponId,
                                           .formerWeaponId = owner->formerWeaponId(),
                                           .damage = damage,
                                           .breech = owner->weaponHandler->position(),
                                           .xDirection = owner->facing(),
                                           .speed = projectileSpeed,
                                           .acceleration = projectileAcceleration,
                                           .lifetime = projectileLifetime});
    }

    object().setLocalPosition(Vec2{-kickbackAmount, 0});
    // Hiding first makes `show` a real change even if the flash of the previous shot is still up.
    muzzleFlash->hide();
    muzzleFlash->show();
}

} // namespace cinder::match
