/*
 * Passes a fighter from the trigger of one portal to the arrival point of another. The client that
 * runs the fighter sends TriggerPortal with the participant's number; each receiver looks the
 * fighter up, draws an exit and moves its own copy. On the fighter's own client the exit also
 * lists it in arriving, which keeps it from being sent on until it has left that trigger.
 */
#include "match/items/portal.hpp"

#include "engine/physics/contact.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"
#include "match/marks.hpp"
#include "match/rules/game_manager.hpp"
#include "match/weapons/object_pooler.hpp"

namespace cinder::match {

void Portal::describe(Kind<Portal>& kind) {
    kind.field("exit", &Portal::exit)
        .field("exitPoint", &Portal::exitPoint)
        .field("portalEnterVFX", &Portal::portalEnterVFX)
        .field("portalExitVFX", &Portal::portalExitVFX)
        .field("normal", &Portal::normal)
        .field("exitOnly", &Portal::exitOnly);
}

void Portal::wake() {
    receive(net::calls::TriggerPortal, &Portal::triggerPortal);
    normal->setActive(!exit.empty());
    exitOnly->setActive(exit.empty());
}

void Portal::triggerBegan(const Contact& contact) {
    PlayerController* fighter = PlayerController::of(contact.other);
    if (fighter && fighter->isMine() && !exit.empty() && std::ranges::count(arriving, Ref{fighter}) == 0)
        view().send(net::calls::TriggerPortal, net::Target::all, fighter->playerInstance->playerID);
}

void Portal::triggerEnded(const Contact& contact) {
    const PlayerController* fighter = PlayerController::of(contact.other);
    // Entries whose fighter no longer exists are swept out on the same occasion.
    std::erase_if(arriving, [&](const Ref<PlayerController>& each) { return !each || each.get() == fighter; });
}

void Portal::triggerPortal(int playerID) {
    const GameManager& match = GameManager::of(*this);
    PlayerController* fighter = match.getPlayerControllerOfPlayer(match.getPlayerInstance(playerID));
    if (!fighter || exit.empty())
        return logDropped(*this, "a passage of participant", playerID);
    doEnterPortal(*fighter);
}

void Portal::doEnterPortal(PlayerController& fighter) {
    GameManager::of(*this).pooler->spawn(portalEnterVFX, arrivalPoint());
    // Each client draws for itself, and the fighter's stream soon brings its copies to the right one.
    anyOf(exit, world().random)->doPortalArrive(fighter);
    // Raised after the arrival, so listeners find the fighter already moved to the exit.
    onPlayerEnter.raise(fighter);
}

void Portal::doPortalArrive(PlayerController& fighter) {
    // Listed before the move, so that the exit's trigger already knows the fighter when it begins.
    // Other clients need no entry, as they never send for this fighter.
    if (fighter.isMine())
        arriving.emplace_back(fighter);
    fighter.teleport(arrivalPoint());
    GameManager::of(*this).pooler->spawn(portalExitVFX, arrivalPoint());
    onPlayerArrived.raise(fighter);
}

void Portal::drawMarks(Marks& marks) const {
    for (const Ref<Portal>& other : exit)
        marks.line(object().position(), other->arrivalPoint(), cyan);
}

} // namespace cinder::match
