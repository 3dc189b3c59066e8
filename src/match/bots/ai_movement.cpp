// How a bot gets to where its brain wants it.

#include "match/bots/ai_controller.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/rules/game_manager.hpp"
#include "match/rules/game_map.hpp"

namespace cinder::match {
namespace {

constexpr double longestWander = 10; ///< Seconds towards one point.
constexpr float lookAhead = 9;
constexpr float stuckWithin = 2, stuckAfter = 2.5f;
/// In the air, no input at all would let the fighter drift on.
constexpr float brake = 1e-3f;

} // namespace

/// Goes on an errand if it has one and has not given up on it for now, and otherwise wanders.
void AIController::head(std::optional<Vec2> errand, float dt) {
    move(errand && wanderDelay <= 0 ? *errand : wanderPoint(), dt);
    const float side = std::abs(xMovement) > 0.5f ? std::copysign(1.0f, xMovement) : player->facing();
    targetAimPos = player->weaponHandler->position() + Vec2{side * lookAhead, 0};
    // Its eyes keep their height, or it would stare at the floor through every jump.
    aimPos.y += player->movementController->velocity().y * dt;
}

/// It keeps to one point until it gets there, or it would only dither about the middle of the arena.
Vec2 AIController::wanderPoint() {
    if (!wanderPos || world().clock.time > wanderUntil) {
        const float across = world().random.between(0, 1);
        wanderPos = GameManager::of(*this).map().area().at({across, world().random.between(0, 1)});
        wanderUntil = world().clock.time + longestWander;
    }
    return *wanderPos;
}

void AIController::move(Vec2 destination, float dt) {
    const bool grounded = player->movementController->isGrounded;
    lastDestination = destination;
    watchForBeingStuck(dt);
    if (doIdle && player->curWeapon && grounded && !navigator->committed()) {
        xMovement = 0;
        return;
    }

    using Progress = Navigator::Progress;
    const Progress progress = byFeelFor > 0 ? Progress::lost : navigator->go(destination, dt);
    if (progress == Progress::lost) {
        if (!walker->walk(destination))
            giveUp();
        xMovement = walker->side;
    } else {
        xMovement = navigator->input;
        walker->side = 0;
    }
    if (progress == Progress::arrived)
        giveUp();
    if (xMovement == 0 && !grounded)
        xMovement = brake;
}

/// A leap that is under way is seen through, shooting or not.
void AIController::standAndFight(float dt) {
    stuckFor = 0;
    if (player->movementController->isGrounded && !navigator->committed())
        xMovement = 0;
    else
        move(lastDestination, dt);
}

/// It can get no nearer: a wander point is done with, and anything else is left alone for a while.
void AIController::giveUp() {
    if (wanderPos == lastDestination)
        wanderPos.reset();
    else
        wanderDelay = world().random.between(1, 2);
}

void AIController::watchForBeingStuck(float dt) {
    byFeelFor -= dt;
    stuckFor += dt;
    if (glm::distance(player->position(), stuckAt) > stuckWithin) {
        stuckAt = player->position();
        stuckFor = 0;
    } else if (stuckFor > stuckAfter) {
        stuckFor = 0;
        byFeelFor = 0.5f;
        wanderPos.reset();
        wanderDelay = world().random.between(1, 2);
    }
}

} // namespace cinder::match
