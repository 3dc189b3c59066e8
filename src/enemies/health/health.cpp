/*
 * Turns contacts into lost health: start loads the bought salvo amounts, a contact adds its listed
 * amount to the salvo's for the same tag, and the death check follows at once or in a physics
 * step, as the row says.
 */
#include "enemies/health/health.hpp"

#include "common/saved_keys.hpp"
#include "engine/physics/contact.hpp"
#include "engine/prefs/prefs.hpp"

namespace cinder::enemies {

// The profile is kept as a reference, so the row must outlive this component.
Health::Health(const DamageProfile& row)
    : BarHealth(row.steps, row.health, row.startsWith.value_or(row.health)), profile(row) {}

void Health::describe(Kind<Health>& kind, const DamageProfile& row) {
    if (row.hasDamageHandler)
        kind.handler("Damage", &Health::damage);
    kind.inherit<BarHealth>(row.steps);
}

void Health::start() {
    const Prefs& prefs = world().get<Prefs>();
    if (profile.skills == Skills::hero || profile.skills == Skills::both) {
        salvos.heroRocket = prefs.get(saved::heroRocketDamage);
        salvos.heroMissile = prefs.get(saved::heroMissileDamage);
    }
    if (profile.skills == Skills::car || profile.skills == Skills::both) {
        salvos.carRocket = prefs.get(saved::rocketDamage);
        salvos.carNapalm = prefs.get(saved::napalmDamage);
    }
    BarHealth::start();
}

void Health::physicsStep(float) {
    if (profile.diesInPhysicsStep)
        dieIfEmpty();
}

void Health::triggerBegan(const Contact& contact) {
    // Set before take, because death steps that run inside it may ask hitByTrigger, as shake does.
    byTrigger = true;
    if (contact.hasTag(tags::car))
        runStep(onRammed);
    take(profile.onTrigger, contact);
}

void Health::collisionBegan(const Contact& contact) {
    byTrigger = false;
    take(profile.onCollision, contact);
}

void Health::take(const std::optional<Hits>& hits, const Contact& contact) {
    if (!hits)
        return;
    lower(hits->of(contact.tag()) + salvos.of(contact.tag()));
    if (!profile.diesInPhysicsStep)
        dieIfEmpty();
}

void Health::damage(float amount) {
    // Stops at zero: 30 less 50 leaves 0.
    currentHealth = std::max(currentHealth - amount, 0.0f);
    slider->setValue(currentHealth);
}

} // namespace cinder::enemies
