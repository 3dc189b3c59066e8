#pragma once

#include "engine/audio/sound.hpp"
#include "hero/controller.hpp"
#include "hero/weapons/cooldown.hpp"
#include "hero/weapons/gun_table.hpp"
#include "hero/weapons/held_weapon.hpp"

namespace cinder::hero {

/// Any of the hero's guns, in either rig: it fires while the trigger is held, and reloads by itself from its spares.
class Gun : public HeldWeapon {
public:
    explicit Gun(const GunRow& gun) : row(gun) {}
    static void describe(Kind<Gun>& kind, const GunRow& row);

    /// A full magazine, and the spares that a mission starts with.
    void refill();
    /// One shot, whatever the ammunition and the timing.
    void shoot();

    void loaded() override;
    void wake() override;
    void enable() override;
    void frame(float dt) override;
    void disable() override;
    void drawMarks(Marks& marks) const override;

private:
    struct Barrel {
        Ref<Object> muzzle, port;
        Template bullet, shell;
    };

    void reloadIfEmpty(float dt);
    void fireIfAble(float dt);
    void launchShots();
    void setShooting(bool shooting);
    void clearParameters();
    void hideFiring();

    const GunRow& row;
    Ref<HeroController> player;
    Barrel first, second;
    Ref<Object> arm, gold;
    Ref<Text> label;
    Template reloadSound;

    int rounds = 0, spares = 0;
    float reloadLeft = 0;

    // An automatic gun.
    Ref<Object> firing;
    float interval = 0, intervalLeft = 0;

    // Any other.
    Sound shotSound;
    Cooldown cooldown;
};

} // namespace cinder::hero
