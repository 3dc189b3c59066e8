/*
 * Drives one bot by filling in the same inputs that a player would. Each frame, think() picks
 * between attacking and going somewhere, which leaves its wishes in `doShoot`, `doMeleeAttack`,
 * `xMovement` and `targetAimPos`; frame() then turns those into fighter input, slowed by the bot's
 * reactions. The choice of foe and gun is made less often, in decide(), which think() schedules.
 * Emotes run apart from this in sendEmotes(), which picks up whatever `chosenEmote` holds.
 */
#include "match/bots/ai_controller.hpp"

#include "match/bots/bot_spawner.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/items/pickup.hpp"
#include "match/rules/game_map.hpp"
#include "match/weapons/melee_weapon.hpp"

namespace cinder::match {
namespace {

constexpr float aimSpeed = 5; ///< Units a second, for each point of aggressiveness.
constexpr int tauntCount = 3, outOfAmmoEmote = 1;

/// The first of the nearest.
template <class T, class PositionOf>
T* nearestOf(const std::vector<T*>& candidates, Vec2 to, PositionOf positionOf) {
    // With no candidates min_element gives the end, which must not be dereferenced, so the caller
    // gets null.
    const auto best = std::ranges::min_element(
        candidates, {}, [&](const T* each) { return glm::distance(std::invoke(positionOf, each), to); });
    return best == candidates.end() ? nullptr : *best;
}

} // namespace

void AIController::describe(Kind<AIController>& kind) {
    // Gives access to a member of the nested `feelers`, so that its settings can be listed as if
    // they were the brain's own.
    const auto feeler = [](float Feelers::*member) {
        return [member](AIController& brain) -> float& { return brain.feelers.*member; };
    };
    kind.field("aggressiveness", &AIController::aggressiveness)
        .required("sightRange", &AIController::sightRange)
        .required("maxJumpHeight", feeler(&Feelers::maxJumpHeight))
        .required("maxJumpDistance", feeler(&Feelers::maxJumpDistance))
        .required("sideGroundCheckerOffset", feeler(&Feelers::sideGroundCheckerOffset))
        .required("wallCheckerDistance", feeler(&Feelers::wallCheckerDistance))
        .field("maxFloorAngle", feeler(&Feelers::maxFloorAngle))
        .field("worldTag", [](AIController& brain) -> std::string& { return brain.feelers.worldTag; })
        .field("pickupsTag", &AIController::pickupsTag)
        .field("spawner", &AIController::spawner);
}

void AIController::loaded() {
    player = object().find<PlayerController>();
    if (!player)
        throw ContentError{"No PlayerController component attached."};
    // think() divides by this whole number, so 0 must never get through.
    if (aggressiveness < 1 || aggressiveness > 10)
        throw ContentError{"aggressiveness goes from 1 to 10"};
}

void AIController::initializeBot(int id) {
    const std::vector<BotSpawner*> spawners = GameManager::of(*this).object().findAllWithin<BotSpawner>();
    // Asking again for an id that already has a spawner adds nothing.
    if (std::ranges::count(spawners, id, &BotSpawner::botId) == 0)
        world().copy(spawner, {.parent = &GameManager::of(*this).object()}).get<BotSpawner>().botId = id;
}

void AIController::start() {
    // Both start at the fighter's present aim, so that it does not sweep in from the origin.
    aimPos = targetAimPos = player->mousePos;
    walker.emplace(feelers, *player);
    run(sendEmotes());
}

void AIController::frame(float dt) {
    // While it may not act, the aim follows the fighter's, so that it carries on from there once
    // it may.
    if (!player->isMine() || player->isDead) {
        aimPos = player->mousePos;
        return;
    }
    const GameManager& match = GameManager::of(*this);
    // Made only when first needed, because it asks for the floor plan of the arena, which may have
    // to be surveyed.
    if (!navigator)
        navigator.emplace(*player);

    if (match.playing()) {
        think(dt);
    } else {
        xMovement = 0;
        doShoot = doMeleeAttack = false;
    }

    // The reaction builds up only while there is something to strike, and starts again from 0
    // otherwise. At aggressiveness 5 it grows by 0.5 to 5 a second, so the bot strikes after about
    // 0.4 seconds on average.
    const float eagerness = static_cast<float>(aggressiveness);
    if (!doShoot && !doMeleeAttack)
        curReactDelay = 0;
    else if (curReactDelay < 1)
        curReactDelay += world().random.between(0.1f, 1) * dt * eagerness;
    // The aim glides instead of jumping: at aggressiveness 5 it covers at most 5 * 5 = 25 units a
    // second.
    aimPos = moveTowards(aimPos, targetAimPos, dt * eagerness * aimSpeed);

    player->nMousePos = aimPos;
    player->xInput = xMovement;
    player->shooting = doShoot && curReactDelay >= 1;
    if (doMeleeAttack && curReactDelay >= 1)
        player->ownerMeleeAttack();
}

void AIController::think(float dt) {
    // Keeps a single decision waiting at a time; decide() clears the flag, and the next frame of
    // play schedules another.
    if (!std::exchange(stepPending, true)) {
        const int longest = 4 / aggressiveness; // In whole seconds.
        const float wait =
            world().random.between(2.0f / static_cast<float>(aggressiveness), static_cast<float>(longest));
        schedule(wait, "DoStep", &AIController::decide);
    }
    // `lastHp` starts at 0, so the first comparison does not take full health for a wound.
    if (player->health < std::exchange(lastHp, player->health))
        gotHurt();

    // Cleared every time, since only attack() sets them and it may not be called.
    doShoot = doMeleeAttack = false;
    // The target may have died since the last decision, so it is tested again here.
    if (nearestPlayer && !nearestPlayer->isDead)
        attack(dt);
    else
        head(nearestWeapon && !player->hasAmmo() ? std::optional{nearestWeapon->position()} : std::nullopt, dt);
    // Once this is down to 0, head() follows errands again.
    wanderDelay -= dt;
}

void AIController::decide() {
    nearestPlayer = findTarget();
    // While it has ammunition, the gun found earlier is kept and not looked up again.
    if (!player->hasAmmo())
        nearestWeapon = findWeapon();
    doIdle = aggressiveness < world().random.below(11);
    stepPending = false;
}

void AIController::attack(float dt) {
    const PlayerController& foe = *nearestPlayer;
    const float distance = glm::distance(player->position(), foe.position());
    const std::optional<Vec2> weapon = nearestWeapon ? std::optional{nearestWeapon->position()} : std::nullopt;

    // Melee goes first: within its reach the bot does not shoot, even with ammunition.
    doMeleeAttack = distance <= player->meleeWeapon->attackRange.x;
    doShoot = !doMeleeAttack && player->hasAmmo() && canSee(foe);
    if (doMeleeAttack || doShoot) {
        standAndFight(dt);
        targetAimPos = foe.weaponHandler->position();
        // An emote that still waits is not replaced, so a long fight does not pile them up.
        if (doShoot && !chosenEmote)
            chosenEmote = world().random.below(tauntCount);
    } else if (player->hasAmmo()) {
        // Armed but without a clear shot, it does not chase the foe. It goes to the gun that it
        // remembers, or wanders if there is none.
        head(weapon, dt);
    } else {
        chosenEmote = chosenEmote.value_or(outOfAmmoEmote);
        // Without ammunition it takes whichever is nearer. With the foe 8 away, a gun at 6 is
        // fetched, but one at 9 is ignored and the bot closes in for melee.
        head(weapon && glm::distance(player->position(), *weapon) <= distance ? weapon : foe.position(), dt);
    }
}

float AIController::sight() const {
    return sightRange + (player->curWeapon ? player->curWeapon->sightRange : 0);
}

bool AIController::canSee(const PlayerController& other) const {
    const Physics& physics = world().get<Physics>();
    const Vec2 eye = player->weaponHandler->position();
    // The ray has to meet the foe before anything else, so ground or another fighter in between
    // hides it, and so does a distance beyond sight().
    const std::optional<Hit> hit = physics.castRay(eye, other.weaponHandler->position() - eye, sight(),
                                                   {physics.layers({groundLayer, fighterLayer}), false, &object()});
    return hit && &hit->object() == &other.object();
}

PlayerController* AIController::findTarget() const {
    // A copy, because the match's own list must not lose the fighters that are struck out here.
    // Sight plays no part: the nearest foe is chosen even behind a wall, and attack() tests the
    // view.
    std::vector<PlayerController*> foes = GameManager::of(*this).playerControllers;
    std::erase_if(foes, [&](const PlayerController* each) {
        return each == player.get() || each->isDead || each->invulnerable();
    });
    return nearestOf(foes, player->position(), &PlayerController::position);
}

Object* AIController::findWeapon() const {
    std::vector<Object*> guns;
    // The circle is drawn around the weapon, but the nearest gun is then measured from the body.
    // An object with several matching colliders is listed more than once, which does not change
    // the result.
    for (const Collider* collider : world().get<Physics>().overlapCircle(player->weaponHandler->position(), sight()))
        if (collider->tag() == pickupsTag && collider->object().find<WeaponPickup>())
            guns.push_back(&collider->object());
    return nearestOf(guns, player->position(), &Object::position);
}

Routine AIController::sendEmotes() {
    while (true) {
        // The emote is taken out even if the fighter is dead, so it is dropped and not shown after
        // a respawn.
        if (const std::optional<int> emote = std::exchange(chosenEmote, {}); emote && !player->isDead)
            player->ownerEmote(*emote);
        co_await realSeconds(world().random.between(1, 6));
    }
}

} // namespace cinder::match
