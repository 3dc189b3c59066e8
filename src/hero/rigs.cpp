/*
 * Assembles the hero in two ways from the same controller, health and weapon switch. In the
 * component rig these are separate components, and the health reaches the controller, the knife
 * and the guns through references in order to stop them at death. In the single script one class
 * inherits all three and passes each frame and each contact on to them in turn. There, death only
 * sets a flag, because the same component must go on drawing the health bar. Both rigs read input
 * once a frame and leave the effects of a contact to its tag.
 */
#include "common/inputs.hpp"
#include "engine/physics/contact.hpp"
#include "hero/cameras.hpp"
#include "hero/controls.hpp"
#include "hero/hero_health.hpp"
#include "hero/hero_kinds.hpp"
#include "hero/weapons/launch.hpp"
#include "hero/weapons/weapon_switch.hpp"

namespace cinder::hero {
namespace {

constexpr int grenadesInPickup = 5;
constexpr SalvoShot rocketSalvo[]{{0, 1}, {0.7f, 2}, {0.7f, 3}, {0.7f, 4}, {0.7f, 2}};
constexpr SalvoShot missileSalvo[]{{0, 1}, {0.7f, 5}, {0.8f, 7}, {0.9f, 6}, {1, 5}};

/// The component rig's controller. It adds the two salvos, the grenade pick-up and the level's exit.
class PlayerControl : public HeroController {
public:
    static void describe(Kind<PlayerControl>& kind) {
        kind.inherit<HeroController>()
            .optional("Sound", &PlayerControl::pickupSound)
            .field("Rockets", &PlayerControl::rocket)
            .field("MissleRocketss", &PlayerControl::missile)
            .field("shootVelocity2", &PlayerControl::rocketSpeed)
            .field("buttonrocket", &PlayerControl::rocketButton)
            .field("buttonmissllrocket", &PlayerControl::missileButton)
            .handler("Rocket", &PlayerControl::fireRockets)
            .handler("MissleRockets", &PlayerControl::fireMissiles);
        // The fields count from one and the array from zero: index 0 is filled from "Rocket1" and
        // index 6 from "Rocket7". The accessor captures `i` by value, since it may be called after
        // the loop has ended.
        for (std::size_t i = 0; i < pointCount; ++i)
            kind.field(
                fmt::format("Rocket{}", i + 1), [i](PlayerControl & self) -> auto& { return self.points[i]; });
    }

    void frame(float) override {
        if (controls(*this).pressed(inputs::rockets))
            fireRockets();
        if (controls(*this).pressed(inputs::napalm))
            fireMissiles();
        beginFrame();
        readJump();
        readThrow();
    }

    // The pick-up is removed once its grenades are added, so it cannot be collected again. The
    // effect is placed at the hero's object, which outlasts the pick-up.
    void triggerBegan(const Contact& contact) override {
        if (!contact.hasTag(tags::grenades))
            return;
        addGrenades(grenadesInPickup);
        showEffect(pickupSound, object());
        contact.object().remove();
    }

    void triggerEnded(const Contact& contact) override {
        if (contact.hasTag(tags::finish))
            object().hide();
    }

    void drawMarks(Marks& marks) const override {
        HeroController::drawMarks(marks);
        for (const Ref<Object>& point : points)
            markPoint(marks, point);
    }

private:
    static constexpr std::size_t pointCount = 7;

    // Reached from the input in `frame` and from the "Rocket" handler alike, so whatever must
    // happen for both belongs here. The velocity is worked out inside the callback, for each
    // rocket and its own point, and not once for the whole salvo.
    void fireRockets() {
        spend(*rocketButton);
        run(salvo(rocketSalvo, points, [this](const Object& point) {
            launch(rocket, point, muzzleVelocity(point, rocketSpeed, object()));
        }));
    }

    // Unlike the rockets, the missiles are only copied at their points and get no launch velocity
    // here.
    void fireMissiles() {
        spend(*missileButton);
        run(salvo(missileSalvo, points, [this](const Object& point) { copyAtPoint(missile, point); }));
    }

    Template pickupSound, rocket, missile;
    float rocketSpeed = 0;
    std::array<Ref<Object>, pointCount> points;
    Ref<Object> rocketButton, missileButton;
};

/// The component rig's health.
class HealthBar : public Component, public HeroHealth {
public:
    // `Component` is the first base, so it is already constructed when the health takes its
    // reference to it. The order of the bases must stay that way.
    HealthBar() : HeroHealth(static_cast<Component&>(*this)) {}

    static void describe(Kind<HealthBar>& kind) {
        HeroHealth::describe(kind, "Shooter");
        kind.field("anim", &HealthBar::heroAnimator)
            .field("PlayerControl", &HealthBar::controller)
            .field("Knite", &HealthBar::knife);
        // Both arrays run parallel to `gunTable`, so index `i` means the same gun in all three. A
        // row with an empty `firing` name gets no such field, and its entry in `firing` stays
        // unset.
        for (std::size_t i = 0; i < gunCount; ++i) {
            const GunRow::HealthFields& names = gunTable[i].inHealth;
            kind.field(
                names.object, [i](HealthBar & self) -> auto& { return self.guns[i]; });
            if (!names.firing.empty())
                kind.field(
                    names.firing, [i](HealthBar & self) -> auto& { return self.firing[i]; });
        }
    }

    void start() override { fill(); }

    void frame(float) override {
        showHealth();
        readMedkit();
    }

    void collisionBegan(const Contact& contact) override { hitBy(contact); }
    void triggerBegan(const Contact& contact) override { entered(contact); }
    void triggerStays(const Contact& contact) override { staysIn(contact); }
    void triggerEnded(const Contact& contact) override { left(contact); }
    void drawMarks(Marks& marks) const override { markPoint(marks, healPoint); }

private:
    // Every gun, the controller and the knife must be assigned, as they are used without a test.
    // The `firing` entries are tested because some rows have none. This component itself stays on,
    // so `showHealth` goes on running after death.
    void disarm() override {
        for (const Ref<Gun>& gun : guns)
            gun->switchOff();
        controller->switchOff();
        knife->switchOff();
        for (const Ref<Object>& report : firing)
            if (report)
                report->hide();
    }

    Ref<HeroController> controller;
    Ref<HeldWeapon> knife;
    std::array<Ref<Gun>, gunCount> guns;
    std::array<Ref<Object>, gunCount> firing;
};

/// The component rig's weapon switch.
class SelectWeapons : public Component, public WeaponSwitch {
public:
    SelectWeapons() : WeaponSwitch(static_cast<Component&>(*this)) {}
    static void describe(Kind<SelectWeapons>& kind) { WeaponSwitch::describe(kind); }

    void frame(float) override { readWeaponButtons(); }
    // Entering and leaving share one call: true while the hero is at the pick-up, false once it
    // has gone.
    void triggerBegan(const Contact& contact) override { offerPickup(contact, true); }
    void triggerEnded(const Contact& contact) override { offerPickup(contact, false); }
};

/// The whole hero in one script, without salvos, grenade pick-ups or an exit.
class PlayerControl0 : public HeroController, public HeroHealth, public WeaponSwitch {
public:
    PlayerControl0() : HeroHealth(static_cast<Component&>(*this)), WeaponSwitch(static_cast<Component&>(*this)) {}

    static void describe(Kind<PlayerControl0>& kind) {
        kind.inherit<HeroController>();
        HeroHealth::describe(kind, "Shooter2");
        WeaponSwitch::describe(kind);
    }

    // This rig has no "anim" field: the animator that the health uses at death is the controller's
    // own, fetched after the controller has woken.
    void wake() override {
        HeroController::wake();
        heroAnimator = animator();
        fill();
    }

    void physicsStep(float dt) override {
        if (!dead)
            HeroController::physicsStep(dt);
    }

    // The bar is updated before the test of `dead`, so it still runs down after the last hit,
    // while jumps, medkits, weapon buttons and throws are no longer read.
    void frame(float) override {
        showHealth();
        if (dead)
            return;
        beginFrame();
        readJump();
        readMedkit();
        readWeaponButtons();
        readThrow();
    }

    void collisionBegan(const Contact& contact) override { hitBy(contact); }
    void triggerStays(const Contact& contact) override { staysIn(contact); }

    // The health comes first: if this contact kills, `dead` is set and the weapons are off before
    // the switch hears of it.
    void triggerBegan(const Contact& contact) override {
        entered(contact);
        offerPickup(contact, true);
    }

    void triggerEnded(const Contact& contact) override {
        left(contact);
        offerPickup(contact, false);
    }

    void drawMarks(Marks& marks) const override {
        HeroController::drawMarks(marks);
        markPoint(marks, healPoint);
    }

private:
    // Switching the component off would end its frames and the bar with them, so the flag blocks
    // movement and input instead.
    void disarm() override {
        dead = true;
        switchWeaponsOff();
    }

    // This rig is followed by a second camera, "Camera2", which has to be held along with the
    // default view.
    void stopFollowing() override {
        HeroHealth::stopFollowing();
        holdView(world(), "Camera2");
    }

    bool dead = false; ///< The script stays switched on, so that the chip bar runs out.
};

} // namespace

void addRigKinds(Kinds& kinds) {
    kinds.add<PlayerControl>("PlayerControl");
    kinds.add<HealthBar>("HealthBar");
    kinds.add<SelectWeapons>("SelectWeapons");
    kinds.add<PlayerControl0>("PlayerControl0");
}

} // namespace cinder::hero
