/*
 * Turns the three numbers that a pick-up is created with into a picture, and a touch into a grant.
 * A touch hides the item at once on the client that sees it; the pick-up's owner then grants the
 * item and sends Picked, while another client waits and shows it again if no Picked came. Picked
 * restarts the slot's timer on each client that it reaches, and removes the object. The two
 * subclasses supply the look, the call to the fighter and the timer.
 */
#include "match/items/pickup.hpp"

#include "engine/physics/contact.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/items/item_spawner.hpp"
#include "match/rules/game_manager.hpp"

namespace cinder::match {

namespace calls = net::calls;
using net::Target;

namespace {
/// How long a client waits for the master to agree that it was touched.
constexpr float secondsInDoubt = 1;
} // namespace

void Pickup::describe(Kind<Pickup>& kind) {
    kind.field("itemGraphic", &Pickup::itemGraphic).optional("look", &Pickup::look).handler("Allow", &Pickup::allow);
}

void Pickup::wake() {
    receive(calls::Picked, &Pickup::picked);
}

void Pickup::start() {
    const auto data = view().data<int, int, int>();
    if (data)
        std::tie(item, fixedSlot, slot) = *data;
    if (!data || !dress()) {
        logDropped(*this, "the item", item);
        object().hide();
    }
}

void Pickup::triggerBegan(const Contact& contact) {
    PlayerController* fighter = allowPickup ? PlayerController::of(contact.other) : nullptr;
    if (!fighter)
        return;
    // Comes first, since triggerStays() leads here again for as long as the fighter stands in the
    // trigger.
    setAllowed(false);
    if (pickUpEffect)
        world().copyAt(pickUpEffect, itemGraphic->object().position());
    if (view().isMine()) {
        taken = true;
        grant(*fighter);
    } else {
        schedule(secondsInDoubt, "Allow", &Pickup::allow);
    }
}

void Pickup::picked() {
    // start() hides an item whose data made no sense; such an item must not restart a slot.
    if (!object().active())
        return;
    taken = true;
    restartSlot();
    view().removeEverywhere();
}

// Both the grant and Picked set taken, so a late Allow cannot bring back an item that is gone.
void Pickup::allow() {
    setAllowed(!taken);
}

void Pickup::setAllowed(bool allowed) {
    allowPickup = allowed;
    (look ? *look : itemGraphic->object()).setActive(allowed);
}

void WeaponPickup::describe(Kind<WeaponPickup>& kind) {
    kind.inherit<Pickup>().optional(
        "pickUpEffect", [](WeaponPickup & self) -> auto& { return self.pickUpEffect; });
}

bool WeaponPickup::dress() {
    const auto& stock = GameManager::of(*this).map().weapons;
    const Gun gun = stock.find(item, fixedSlot);
    if (!gun || !entryOf(stock.slots, slot))
        return false;
    // A gun's pivot is its grip.
    itemGraphic->picture = gun->settings().sprite->picture;
    // Brings the middle of the picture, rather than the grip, onto the slot.
    itemGraphic->object().setLocalPosition(-itemGraphic->picture.box().centre() / Picture::pixelsPerUnit);
    return true;
}

void WeaponPickup::grant(PlayerController& fighter) {
    fighter.view().send(calls::GrabWeapon, Target::allViaServer, item, fixedSlot);
    view().send(calls::Picked, Target::all);
}

void WeaponPickup::restartSlot() {
    GameManager::of(*this).itemSpawner->markWhenToSpawnNextWeapon(slot);
}

bool PowerUpPickup::dress() {
    const auto& stock = GameManager::of(*this).map().powerUps;
    const auto powerUp = stock.find(item, fixedSlot);
    // The slot is checked as well, because picked() later restarts that slot's timer.
    if (!powerUp || !entryOf(stock.slots, slot))
        return false;
    itemGraphic->picture = powerUp->icon;
    pickUpEffect = powerUp->pickUpEffect;
    return true;
}

void PowerUpPickup::grant(PlayerController& fighter) {
    fighter.view().send(calls::ReceivePowerUp, Target::allViaServer, item, fixedSlot);
    view().send(calls::Picked, Target::allViaServer);
}

void PowerUpPickup::restartSlot() {
    GameManager::of(*this).itemSpawner->markWhenToSpawnNextPowerUp(slot);
}

} // namespace cinder::match
