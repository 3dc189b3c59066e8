// A fighter from frame to frame: input, aim, death and animation.

#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"
#include "match/rules/game_manager.hpp"
#include "match/view/camera_controller.hpp"
#include "match/view/controls_manager.hpp"
#include "match/weapons/melee_weapon.hpp"
#include "match/weapons/object_pooler.hpp"

namespace cinder::match {

namespace calls = net::calls;
using net::Target;

namespace {

constexpr float secondsLyingDead = 1;
constexpr double shortestFlight = 0.1; ///< In seconds; after less, a landing raises no dust.
constexpr float aimCatchUp = 15;       ///< Times the gap, a second.
constexpr float glideCatchUp = 10;
constexpr float leastStick = 0.1f;
constexpr Key emoteKeys[] = {Key::digit1, Key::digit2, Key::digit3};

} // namespace

void PlayerController::frame(float dt) {
    if (!playerInstance)
        return;
    movementController->isMine = isMine();
    if (!isDead)
        carryOn(dt);

    // Zero health does not kill by itself: the owner only sends the figures to all, and isDead is
    // set in die().
    if (!isDead && health <= 0 && isMine())
        view().send(calls::UpdateOthers, Target::all, health, shield);
    // Every copy counts the time, so that a new master clears away the bots that fell under the old one.
    if (isDead && !manager().isGameOver && (deadFor += dt) >= secondsLyingDead)
        view().removeEverywhere();
    animate();
}

// Counts the timers on, settles mousePos and only then aims, because takeAim() reads both mousePos
// and the shrunken trailing offset.
void PlayerController::carryOn(float dt) {
    if (invulnerable() && manager().gameStarted)
        curInvulnerability += dt;
    invulnerabilityIndicator->setActive(invulnerable());
    // Full charge is 1, which ownerMeleeAttack() asks for and then spends. With an attackSpeed of
    // 2 it takes half a second.
    if (curMeleeAttackRate < 1)
        curMeleeAttackRate += dt * meleeWeapon->attackSpeed;
    if (curMultikillDelay > 0)
        curMultikillDelay -= dt;
    else
        curMultikill = 0;

    // A copy that is not ours follows nMousePos: a frame of 0.02 s closes 0.3 of the gap. The cap
    // at 1 keeps a frame longer than 1/15 s from overshooting.
    if (isMine())
        act();
    else
        mousePos = glm::mix(mousePos, nMousePos, std::min(1.0f, dt * aimCatchUp));

    // Exponential decay glides alike at any frame rate: after 0.1 s about 37 % of the offset is
    // left.
    trailing *= std::exp(-dt * glideCatchUp);
    movementController->inputMovement(xInput);
    noticeLanding();
    weaponHandler->setActive(!meleeWeapon->isAttacking());
    takeAim();
}

void PlayerController::act() {
    const GameManager& match = manager();
    if (match.deadZone && position().y < match.deadZoneOffset && health > 0)
        view().send(calls::TriggerDeadZone, Target::all, position());

    if (!isBot())
        readControls();
    else if (!match.isGameOver)
        mousePos = nMousePos;

    const Vec2 velocity = movementController->velocity();
    isFalling = velocity.y < 0;
    moving = std::abs(velocity.x) > 0.1f && movementController->isGrounded && xInput != 0;
}

void PlayerController::readControls() {
    const GameManager& match = manager();
    const ControlsManager& controls = *match.controlsManager;
    const Input& input = world().get<Input>();
    // Cleared first, so that the early returns below leave the fighter with no direction to run
    // in. Emotes are read between those returns: they work outside play, but not under a menu.
    xInput = 0;
    if (match.isMenuShown())
        return;
    for (int number = 0; number < std::ssize(emoteKeys); ++number)
        if (input.pressed(emoteKeys[number]))
            ownerEmote(number);
    if (!match.playing())
        return;

    xInput = controls.horizontal;
    shooting = controls.shoot;
    if (match.useMobileControls)
        return aimWithStick(controls.aim);
    mousePos = match.gameCam->theCamera->toWorld(input.pointer());
    if (input.pressed(Input::Action::fire2))
        ownerMeleeAttack();
    if (input.pressed(Input::Action::fire3))
        ownerThrowGrenade();
}

/// With the thumb off the stick, the fighter looks where it runs.
void PlayerController::aimWithStick(Vec2 stick) {
    // With neither stick nor run past 0.1, the last direction stays. Running at -0.8 gives {-1,
    // 0}.
    if (glm::length(stick) > leastStick)
        stickAim = normalised(stick);
    else if (std::abs(xInput) > leastStick)
        stickAim = {std::copysign(1.0f, xInput), 0};
    mousePos = Vec2{position().x, weaponHandler->position().y} + stickAim * aimReach;
}

void PlayerController::noticeLanding() {
    if (!movementController->isGrounded)
        return;
    // lastGroundedTime moves on with every grounded frame, so the difference is one frame while
    // standing and the whole flight on landing. Grounded at 4.0 and next at 4.5 gives 0.5, which
    // raises dust.
    if (world().clock.time - std::exchange(lastGroundedTime, world().clock.time) > shortestFlight) {
        manager().pooler->spawn("LandDust", position());
        playAnyOf(character().data->landingsSFX, *aus);
    }
}

void PlayerController::takeAim() {
    if (mousePos.x != position().x)
        object().setScale({mousePos.x > position().x ? 1 : -1, 1});
    visuals->setLocalPosition(trailing * Vec2{facing(), 1});
    // The bore runs beside the shoulder, so the line from the shoulder is moved over by as much.
    Object& arms = *character().arms;
    const Vec2 line = mousePos - arms.position();
    // A small angle in radians, offset over distance: 0.2 at a distance of 4 gives 0.05, about 2.9
    // degrees. Counting the distance as at least 2 keeps the angle bounded when the target is
    // close.
    const float beside = weaponHandler->localPosition().y / std::max(glm::length(line), 2.0f);
    arms.setRotation(angleOf(line) - facing() * toDegrees(beside) + (facing() < 0 ? 180 : 0));
}

// The controller's jump() stands last, so it is tried only when nothing forbids it, and its result
// decides on the sound. An open menu holds back only our own fighter.
void PlayerController::jump() {
    const bool heldByMenu = isPlayerOurs() && manager().isMenuShown();
    if (manager().playing() && !heldByMenu && !isOnJumpPad && movementController->jump())
        playAnyOf(character().data->jumpSFX, *aus);
}

void PlayerController::ownerMeleeAttack() {
    if (curMeleeAttackRate >= 1 && !isDead && manager().playing()) {
        curMeleeAttackRate = 0;
        view().send(calls::MeleeAttack, Target::all);
    }
}

void PlayerController::ownerThrowGrenade() {
    if (curGrenadeCount > 0 && !isDead && manager().playing()) {
        --curGrenadeCount;
        view().send(calls::ThrowGrenade, Target::all);
    }
}

// The call carries aim, place and speed as the owner has them, since a copy's own mousePos lags
// behind.
void PlayerController::ownerShootCommand() {
    view().send(calls::Shoot, Target::all, Vec3{mousePos, 0}, position(), movementController->velocity());
}

void PlayerController::ownerEmote(int number) {
    view().send(calls::Emote, Target::all, number);
}

bool PlayerController::takeThrow() {
    if (throwsAnnounced <= 0)
        return false;
    --throwsAnnounced;
    return true;
}

// Each kill starts the delay anew, and carryOn() resets the count once it has run out. Three
// kills, each within the delay of the last, return 1, 2 and 3.
int PlayerController::countKill() {
    curMultikillDelay = manager().multikillDuration;
    return ++curMultikill;
}

void PlayerController::die() {
    GameManager& match = manager();
    isDead = true;
    movementController->retire();
    invulnerabilityIndicator->hide();
    if (match.isGameOver)
        return;
    dropGun();
    // Once true, this stays true when a bot falls later.
    match.dead = match.dead || isPlayerOurs();
    match.someoneDied(playerInstance, lastDamageDealer);
}

void PlayerController::animate() {
    Animator& animator = *character().animator;
    const bool grounded = movementController->isGrounded;
    animator.setBool("Moving", moving);
    animator.setBool("Dead", isDead);
    animator.setBool("Falling", isFalling);
    animator.setBool("Airborne", !grounded);
    animator.setBool("Backwards", xInput * facing() < 0);
    // Only a run is paced by the input: half input plays at half speed. The rest plays at 1, since
    // an xInput of 0 would freeze it.
    animator.setSpeed(moving && grounded && !isDead ? std::abs(xInput) : 1);
}

} // namespace cinder::match
