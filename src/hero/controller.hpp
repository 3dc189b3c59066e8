#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/sound.hpp"
#include "hero/weapons/cooldown.hpp"

namespace cinder {
class Body;
class Sprite;
class Text;
} // namespace cinder

namespace cinder::hero {

/// What the controllers of both rigs do: run, jump, turn and throw grenades. Each rig's frame calls the steps in an
/// order of its own. The hero's facing is the sign of its object's horizontal scale.
class HeroController : public Component {
public:
    static void describe(Kind<HeroController>& kind);

    bool facingRight() const { return facingRight_; }
    bool onGround() const { return grounded; }
    /// Faces the way that the player aims.
    void faceAim(bool right);

    void wake() override;
    /// Probes the ground. In the air there is no steering, and the grenades' cooldown stands still.
    void physicsStep(float dt) override;
    void drawMarks(Marks& marks) const override;

protected:
    Animator& animator() const { return *anim; }

    /// Ends the last frame's throw.
    void beginFrame();
    void readJump();
    void readThrow();
    void addGrenades(int count);

private:
    static constexpr std::array<std::string_view, 13> weaponArmFields{
        "armpistol", "armAK47", "arm2AK47", "armM16",          "armSniper", "armShotgan", "armShotgan2",
        "armUzitwo", "armM15",  "armMP5",   "move_L_shoulder", "armScar",   "armMini",
    };

    /// Ground under the probe's circle, or a face to stand on straight below either edge of the feet.
    bool probeGround() const;
    void move(float input);
    void throwGrenade();
    void showGrenadeInHand(bool any);

    Ref<Animator> anim;
    Ref<Body> body;
    Ref<Object> groundCheck;
    std::uint64_t groundLayer = 0;
    float groundRadius = 0.85f;
    float footEdge = 0;                     ///< Half the width of the feet, for the probe's casts; none if 0.
    static constexpr float edgeLift = 0.3f; ///< How far above the feet those casts start.
    float moveForce = 365;
    float maxSpeed = 5;
    float jumpForce = 1000;
    bool facingRight_ = true;
    bool grounded = false;
    bool jump = false; ///< Asked for, and waiting for a physics step on the ground.

    Template grenade;
    Sound throwSound;
    float throwSpeed = 20;
    Ref<Object> throwPoint, throwingArm, emptyHand, grenadeIcon;
    Ref<Sprite> grenadeInHand;
    Ref<Text> grenadeLabel;
    std::array<Ref<Object>, weaponArmFields.size()> weaponArms; ///< Hidden by a throw.
    Cooldown cooldown;
    int grenades = 0;
};

} // namespace cinder::hero
