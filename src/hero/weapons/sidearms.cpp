/*
 * Holds the knives, a spare pistol and a loose shell ejector. They read their buttons in `frame`
 * and answer by setting animator flags or by launching copies through the helpers for shots and
 * shells. A flag lives for about one frame: `frame` first clears what the last one set, and only
 * then may set it again. The component rig's knife is the single-script one with an ammunition
 * label on top.
 */
#include "common/inputs.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/text.hpp"
#include "hero/controller.hpp"
#include "hero/controls.hpp"
#include "hero/hero_kinds.hpp"
#include "hero/weapons/held_weapon.hpp"
#include "hero/weapons/launch.hpp"

namespace cinder::hero {
namespace {

/// The single-script rig's knife. It only drives the stab's animation, whose collider does the damage.
class Knigt0 : public HeldWeapon {
public:
    static void describe(Kind<Knigt0>& kind) {
        kind.inherit<HeldWeapon>().field("time", &Knigt0::interval).handler("Shoot", &Knigt0::stab);
    }

    void enable() override {
        // Stays true until the next `frame` clears it, which is long enough to start the drawing
        // animation.
        setParameter("Reloadknigts", true);
        takeHold(Hold::knife);
        raise(*leftShoulder);
    }

    void frame(float dt) override {
        clearParameters();
        // The frame that uses up the interval does not stab yet. With an interval of 0.5 and
        // frames of 0.25 seconds, a held button stabs in every third frame. An interval of 0 stabs
        // in every frame.
        if (intervalLeft > 0) {
            intervalLeft -= dt;
        } else if (controls(*this).held(inputs::fire)) {
            stab();
            // A grenade may have been thrown since the last stab, so the throwing arm is put away
            // again.
            raise(*leftShoulder);
        }
    }

    // No `frame` follows to clear the flags once the knife is off, so a stab cut short would
    // otherwise leave its flag set.
    void disable() override { clearParameters(); }

private:
    // Also bound to the "Shoot" handler, which comes here without checking the interval but does
    // restart it.
    void stab() {
        intervalLeft = interval;
        setParameter("Knigts", true);
    }

    void clearParameters() {
        setParameter("Reloadknigts", false);
        setParameter("Knigts", false);
    }

    float interval = 0, intervalLeft = 0;
};

/// The component rig's knife, which also takes over the ammunition label.
class Knigt : public Knigt0 {
public:
    static void describe(Kind<Knigt>& kind) {
        kind.inherit<Knigt0>().field("CurAmmo", &Knigt::shownCount).field("patron", &Knigt::label);
    }

    void frame(float dt) override {
        // Written in every frame, so it replaces whatever number a gun last left in the shared
        // label.
        label->setNumber(shownCount);
        Knigt0::frame(dt);
    }

private:
    int shownCount = 0;
    Ref<Text> label;
};

/// A spare pistol that never runs dry.
class PISTOL2 : public Component {
public:
    static void describe(Kind<PISTOL2>& kind) {
        kind.field("player", &PISTOL2::player)
            .field("Shooter", &PISTOL2::muzzle)
            .field("Bullet", &PISTOL2::bullet)
            .field("anim", &PISTOL2::anim)
            .field("shellExtractor", &PISTOL2::port)
            .field("shell", &PISTOL2::shell)
            .handler("Shoot", &PISTOL2::shoot);
    }

    // The wait runs down in physics steps, while `frame` reads the button and tests `ready`.
    void physicsStep(float dt) override { cooldown.run(dt, 0.279f); }

    void frame(float) override {
        // Has to come before the shot, or it would wipe the flag that `shoot` has just set.
        anim->setBool("PISTOLtwo", false);
        if (cooldown.ready && controls(*this).held(inputs::fire))
            shoot();
    }

    void drawMarks(Marks& marks) const override { markPoint(marks, muzzle); }

private:
    // The "Shoot" handler calls this directly, past the test of `ready`. Either way the shot
    // starts a new wait.
    void shoot() {
        Ejection::upwards(*port).eject(shell, *port);
        launch(bullet, *muzzle, muzzleVelocity(*muzzle, 90, player->object()));
        cooldown.ready = false;
        anim->setBool("PISTOLtwo", true);
    }

    Ref<HeroController> player;
    Ref<Object> muzzle, port;
    Template bullet, shell;
    Ref<Animator> anim;
    Cooldown cooldown;
};

/// Throws a shell at each press of the keyboard's or the mouse's own fire button.
class ShellExtractorScript : public Component {
public:
    static void describe(Kind<ShellExtractorScript>& kind) {
        kind.field("shellExtractor", &ShellExtractorScript::port).field("shell", &ShellExtractorScript::shell);
    }

    void frame(float) override {
        // Reads the device input itself instead of the hero's controls, and `pressed` gives one
        // shell per press, however long the button is held.
        if (world().get<Input>().pressed(Input::Action::fire1))
            Ejection::eitherWay(*port).eject(shell, *port);
    }

private:
    Ref<Object> port;
    Template shell;
};

} // namespace

void addSidearmKinds(Kinds& kinds) {
    kinds.add<Knigt>("Knigt");
    kinds.add<Knigt0>("Knigt0");
    kinds.add<PISTOL2>("PISTOL2");
    kinds.add<ShellExtractorScript>("ShellExtractorScript");
}

} // namespace cinder::hero
