/*
 * Launches a fighter on the client that runs it and sends Jumped, on which each copy of the pad
 * plays its sound and animation.
 */
#include "match/items/jump_pad.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/contact.hpp"
#include "match/fighter/player_controller.hpp"

namespace cinder::match {

void JumpPad::describe(Kind<JumpPad>& kind) {
    kind.required("force", &JumpPad::force).field("launch", &JumpPad::launch).field("aus", &JumpPad::aus);
}

void JumpPad::triggerBegan(const Contact& contact) {
    PlayerController* fighter = PlayerController::of(contact.other);
    // triggerStays() comes here too, so isOnJumpPad lets one launch through per visit. The
    // exchange stands last, to leave other clients' fighters unmarked.
    if (fighter && fighter->isMine() && !std::exchange(fighter->isOnJumpPad, true)) {
        fighter->movementController->launch(force);
        view().send(net::calls::Jumped, net::Target::all);
    }
}

void JumpPad::triggerEnded(const Contact& contact) {
    if (PlayerController* fighter = PlayerController::of(contact.other))
        fighter->isOnJumpPad = false;
}

void JumpPad::jumped() {
    aus->playOnce(launch);
    if (Animator* animator = object().find<Animator>())
        animator->setTrigger("Jumped");
}

} // namespace cinder::match
