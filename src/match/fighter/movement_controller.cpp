#include "match/fighter/movement_controller.hpp"

#include "engine/physics/physics.hpp"
#include "match/helper.hpp"
#include "match/marks.hpp"

namespace cinder::match {
namespace {

/// A copy that rises faster than this is taken to be in a jump.
constexpr float fastestClimb = 8;

} // namespace

void MovementController::describe(Kind<MovementController>& kind) {
    kind.field("groundCheckerRadius", &MovementController::groundCheckerRadius)
        .field("groundCheckerOffset", &MovementController::groundCheckerOffset)
        .optional("rg", &MovementController::rg);
}

void MovementController::loaded() {
    if (!rg)
        rg = object().get<Body>();
}

void MovementController::setVelocity(Vec2 velocity) {
    if (enabled())
        rg->setVelocity(velocity);
}

void MovementController::setPosition(Vec2 position) {
    if (enabled())
        object().setPosition(position);
}

bool MovementController::jump() {
    if (!enabled() || !isGrounded || !allowJump)
        return false;
    launch(jumpForce);
    return true;
}

void MovementController::launch(float speed) {
    setVelocity({velocity().x, speed});
    riseLeft = speed / world().get<Physics>().gravity();
    isGrounded = allowJump = false;
}

void MovementController::retire() {
    for (Collider* collider : object().findAllWithin<Collider>())
        collider->switchOff();
    rg->switchOff();
    switchOff();
}

void MovementController::frame(float dt) {
    // A copy is moved by its stream alone. A bot's copy becomes the real one when the master changes.
    if (const float gravityScale = isMine ? 1 : 0; rg->gravityScale() != gravityScale)
        rg->setGravityScale(gravityScale);
    movement = isGrounded ? inputX : moveTowards(inputX != 0 ? inputX : movement, 0.0f, dt);
    riseLeft = velocity().y > 0 ? riseLeft - dt : 0;
    checkGround();
}

void MovementController::checkGround() {
    const Physics& physics = world().get<Physics>();
    // On the way up through a platform the feet brush it, and that is no landing.
    const bool rising = isMine ? riseLeft > 0 : velocity().y > fastestClimb;
    const std::uint64_t ground = physics.layers({groundLayer});
    const Vec2 feet = object().position() + groundCheckerOffset;

    isGrounded = !rising && !physics.overlapCircle(feet, groundCheckerRadius, {ground, false}).empty();
    allowJump = std::ranges::none_of(physics.overlapCircle(feet, groundCheckerRadius),
                                     [](const Collider* collider) { return collider->tag() == jumpPadTag; });
}

void MovementController::physicsStep(float) {
    if (isMine)
        rg->setVelocity({movement * topSpeed(), velocity().y});
}

void MovementController::drawMarks(Marks& marks) const {
    marks.circle(object().position() + groundCheckerOffset, groundCheckerRadius, yellow);
}

} // namespace cinder::match
