/*
 * Drives one enemy by its profile: it finds the hero, turns, walks, shoots and stops. `frame` runs
 * these stages in order and picks `walk` or `attack` by distance. `canShoot` links the shooting: a
 * shot from `attack` clears it, and `countMagazine` or `firePause` sets it again, depending on the
 * firing scheme. Along the way `signal` writes animator parameters and `runStep` starts the
 * profile's extra steps. `stopIfDead` and some stop marks switch the brain off.
 */
#include "enemies/behaviour/brain.hpp"

#include "common/tags.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/contact.hpp"
#include "engine/scene/world.hpp"

namespace cinder::enemies {
namespace {

using Scheme = Firing::Scheme;

/// A brain that writes any parameter clears it in every frame.
bool isAnimated(const BrainProfile& row) {
    return !row.signals.beforeLookUp.empty() || !row.signals.frameStart.empty();
}

} // namespace

// Distances, speed and cooldown are copied out of the row, so that a field can change them for one
// enemy. A kind that can turn starts out facing left.
Brain::Brain(const BrainProfile& row)
    : Scripted(row.extras), profile(row), engageDistance(row.ranges.engage), attackDistance(row.ranges.attack),
      moveSpeed(row.ranges.speed), cooldown(row.firing.cooldown),
      facingLeft(row.facing != Facing::right && row.facing != Facing::fixedRight) {}

void Brain::describe(Kind<Brain>& kind, const BrainProfile& row) {
    kind.field("engaugeDistance", &Brain::engageDistance)
        .field("attackDistance", &Brain::attackDistance)
        .field("moveSpeed", &Brain::moveSpeed);
    if (row.stopCheck != StopCheck::none)
        kind.field("slider", &Brain::slider);
    if (isAnimated(row))
        kind.optional("anim", &Brain::anim);

    if (row.firing.scheme != Scheme::none) {
        kind.field("Shooter", &Brain::shooter).field("Bullet", &Brain::bullet).field("speed", &Brain::speed);
        kind.handler("Shoot", &Brain::shoot);
        if (!row.shot.sound.empty())
            kind.field(row.shot.sound, &Brain::shotSound);
        if (row.shot.second != Shot::Second::none)
            kind.field("Shooter2", &Brain::shooter2).field("Bullet2", &Brain::bullet2);
    }
    if (row.firing.scheme == Scheme::paused)
        kind.field("fireDelay", &Brain::fireDelay);
    if (row.firing.scheme == Scheme::magazine)
        kind.field("CurAmmo", &Brain::ammo);
    if (row.firing.scheme == Scheme::magazine && row.firing.forcedCooldown)
        kind.fixed("ShootCDTime", fmt::format("its kind fires {} s apart, and a value here would have no effect",
                                              row.firing.cooldown));
    else if (row.firing.scheme == Scheme::magazine)
        kind.field("ShootCDTime", &Brain::cooldown);
    kind.inherit<Scripted>(row.extras);
}

void Brain::loaded() {
    // A kind that writes parameters needs an animator, so where none was assigned it takes the one
    // on its own object.
    if (!anim && isAnimated(profile))
        anim = object().get<Animator>();
    if (shotSound)
        source = object().get<SoundSource>();
    Scripted::loaded();
}

void Brain::frame(float dt) {
    // With no time passing, a shot that is ready would still leave behind the pause panel.
    if (dt == 0)
        return;
    signal(profile.signals.beforeLookUp);
    const Object* hero = world().findTagged(tags::player);
    if (!hero)
        return;
    signal(profile.signals.frameStart);
    // Comes before the distance test, so a reload goes on while the hero is far away.
    if (profile.firing.scheme == Scheme::magazine)
        countMagazine(dt);

    const Vec3 offset = hero->position3() - object().position3();
    const float distance = glm::length(offset);
    if (distance >= engageDistance)
        return;
    signal(profile.signals.engaged);
    turnTowards(offset.x);
    // At exactly the attack distance both branches run. With an engage distance of 12 and an
    // attack distance of 5, the enemy walks at 8, does both at 5, and only attacks at 3.
    if (distance >= attackDistance)
        walk(dt, std::abs(offset.x));
    if (distance <= attackDistance)
        attack();
}

void Brain::physicsStep(float) {
    if (profile.stopCheck == StopCheck::physicsStep)
        stopIfDead();
}

void Brain::signal(const Signals::Writes& writes) {
    for (const auto& [parameter, value] : writes)
        anim->setBool(parameter, value);
}

void Brain::countMagazine(float dt) {
    if (reloadLeft > 0)
        reloadLeft -= dt;
    if (!canShoot)
        cooldownLeft -= dt;
    if (cooldownLeft <= 0) {
        canShoot = true;
        cooldownLeft = cooldown;
    }
    // The magazine is refilled at once, and `reloadLeft` is what holds fire. Adding keeps the
    // small overrun of the last countdown: -0.01 and a reload of 5 s give 4.99. `canShoot` is set
    // so that no cooldown is left to wait out after the reload.
    if (ammo == 0) {
        ammo = profile.firing.magazineSize;
        reloadLeft += profile.firing.reloadTime;
        canShoot = true;
    }
}

void Brain::turnTowards(float offset) {
    // An unmirrored kind turns too, but only in `facingLeft`, which steers its walk and its shots;
    // its scale stays as it is.
    const bool turns = profile.facing == Facing::twoWay || profile.facing == Facing::unmirrored;
    if (!turns || facingLeft == (offset < 0))
        return;
    facingLeft = !facingLeft;
    if (profile.facing == Facing::twoWay)
        object().setScale(object().scale() * Vec2{-1, 1});
}

void Brain::walk(float dt, float gap) {
    if (profile.facing == Facing::fixedLeft || profile.facing == Facing::fixedRight)
        return;
    // Written even if no step follows. At a speed of 2 and a frame of 0.02 s the step is 0.04, so
    // a two-way enemy stays put at a gap of 0.03.
    signal(profile.signals.walking);
    // Stepping past a hero who is overhead would have it turn round in every frame.
    const bool wouldPass = profile.facing == Facing::twoWay && gap < moveSpeed * dt;
    if (moveSpeed != 0 && !wouldPass)
        object().move(object().pose().right * (facingLeft ? -moveSpeed : moveSpeed) * dt);
}

void Brain::attack() {
    signal(profile.signals.inRange);
    runStep(onAttack);
    if (readyToShoot()) {
        signal(profile.signals.shot);
        runStep(onShot);
        shoot();
        canShoot = false;
        if (profile.firing.scheme == Scheme::paused)
            run(firePause());
    }
    if (profile.stopCheck == StopCheck::attackRange)
        stopIfDead();
}

bool Brain::readyToShoot() const {
    if (profile.firing.scheme == Scheme::magazine)
        return canShoot && ammo > 0 && reloadLeft <= 0;
    return canShoot && profile.firing.scheme == Scheme::paused;
}

// Also serves as the `Shoot` handler, which comes straight here without asking `readyToShoot`. The
// count stops at 0, the value that starts a reload.
void Brain::shoot() {
    if (shotSound)
        source->playOnce(shotSound);
    launch(bullet, *shooter, true);
    if (profile.shot.second != Shot::Second::none)
        launch(bullet2, *shooter2, profile.shot.second == Shot::Second::launched);
    if (ammo > 0)
        --ammo;
}

void Brain::launch(const Template& projectile, const Object& muzzle, bool giveVelocity) {
    const Shot& shot = profile.shot;
    const Object& copy = world().copyAt(projectile, muzzle.position(), facingLeft ? shot.leftAngle : shot.rightAngle);
    // Without a rise the projectile is given no velocity here. Facing left with a speed of 8 and a
    // rise of -10, it starts at (-8, -10).
    if (giveVelocity && shot.rise)
        copy.get<Body>().setVelocity({facingLeft ? -speed : speed, *shot.rise});
}

Routine Brain::firePause() {
    co_await seconds(fireDelay);
    canShoot = true;
    signal(profile.signals.pauseEnd);
}

void Brain::stopIfDead() {
    if (slider->value() > 0)
        return;
    switchOff();
    signal(profile.signals.stop);
    runStep(onStop);
}

void Brain::triggerBegan(const Contact& contact) {
    // Tested before the stop mark, so that landing also works for profiles that ignore stop marks.
    if (contact.hasTag(tags::landingMark))
        runStep(onLanding);
    if (!contact.hasTag(tags::stopMark) || profile.stopMark == StopMark::ignored)
        return;
    if (profile.stopMark == StopMark::park) {
        // With both distances equal, a parked enemy no longer gets as far as walking, and acts
        // only once the hero is nearer than its attack distance.
        moveSpeed = 0;
        engageDistance = attackDistance;
        world().trace("parked", object());
    } else {
        switchOff();
    }
    signal(profile.signals.stopMark);
}

void Brain::parametersSet(const ParameterUse& use) const {
    Scripted::parametersSet(use);
    if (!anim)
        return;
    const Signals& signals = profile.signals;
    // A new list in `Signals` has to be added here too, or its parameters go unreported.
    for (const Signals::Writes* writes :
         {&signals.beforeLookUp, &signals.frameStart, &signals.engaged, &signals.walking, &signals.inRange,
          &signals.shot, &signals.pauseEnd, &signals.stop, &signals.stopMark})
        for (const Signals::Write& write : *writes)
            use(anim->object(), write.parameter);
}

void Brain::drawMarks(Marks& marks) const {
    // A muzzle that is not assigned, such as the second one of a kind with a single shot, is
    // passed over.
    for (const Ref<Object>& muzzle : {shooter, shooter2})
        if (muzzle)
            marks.circle(muzzle->position(), 0.3f, {1, 1, 0});
}

} // namespace cinder::enemies
