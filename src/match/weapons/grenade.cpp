/*
 * Runs a grenade from its throw to its burst, on the thrower's client and on the copies. At the
 * start it reads the impulse and the thrower's id from its view, and hides itself if no fighter
 * can have thrown it. The view's owner alone times the burst and calls it on all clients. Each
 * then shows it and records the blow, but only the owner deals the damage and removes the grenade.
 * BodySync streams position and velocity to the copies.
 */
#include "match/weapons/grenade.hpp"

#include "engine/physics/contact.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"
#include "match/marks.hpp"
#include "match/rules/game_manager.hpp"
#include "match/weapons/blast.hpp"

namespace cinder::match {

void GrenadeController::describe(Kind<GrenadeController>& kind) {
    kind.required("damage", &GrenadeController::damage)
        .required("radius", &GrenadeController::radius)
        .required("delay", &GrenadeController::delay)
        .field("impactSound", &GrenadeController::impactSound)
        .field("aus", &GrenadeController::aus)
        .field("explosionEffect", &GrenadeController::explosionEffect)
        .field("graphic", &GrenadeController::graphic)
        .field("rg", &GrenadeController::rg);
}

void GrenadeController::wake() {
    receive(net::calls::CollisionSound, &GrenadeController::collisionSound);
    receive(net::calls::Explode, &GrenadeController::explode);
}

void GrenadeController::start() {
    const auto data = view().data<Vec2, int>();
    // Data that is absent or of other types gives no owner, so past the next check the data is
    // known to be there.
    owner = data ? GameManager::of(*this).getPlayerInstance(std::get<int>(*data)) : nullptr;
    if (!owner) {
        logDropped(*this, "a grenade without a thrower, from player", view().runner());
        return object().hide();
    }
    // Only from the hand of a fighter that was seen to throw one.
    PlayerController* thrower = GameManager::of(*this).getPlayerControllerOfPlayer(owner);
    // takeThrow is asked last, so that a grenade which fails another check does not use it.
    if (!thrower || thrower->isDead || thrower->view().runner() != view().owner() || !thrower->takeThrow()) {
        GameManager::of(*this).dropped(*this, "a grenade that was not thrown, by participant", owner->playerID);
        // Without an owner, an Explode that still arrives is ignored.
        owner = nullptr;
        return object().hide();
    }
    // Copies set off the same way, and their stream only corrects them.
    rg->addImpulse(std::get<Vec2>(*data));
    if (view().isMine())
        schedule(delay, "ExplodeCallFromOwner", [this] { view().send(net::calls::Explode, net::Target::all); });
}

void GrenadeController::collisionBegan(const Contact& contact) {
    const PlayerController* fighter = PlayerController::of(contact.other);
    // Only the owner's contacts send the sound; if each copy did so, one bounce would be heard
    // many times.
    if (view().isMine() && !(fighter && fighter->isPlayerOurs()))
        view().send(net::calls::CollisionSound, net::Target::all);
}

void GrenadeController::explode() {
    // A hidden graphic means that it has burst already, so a second call does nothing.
    if (!owner || !graphic->shown())
        return;
    world().copyAt(explosionEffect, object().position());
    graphic->hide();
    object().get<Collider>().switchOff();
    const Vec2 at = object().position();
    // Recorded before dealDamage, so that a hit from this burst finds its blow here. Both ends are
    // the same point, which makes the reach a circle.
    GameManager::of(*this).witness.sawBlow({.by = owner, .damage = damage, .from = at, .to = at, .reach = radius},
                                           world().clock.time);
    // If each client dealt the damage, a victim would be hurt once for every client in the room.
    if (view().isMine()) {
        dealDamage({object().position(), radius, damage, owner}, *this);
        view().removeEverywhere();
    }
}

void GrenadeController::drawMarks(Marks& marks) const {
    marks.circle(object().position(), radius, translucentRed);
}

void BodySync::onSerializeView(net::Stream& stream) {
    Body& body = object().get<Body>();
    if (stream.isWriting())
        return stream.write(object().position(), body.velocity());
    // Reads in the order in which it was written. If the read fails, the body keeps its own
    // course.
    if (Vec2 position, velocity; stream.read(position, velocity)) {
        object().setPosition(position);
        body.setVelocity(velocity);
    }
}

} // namespace cinder::match
