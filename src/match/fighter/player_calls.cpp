// What reaches a fighter over the network: its remote calls and its state stream.

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/rules/game_manager.hpp"
#include "match/rules/game_map.hpp"
#include "match/weapons/effects.hpp"
#include "match/weapons/melee_weapon.hpp"
#include "match/weapons/object_pooler.hpp"

namespace cinder::match {

namespace calls = net::calls;
using net::Target;

namespace {

/// A copy this close to where its stream puts it is eased there; further off, it jumps.
constexpr float tolerance = 0.2f;
/// A longer jump than this was a portal, and is shown as one.
constexpr float longestGlide = 6;

} // namespace

// Runs from wake() only once a participant has been found and accepted, so the receivers below can
// count on playerInstance.
void PlayerController::listen() {
    receive(calls::Hurt, &PlayerController::hurt);
    receive(calls::UpdateOthers, &PlayerController::updateOthers);
    receive(calls::TriggerDeadZone, &PlayerController::triggerDeadZone);
    receive(calls::Shoot, &PlayerController::shoot);
    receive(calls::ThrowGrenade, &PlayerController::throwGrenade);
    receive(calls::MeleeAttack, &PlayerController::meleeAttack);
    receive(calls::GrabWeapon, &PlayerController::grabWeapon);
    receive(calls::ReceivePowerUp, &PlayerController::receivePowerUp);
    receive(calls::Emote, &PlayerController::emote);
}

// Changes nothing itself: shield and health go down in hurt(), when the call arrives.
void PlayerController::applyDamage(int fromPlayer, int value, bool gun) {
    view().send(calls::Hurt, Target::allKept, fromPlayer, value, gun);
}

// An id from 0 up is looked up in the map's weapons. A negative one is the complement of a look's
// number: -1 gives the starting weapon of look 0, -3 that of look 2. The result is null if there
// is no such look or it starts unarmed.
Gun PlayerController::gunWithId(int id) const {
    if (id >= 0)
        return manager().map().weapons.find(id);
    const Character* look = entryOf(characters, ~id);
    return look ? look->data->startingWeapon : nullptr;
}

void PlayerController::hurt(int fromPlayer, int value, bool gun) {
    GameManager& match = manager();
    const Participant attacker = match.getPlayerInstance(fromPlayer);
    if (!attacker)
        return match.dropped(*this, "a hit by participant", fromPlayer, view().sender());
    // For a gun the value has to name a known weapon; otherwise it is the damage itself, from 0 to
    // hardestBlow. A negative damage would raise the shield in the sums below.
    if (gun ? !gunWithId(value) : value < 0 || value > match.hardestBlow)
        return match.dropped(*this, gun ? "a hit by weapon" : "a hit of", value, view().sender());
    // With no health left, the kill belongs to whoever took the last of it.
    if (match.isGameOver || invulnerable() || health <= 0)
        return;
    if (!sawCauseOf(attacker, value, gun))
        return match.dropped(
            *this, gun ? "a hit with no shot seen, by participant" : "a hit with no blow seen, by participant",
            fromPlayer);

    // The shield takes what it can and health the rest: a hit of 50 on a shield of 30 leaves no
    // shield and costs 20 health. Health may end below 0, but the death is not declared here.
    const int damage = gun ? gunWithId(value)->settings().damage : value;
    const int absorbed = std::min(shield, damage);
    shield -= absorbed;
    health -= damage - absorbed;
    lastDamageDealer = attacker;

    if (Object* popup = match.damagePopups ? match.pooler->spawn("DamagePopup", weaponHandler->position()) : nullptr)
        popup->get<DamagePopup>().set(damage);
    playAnyOf(hurtSFX, *aus);
    if (isPlayerOurs() && match.ui)
        match.ui->hurt();
}

/// Whether this client saw the shot, the swing or the blast that the hit claims to come of, and it can reach this far.
bool PlayerController::sawCauseOf(const Participant& attacker, int value, bool gun) const {
    Witness& witness = manager().witness;
    const double now = world().clock.time;
    if (gun)
        return witness.takeShot(attacker, value, now);
    const Bounds body = object().get<Collider>().bounds();
    return witness.takeBlow(attacker, playerInstance, body.centre(), glm::length(body.size()), value, now);
}

// The runner's figures replace those that this copy worked out, which ends any difference between
// them. Health is bounded only from above, because a value of 0 or less is how a death arrives.
void PlayerController::updateOthers(int curHealth, int curShield) {
    if (view().sender() != view().runner())
        return logDropped(*this, "a word on its health from player", view().sender());
    // A late message must neither give health back to a dead fighter nor run die() a second time.
    if (isDead)
        return;
    health = std::min(curHealth, character().data->maxHealth);
    shield = std::clamp(curShield, 0, maxShield);
    if (health <= 0)
        die();
}

// Names the fighter itself as the last to damage it, in place of any earlier hitter. Like hurt(),
// it takes the health without calling die().
void PlayerController::triggerDeadZone(Vec2 where) {
    if (isDead)
        return;
    teleport(where);
    health = 0;
    lastDamageDealer = playerInstance;
    if (const Template& effect = manager().map().deadZoneVFX)
        world().copyAt(effect, {where.x, manager().deadZoneOffset});
}

// networkPos has to move with the body, or physicsStep() would draw a copy back towards the old
// place. Clearing `trailing` makes the picture jump too, unless correct() sets it again
// afterwards.
void PlayerController::teleport(Vec2 to) {
    networkPos = to;
    trailing = Vec2{0};
    movementController->setPosition(to);
}

// Runs for the runner and the copies alike. A copy first takes over the runner's aim, place and
// velocity, and only then turns the gun and fires, so that its shot starts out as the runner's
// did.
void PlayerController::shoot(Vec3 aim, Vec2 where, Vec2 velocity) {
    if (isDead)
        return;
    if (!isMine() && curWeapon && !shots.take(curWeapon->rateOfFire, world().clock.time))
        return manager().dropped(*this, "a shot beyond its gun's rate, by participant", playerInstance->playerID);
    mousePos = nMousePos = aim;
    if (!isMine()) {
        correct(where);
        movementController->setVelocity(velocity);
    }
    takeAim();
    if (curWeapon)
        curWeapon->shoot();
    seeFormerPellets();
}

/// The shot may have left the gun held before the grab, with more pellets than this one has.
void PlayerController::seeFormerPellets() {
    // The two ids differ only for a short while after a grab of another gun; at other times there
    // is nothing to add.
    const Gun former = formerWeaponId() != lastWeaponId ? gunWithId(heldBefore) : nullptr;
    if (!former)
        return;
    const Weapon& was = former->settings();
    const double now = world().clock.time;
    // Only the surplus is added: if the former gun fires 8 pellets and the held one 5, that makes
    // 3 more sightings, and with no gun held all 8. Each is kept longer by the former gun's
    // projectile lifetime.
    for (int extra = curWeapon ? curWeapon->numberOfProjectilesPerShot : 0; extra < was.numberOfProjectilesPerShot;
         ++extra)
        manager().witness.sawShot(playerInstance, heldBefore, heldBefore, now)->until += was.projectileLifetime;
}

void PlayerController::throwGrenade() {
    // Its runner has counted it already.
    if (!isMine() && (isDead || curGrenadeCount <= 0))
        return manager().dropped(*this, "a throw with no grenade, by participant", playerInstance->playerID);
    if (!isMine())
        --curGrenadeCount;
    // Counted on every client, for takeThrow() to set against the grenade that appears.
    ++throwsAnnounced;
    aus->playOnce(throwGrenadeSFX);
    character().animator->setTrigger("Throw");
    // Only the runner creates the grenade, or each client would add its own. The force grows with
    // the distance from weaponHandler to grenadePoint: an offset of (0.5, 0.2) at a
    // grenadeThrowForce of 20 gives (10, 4).
    if (isMine()) {
        const Vec2 force = (grenadePoint->position() - weaponHandler->position()) * grenadeThrowForce;
        network().create(grenadeName, grenadePoint->position(), {force, playerInstance->playerID});
    }
}

void PlayerController::meleeAttack() {
    if (isDead)
        return;
    // Only copies hold the swing to the blade's rate here.
    if (!isMine() && !swings.take(meleeWeapon->attackSpeed, world().clock.time))
        return manager().dropped(*this, "a swing beyond its blade's rate, by participant", playerInstance->playerID);
    character().animator->setTrigger("Stab");
    meleeWeapon->attack(isMine(), *this);
}

void PlayerController::emote(int number) {
    if (!curEmote)
        return;
    if (number < 0 || number >= curEmote->emoteCount())
        return logDropped(*this, "the emote", number);
    // An emote that comes while the bubble is not ready is dropped without a log line, and is not
    // kept for later.
    if (curEmote->isReady())
        curEmote->show(number);
}

void PlayerController::grabWeapon(int id, int fixedSlot) {
    const GameMap& map = manager().map();
    const Gun gun = map.weapons.find(id, fixedSlot);
    if (!gun)
        return logDropped(*this, "the weapon", id);
    if (isDead)
        return;
    // A grab goes by the server, so it can reach this copy ahead of shots that its runner fired before the grab.
    heldBefore = lastWeaponId;
    grabbedAt = world().clock.time;
    // Has to come after heldBefore is set, since equip() overwrites lastWeaponId.
    equip(gun, map.idOf(gun));
}

// grabbedAt starts at minus the lateness, so a clock that begins at 0 is not taken for a fresh
// grab.
int PlayerController::formerWeaponId() const {
    return world().clock.time - grabbedAt < Witness::lateness ? heldBefore : lastWeaponId;
}

void PlayerController::receivePowerUp(int id, int fixedSlot) {
    const auto powerUp = manager().map().powerUps.find(id, fixedSlot);
    if (!powerUp)
        return logDropped(*this, "the power-up", id);
    if (isDead)
        return;
    const int maxHealth = character().data->maxHealth;
    // A full refill ignores the added amount; otherwise the sum is clamped, so 80 of 100 with 50
    // added gives 100.
    health = powerUp->fullRefillHealth ? maxHealth : std::clamp(health + powerUp->addedHealth, 0, maxHealth);
    shield = powerUp->fullRefillShield ? maxShield : std::clamp(shield + powerUp->addedShield, 0, maxShield);
    curGrenadeCount += powerUp->addedGrenade;
    if (curWeapon && powerUp->fullRefillAmmo)
        curWeapon->curAmmo = curWeapon->ammo;
    // The runner's result settles the figures on the other clients. With no health left nothing is
    // sent, because updateOthers() would take it for a death.
    if (isMine() && health > 0)
        view().send(calls::UpdateOthers, Target::others, health, shield);
}

void PlayerController::onSerializeView(net::Stream& stream) {
    if (!playerInstance || isDead)
        return;
    // The read below must name the same values in the same order as this write.
    if (stream.isWriting())
        return stream.write(position(), movementController->velocity(), mousePos, moving, isFalling, xInput);

    Vec2 velocity;
    if (!stream.read(networkPos, velocity, nMousePos, moving, isFalling, xInput))
        return;
    xInput = std::clamp(xInput, -1.0f, 1.0f);
    movementController->setVelocity(velocity);
    // The age of the message in seconds, which also sets the pace in physicsStep().
    lag = static_cast<float>(std::abs(network().time() - stream.sentAt()));
    // Only a place that differs from the last one settled on is carried forward: a velocity of (5,
    // 0) and a lag of 0.1 move it 0.5 to the right. Otherwise it is used as sent.
    if (glm::distance(lastPos, networkPos) > tolerance)
        networkPos = extrapolated(networkPos, velocity * lag);
    lastPos = networkPos;
    // A smaller gap is left for physicsStep() to close.
    if (glm::distance(networkPos, position()) > tolerance)
        correct(networkPos);
}

// Moves the body at once but leaves the picture where it was seen: seen at x 2 and sent to 5,
// `trailing` becomes -3 and seenPosition() is still 2. The old place must be read before
// teleport() clears `trailing`. From longestGlide up, the picture jumps as well.
void PlayerController::correct(Vec2 to) {
    const Vec2 seen = seenPosition();
    teleport(to);
    if (glm::distance(seen, to) < longestGlide)
        trailing = seen - to;
}

/// A guess at a fall ends on the floor below.
Vec2 PlayerController::extrapolated(Vec2 from, Vec2 travel) const {
    const Physics& physics = world().get<Physics>();
    // The ray starts `tolerance` above the old height, so a copy that has sunk slightly into the
    // floor still finds it. For a fall of 1 it is 1.2 long and ends at the guessed height.
    const Vec2 above{from.x + travel.x, from.y + tolerance};
    if (travel.y < 0)
        if (const auto floor =
                physics.castRay(above, {0, -1}, tolerance - travel.y, {physics.layers({groundLayer}), false}))
            return floor->point;
    return from + travel;
}

// Eases a copy by at most ten times the lag in units a second: 1 at a lag of 0.1, 2 at 0.2. With
// no lag it stays where it is.
void PlayerController::physicsStep(float dt) {
    if (playerInstance && !isMine())
        movementController->setPosition(moveTowards(position(), networkPos, dt * lag * 10));
}

} // namespace cinder::match
