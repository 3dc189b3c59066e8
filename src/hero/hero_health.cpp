/*
 * Turns contacts into lost health and carries out the hero's death. The physical contacts and the
 * triggers look up their tags in separate tables, lower the health through `suffer` and then test
 * the bar in `dieIfSpent`, so damage has to come before that test. Falling out takes its own path:
 * the view is released on entering the zone, and death follows on leaving it. Both paths end in
 * `lose`, which leaves it to the rig's `disarm` to stop the controller and the weapons.
 */
#include "hero/hero_health.hpp"

#include "common/inputs.hpp"
#include "common/saved_keys.hpp"
#include "engine/physics/contact.hpp"
#include "hero/camera_shake.hpp"
#include "hero/cameras.hpp"
#include "hero/controls.hpp"
#include "hero/weapons/launch.hpp"

namespace cinder::hero {
namespace {

// Separate from the trigger table because the same tag may cost differently: `damage4` takes 5 as
// a solid hit and 8 as a trigger.
constexpr Harm solidHarms[]{
    {tags::damage, 1},  {tags::damage2, 2},    {tags::damage3, 3}, {tags::damage4, 5},
    {tags::damage5, 5}, {tags::damage6, 5},    {tags::damage7, 5}, {tags::damage8, 18},
    {tags::damage9, 6}, {tags::damage10, 100}, {tags::damager, 4},
};
constexpr Harm triggerHarms[]{
    {tags::damage, 1},  {tags::damage2, 2}, {tags::damage3, 3}, {tags::damage4, 8},
    {tags::damage5, 5}, {tags::damage6, 7}, {tags::bomb, 20},   {tags::damage10, 100},
};
// Charged on every call of `staysIn`, on top of what entering has cost.
constexpr Harm lastingHarms[]{{tags::damage, 1}};
constexpr Harm fallingOut[]{{tags::fallOut, 1000}};

/// A bomb takes this much more, which the bar shows only from the next frame on: the blast itself does not kill by it.
constexpr float bombAftershock = 3;
constexpr float losePanelDelay = 2.2f;

} // namespace

void HeroHealth::hitBy(const Contact& contact) {
    suffer(solidHarms, contact.tag());
    dieIfSpent();
}

void HeroHealth::entered(const Contact& contact) {
    suffer(triggerHarms, contact.tag());
    if (contact.hasTag(tags::fallOut)) {
        stopFollowing();
    } else if (contact.hasTag(tags::damage4)) {
        showEffect(sparks, owner.object());
    } else if (contact.hasTag(tags::bomb)) {
        shakeCamera(owner.world(), 0.3f, 0.3f);
        // With 50 on both number and bar, the bomb's 20 leaves 30 on each, and this lowers the
        // number alone to 27.
        damage(bombAftershock);
    }
    dieIfSpent();
}

void HeroHealth::staysIn(const Contact& contact) {
    suffer(lastingHarms, contact.tag());
    dieIfSpent();
}

// Calls `lose` directly, so a fall plays no "Die" animation.
void HeroHealth::left(const Contact& contact) {
    suffer(fallingOut, contact.tag());
    if (contact.hasTag(tags::fallOut))
        lose();
}

void HeroHealth::readMedkit() {
    if (controls(owner).pressed(inputs::medkit))
        useHeroMedkit();
}

void HeroHealth::useHeroMedkit() {
    useMedkit(saved::medkitHealing);
    if (healEffect)
        owner.world().copy(healEffect, {.parent = &*healPoint});
}

void HeroHealth::stopFollowing() {
    holdView(owner.world());
}

void HeroHealth::dieIfSpent() {
    if (bar().value() > 0)
        return;
    // The weapons clear their own poses as they are switched off.
    heroAnimator->setBool("Gran", false);
    // Virtual, so a rig with a second camera releases that one too.
    stopFollowing();
    heroAnimator->setTrigger("Die");
    lose();
}

void HeroHealth::lose() {
    deathSound->switchOn();
    hideControls();
    disarm();
    // The arm may lack either of these kinds, so each is looked up and skipped if absent.
    for (const std::string_view kind : {"Rotationgun", "Rotationgun0"})
        if (Component* aim = aimArm->find(kind))
            aim->switchOff();
    owner.schedule(losePanelDelay, "Create", [this] { showLosePanel(); });
}

} // namespace cinder::hero
