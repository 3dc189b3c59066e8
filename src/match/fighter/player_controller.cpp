// A fighter's making: its fields, its look and its gun.

#include "match/fighter/player_controller.hpp"

#include "common/tags.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "match/bots/ai_controller.hpp"
#include "match/helper.hpp"
#include "match/lobby/data_carrier.hpp"
#include "match/rules/game_manager.hpp"
#include "match/view/camera_controller.hpp"
#include "match/view/controls_manager.hpp"
#include "match/weapons/melee_weapon.hpp"

namespace cinder::match {

void Character::describe(Record<Character>& record) {
    record.required("data", &Character::data).field("animator", &Character::animator).field("arms", &Character::arms);
}

// spawnVFX and emoteBubble may be left out because start() tests each before copying it.
void PlayerController::describe(Kind<PlayerController>& kind) {
    kind.field("forPreview", &PlayerController::forPreview)
        .field("characters", &PlayerController::characters)
        .field("maxShield", &PlayerController::maxShield)
        .field("grenadeName", &PlayerController::grenadeName)
        .field("grenadeThrowForce", &PlayerController::grenadeThrowForce)
        .field("ai", &PlayerController::ai)
        .field("aus", &PlayerController::aus)
        .field("movementController", &PlayerController::movementController)
        .field("weaponHandler", &PlayerController::weaponHandler)
        .field("visuals", &PlayerController::visuals)
        .field("grenadePoint", &PlayerController::grenadePoint)
        .field("meleeWeapon", &PlayerController::meleeWeapon)
        .field("invulnerabilityIndicator", &PlayerController::invulnerabilityIndicator)
        .field("hurtSFX", &PlayerController::hurtSFX)
        .optional("throwGrenadeSFX", &PlayerController::throwGrenadeSFX)
        .optional("spawnVFX", &PlayerController::spawnVFX)
        .optional("emoteBubble", &PlayerController::emoteBubble);
}

// Leaves out previews and refused fighters, so a caller can use playerInstance on whatever it gets
// back.
PlayerController* PlayerController::of(const Collider& collider) {
    PlayerController* fighter = collider.tag() == tags::player ? collider.object().find<PlayerController>() : nullptr;
    return fighter && fighter->playerInstance ? fighter : nullptr;
}

GameManager& PlayerController::manager() const {
    return GameManager::of(*this);
}

// curInvulnerability starts at 0, so a new fighter is protected if the duration is above 0. With a
// duration of 3, it still is at 2.9 and no longer at 3.
bool PlayerController::invulnerable() const {
    return curInvulnerability < manager().invulnerabilityDuration;
}

// Differs from position(), which is at the feet.
Vec2 PlayerController::centre() const {
    return object().get<Collider>().bounds().centre();
}

void PlayerController::loaded() {
    // character() looks up number 0 until a look is chosen, so the list needs at least one entry.
    if (characters.empty())
        throw ContentError{"there are no characters"};
}

// Settles whose fighter this is before the rest is set up. If playerInstance stays null, enable()
// does nothing and start() goes no further than deciding whether the object stays active.
void PlayerController::wake() {
    if (forPreview)
        return;
    playerInstance = findParticipant();
    if (!playerInstance)
        return logDropped(*this, "a fighter without a participant, from player", view().runner());
    if (const std::string_view fault = whyUnwelcome(); !fault.empty()) {
        // Clears the participant while reporting its id, which leaves a refused fighter in the
        // same state as one that never had a participant.
        manager().dropped(*this, fault, std::exchange(playerInstance, nullptr)->playerID);
        return;
    }
    listen();
    // Has to precede the lines below, because it sets the look that character() returns.
    wear(playerInstance->character);

    const CharacterData& data = *character().data;
    health = data.maxHealth;
    curGrenadeCount = data.grenades;
    movementController->moveSpeed = data.moveSpeed;
    movementController->jumpForce = data.jumpForce;
    // Starts the stream's reckoning at the spawn place, so a first message from a fighter that has
    // not moved is not taken for movement. The aim starts level, to the right.
    networkPos = lastPos = position();
    mousePos = nMousePos = weaponHandler->position() + Vec2{aimReach, 0};
}

// A player's object goes by its owner, a room object by the id in its data. That id must belong to
// a bot, so a room object cannot stand in for a human.
Participant PlayerController::findParticipant() const {
    if (!view().isRoomObject())
        return manager().getPlayerInstance(view().owner());
    const auto data = view().data<int>();
    const Participant bot = data ? manager().getPlayerInstance(std::get<0>(*data)) : nullptr;
    return bot && bot->isBot ? bot : nullptr;
}

/// A participant has one fighter at a time, and a new one only once the last has been dead for the respawn time.
std::string_view PlayerController::whyUnwelcome() const {
    const GameManager& match = manager();
    // A dead fighter may still be in the list, hence the test of isDead. The new one is not there
    // yet, since enable() adds it.
    const auto standing = [&](const PlayerController* each) {
        return each->playerInstance == playerInstance && !each->isDead;
    };
    if (std::ranges::any_of(match.playerControllers, standing))
        return "a second fighter for participant";
    const auto diedAt = match.witness.diedAt(playerInstance);
    // Both times are by the network's clock. Say the death was at 100, the respawn time is 5 and
    // the lateness 1: a new fighter is accepted from 104. With no recorded death there is no wait.
    if (diedAt && network().time() < *diedAt + match.respawnTime - Witness::lateness)
        return "a fighter before its respawn time, for participant";
    return {};
}

// disable() undoes both steps. Only the local human's fighter joins the jump control.
void PlayerController::enable() {
    if (!playerInstance)
        return;
    manager().playerControllers.push_back(this);
    if (isPlayerOurs())
        manager().controlsManager->jump.add(*this, &PlayerController::jump);
}

void PlayerController::start() {
    // Without a participant only a preview stays active.
    if (!playerInstance)
        return object().setActive(forPreview);
    if (spawnVFX)
        world().copy(spawnVFX, {.parent = &object()});
    // The brain learns its participant before it is switched on.
    if (isBot()) {
        ai->initializeBot(playerInstance->playerID);
        ai->switchOn();
    }
    // Unlike the spawn effect, the bubble is not parented to the fighter, so destroy() has to
    // remove it.
    if (emoteBubble)
        world().copy(emoteBubble, {}, [this](Object& made) {
            curEmote = made.get<EmoteBubble>();
            curEmote->owner = this;
        });
    if (isPlayerOurs())
        manager().gameCam->target = this;
    if (manager().ui)
        manager().ui->spawnFloatingBar(*this);
}

void PlayerController::disable() {
    // The match and its controls are tested here, unlike in enable(), because either may be gone
    // by now. Erasing does nothing for a fighter that was never added.
    if (GameManager* match = world().single<GameManager>().get()) {
        std::erase(match->playerControllers, this);
        if (match->controlsManager)
            match->controlsManager->jump.remove(*this);
    }
}

void PlayerController::destroy() {
    if (curEmote)
        curEmote->object().remove();
}

// Does the dressing that wake() skips for a preview. The figure gets its look and starting weapon,
// but no participant, body physics or blade.
void PlayerController::setAsPreview() {
    if (!forPreview)
        return;
    invulnerabilityIndicator->hide();
    movementController->retire();
    meleeWeapon->switchOff();
    wear(world().get<DataCarrier>().chosenCharacter);
}

/// `choice` is a place in the picker's list, whose order need not be that of `characters`.
void PlayerController::wear(int choice) {
    if (const auto* chosen = entryOf(world().get<DataCarrier>().characters, choice)) {
        const auto isChosen = [&](const Character& look) { return look.data->name == (*chosen)->name; };
        // The name links the two lists. If no look has it, `choice` becomes the size of
        // `characters`, which the check below turns away.
        choice = static_cast<int>(std::ranges::find_if(characters, isChosen) - characters.begin());
    }
    // After a number that fits no look, the fighter keeps the one it had, which is look 0 for a
    // new fighter.
    if (entryOf(characters, choice))
        curCharacterID = choice;
    else
        logDropped(*this, "the look", choice);

    for (const Character& look : characters)
        look.animator->object().setActive(&look == &character());

    // Hung from the arms, the gun follows every movement of the body.
    const Vec3 place = weaponHandler->localPosition();
    // The local place is put back after the change of parent, and rotation and scale are reset, so
    // the gun sits alike on the arms of each look.
    weaponHandler->setParent(character().arms.get());
    weaponHandler->setLocalPosition(place);
    weaponHandler->setLocalRotation(0);
    weaponHandler->setScale(Vec2{1});
    // The complement is negative for every look, 0 giving -1 and 2 giving -3, so it cannot be
    // mistaken for a place in the map's list. gunWithId() turns it back.
    equip(character().data->startingWeapon, ~curCharacterID);
}

// A null gun just disarms the fighter, and lastWeaponId then keeps the id of the gun held before.
void PlayerController::equip(const Gun& gun, int id) {
    dropGun();
    if (!gun)
        return;
    lastWeaponId = id;
    curWeapon = world().copy(gun->original, {.parent = weaponHandler.get()}).get<Weapon>();
    curWeapon->owner = this;
}

void PlayerController::dropGun() {
    // curWeapon is emptied before the gun is removed, so the fighter never refers to a gun on its
    // way out. Calling this with no gun held does nothing.
    if (const Ref<Weapon> gun = std::exchange(curWeapon, {})) {
        gun->object().hide();
        gun->object().remove();
    }
}

} // namespace cinder::match
