#pragma once

#include "engine/physics/body.hpp"

namespace cinder::match {

/// Moves a fighter's body where the fighter is run, and feels for the ground on every copy. Its object is at the feet.
class MovementController : public Component {
public:
    static void describe(Kind<MovementController>& kind);

    /// Units a second at full input.
    float topSpeed() const { return moveSpeed / 10; }
    Vec2 velocity() const { return rg->velocity(); }
    /// These two do nothing once it has been retired.
    void setVelocity(Vec2 velocity);
    void setPosition(Vec2 position);

    /// From -1 to 1; it holds until the next.
    void inputMovement(float x) { inputX = x; }
    /// Returns false unless it stands on something that can be jumped from.
    bool jump();
    /// Sends it upwards at that speed.
    void launch(float speed);
    /// Takes the body out of the physics for good.
    void retire();

    void loaded() override;
    void frame(float dt) override;
    void physicsStep(float dt) override;
    void drawMarks(Marks& marks) const override;

    float moveSpeed = 0, jumpForce = 0;
    bool isMine = false;
    bool isGrounded = false;

private:
    void checkGround();

    float groundCheckerRadius = 0.3f;
    Vec2 groundCheckerOffset{0};
    Ref<Body> rg;

    float inputX = 0;
    float movement = 0; ///< The input that the body follows. In the air it dies away slowly.
    float riseLeft = 0; ///< Seconds until the top of a jump.
    bool allowJump = false;
};

} // namespace cinder::match
