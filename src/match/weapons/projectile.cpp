/*
 * Moves a pooled shot by steps, sweeps a circle over each step for hits, and ends it on a hit, at
 * the end of its lifetime or outside the map. `reset` begins a flight and must come before the
 * first frame, since the object is reused and still holds its last flight. After its end it
 * lingers without its sprite, then hides, which frees it for the pool. Alongside, it keeps the
 * witness's record of the shot or blow up to date.
 */
#include "match/weapons/projectile.hpp"

#include "engine/physics/physics.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/marks.hpp"
#include "match/rules/game_manager.hpp"
#include "match/rules/game_map.hpp"
#include "match/weapons/blast.hpp"
#include "match/weapons/object_pooler.hpp"

namespace cinder::match {

void Projectile::describe(Kind<Projectile>& kind) {
    kind.field("hitRadius", &Projectile::hitRadius)
        .field("alwaysFaceMoveDirection", &Projectile::alwaysFaceMoveDirection)
        .field("keepVelocityAboveZero", &Projectile::keepVelocityAboveZero)
        .field("explosionRadius", &Projectile::explosionRadius)
        .field("destroyDelay", &Projectile::destroyDelay)
        .field("spriteObj", &Projectile::spriteObj)
        .field("bodyHitVFX", &Projectile::bodyHitVFX)
        .field("explosionVFX", &Projectile::explosionVFX)
        .field("obstacleHitVFX", &Projectile::obstacleHitVFX)
        .field("shieldHitVFX", &Projectile::shieldHitVFX);
}

// Everything that an earlier flight may have changed is set again here, including the scale, the
// sprite and `lingering`; a leftover `lingering` would stop the new flight from moving.
void Projectile::reset(Flight next) {
    flight = std::move(next);
    age = 0;
    lastPos = flight.breech;
    lingering.reset();
    object().setScale({flight.xDirection, 1});
    spriteObj->show();

    Witness& witness = GameManager::of(*this).witness;
    const double now = world().clock.time;
    seenShot.reset();
    seenBlow.reset();
    if (explosionRadius > 0)
        seenBlow = witness.sawBlow(
            {.by = flight.owner, .damage = flight.damage, .from = lastPos, .to = lastPos, .reach = explosionRadius},
            now);
    else
        seenShot = witness.sawShot(flight.owner, flight.weaponId, flight.formerWeaponId, now);
}

/// While it flies, and for a while after.
void Projectile::keepSeen() {
    // The deadline is pushed on each flying frame, so the record outlasts the flight by
    // `lateness`. A blow also has its far end drawn along to the current position.
    const double until = world().clock.time + Witness::lateness;
    if (seenShot)
        seenShot->until = until;
    if (seenBlow) {
        seenBlow->to = object().position();
        seenBlow->until = until;
    }
}

void Projectile::frame(float dt) {
    if (lingering) {
        if ((*lingering -= dt) <= 0)
            object().hide();
        return;
    }
    // The order matters: the sweep covers the way from `lastPos` to the new position, so `lastPos`
    // may only move on at the end. A hit takes precedence over a lifetime that runs out in the
    // same frame.
    fly(dt);
    keepSeen();
    if (const std::optional<Hit> hit = sweep())
        strike(*hit);
    else if (flight.lifetime > 0 && age >= flight.lifetime)
        end(obstacleHitVFX);
    else if (!GameManager::of(*this).map().area().contains(object().position()))
        end("");
    lastPos = object().position();
}

void Projectile::fly(float dt) {
    age += dt;
    // Speed changes before the move. At speed 10 and acceleration -40, a step of 0.5 s gives -10
    // and moves the shot back by 5; with `keepVelocityAboveZero` it stops at 0 instead.
    flight.speed += flight.acceleration * dt;
    if (keepVelocityAboveZero)
        flight.speed = std::max(flight.speed, 0.0f);
    object().move(object().pose().right * flight.xDirection * flight.speed * dt);
    if (alwaysFaceMoveDirection)
        object().setScale({flight.speed >= 0 ? flight.xDirection : -flight.xDirection, 1});
}

/// Passes through its shooter, and through pick-ups, pads and portals.
std::optional<Hit> Projectile::sweep() const {
    const Physics& physics = world().get<Physics>();
    const PlayerController* shooter = GameManager::of(*this).getPlayerControllerOfPlayer(flight.owner);
    const Vec2 travel = object().position() - lastPos;
    return physics.castCircle(lastPos, hitRadius, travel, glm::length(travel),
                              {.layers = physics.layers({groundLayer, fighterLayer}),
                               .triggers = false,
                               .except = shooter ? &shooter->object() : nullptr});
}

void Projectile::strike(const Hit& hit) {
    // The shot is put at the hit first, because `end` spawns its effect at the object's position.
    object().setPosition(hit.point);
    if (explosionRadius > 0) {
        if (dealsDamage())
            dealDamage({hit.point, explosionRadius, flight.damage, flight.owner}, *this);
        GameManager::of(*this).pooler->spawn(explosionVFX, hit.point);
        // The explosion has already been spawned, and the empty name makes `end` add no second
        // effect.
        return end("");
    }
    PlayerController* victim = PlayerController::of(*hit.collider);
    if (!victim)
        return end(obstacleHitVFX);
    if (victim->invulnerable())
        return end(shieldHitVFX);
    if (dealsDamage())
        victim->applyDamage(flight.owner->playerID, flight.weaponId, true);
    end(bodyHitVFX);
}

void Projectile::end(const std::string& effect) {
    if (Object* shown = GameManager::of(*this).pooler->spawn(effect, object().position(), object().rotation()))
        shown->setScale(object().scale());
    spriteObj->hide();
    // Even a delay of 0 leaves the object active until its next frame, which hides it.
    lingering = destroyDelay;
    // One last update takes in the final position and time. Letting go of the records then keeps
    // the next flight from altering them.
    keepSeen();
    seenShot.reset();
    seenBlow.reset();
}

// A bot's shots count on the master client, a player's on that player's own.
bool Projectile::dealsDamage() const {
    return flight.owner->isMine || (flight.owner->isBot && world().get<net::Network>().isMaster());
}

void Projectile::drawMarks(Marks& marks) const {
    marks.circle(object().position(), hitRadius, yellow);
    marks.circle(object().position(), explosionRadius, red);
}

} // namespace cinder::match
