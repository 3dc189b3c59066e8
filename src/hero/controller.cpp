#include "hero/controller.hpp"

#include "common/inputs.hpp"
#include "common/saved_keys.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/physics.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/text.hpp"
#include "hero/controls.hpp"
#include "hero/weapons/launch.hpp"

namespace cinder::hero {
namespace {

constexpr float aimingScale = 1.02f;
constexpr float throwCooldown = 0.6f;
constexpr float throwLift = 20;

} // namespace

void HeroController::describe(Kind<HeroController>& kind) {
    kind.field("facingRight", &HeroController::facingRight_)
        .field("moveForce", &HeroController::moveForce)
        .field("maxSpeed", &HeroController::maxSpeed)
        .field("jumpForce", &HeroController::jumpForce)
        .field("groundCheck", &HeroController::groundCheck)
        .field("groundRadius", &HeroController::groundRadius)
        .field("footEdge", &HeroController::footEdge)
        .field("Shooter", &HeroController::throwPoint)
        .field("Bullet", &HeroController::grenade)
        .field("speed", &HeroController::throwSpeed)
        .field("Gran", &HeroController::grenadeLabel)
        .field("Gran1", &HeroController::throwSound)
        .field("GRANATA", &HeroController::throwingArm)
        .field("ruka1", &HeroController::grenadeInHand)
        .field("ruka2", &HeroController::emptyHand)
        .field("grsprite", &HeroController::grenadeIcon)
        .handler("Shoot", &HeroController::throwGrenade);
    for (std::size_t i = 0; i < weaponArmFields.size(); ++i)
        kind.optional(
            weaponArmFields[i], [i](HeroController & self) -> auto& { return self.weaponArms[i]; });
}

void HeroController::wake() {
    grenades = world().get<Prefs>().get(saved::grenades);
    groundLayer = world().get<Physics>().layers({"Ground"});
    body = object().get<Body>();
    anim = object().get<Animator>();
    anim->setBool("ground", false);
}

void HeroController::faceAim(bool right) {
    facingRight_ = right;
    object().setScale({right ? aimingScale : -aimingScale, aimingScale});
}

void HeroController::beginFrame() {
    anim->setBool("Gran", false);
    // The aim has the last word on the facing, so the hero can run the other way.
    anim->setBool("Backwards", controls(*this).axis(inputs::run) * object().scale().x < 0);
}

bool HeroController::probeGround() const {
    const Physics& physics = world().get<Physics>();
    if (!physics.overlapCircle(groundCheck->position(), groundRadius, {.layers = groundLayer}).empty())
        return true;
    if (footEdge <= 0)
        return false;
    // The circle is narrower than the body, so it misses the top of whatever the body is pressed against. Below each
    // edge of the body, only a face that can be stood on counts: a cast that starts inside a wall finds no face.
    const Vec2 feet = object().position();
    const float reach = feet.y - (groundCheck->position().y - groundRadius);
    const QueryFilter filter{.layers = groundLayer, .triggers = false};
    for (const float side : {-footEdge, footEdge}) {
        const auto hit = physics.castRay(feet + Vec2{side, edgeLift}, {0, -1}, edgeLift + reach, filter);
        if (hit && hit->distance > 0 && hit->normal.y > 0.5f)
            return true;
    }
    return false;
}

void HeroController::readJump() {
    if (grounded && controls(*this).pressed(inputs::jump))
        jump = true;
}

void HeroController::physicsStep(float dt) {
    // Probed here, where the body is at each step. Probed once a frame, where the hero is drawn, the steps of a frame
    // shared one answer, and what a jump did hung on when in the frame it was pressed.
    grounded = probeGround();
    anim->setBool("ground", grounded);
    const float input = controls(*this).axis(inputs::run);
    anim->setFloat("Speed", std::abs(input));
    anim->setFloat("vSpeed", body->velocity().y);
    if (!grounded)
        return;
    move(input);

    grenadeLabel->setNumber(grenades);
    cooldown.run(dt, throwCooldown);
    if (grenades == 0) {
        showGrenadeInHand(false);
        cooldown.ready = true;
        anim->setBool("Gran", false);
    }
}

void HeroController::move(float input) {
    const Vec2 velocity = body->velocity();
    if (input * velocity.x < maxSpeed)
        body->addForce({input * moveForce, 0});
    if (std::abs(velocity.x) > maxSpeed)
        body->setVelocity({std::copysign(maxSpeed, velocity.x), velocity.y});
    if (facingRight_ ? input < 0 : input > 0) {
        facingRight_ = !facingRight_;
        object().setScale(object().scale() * Vec2{-1, 1});
    }
    if (std::exchange(jump, false)) {
        anim->setTrigger("Jump");
        body->addForce({0, jumpForce});
    }
}

void HeroController::readThrow() {
    if (!cooldown.ready || grenades < 1 || !controls(*this).held(inputs::grenade))
        return;
    throwGrenade();
    throwingArm->show();
    for (const Ref<Object>& arm : weaponArms)
        if (arm)
            arm->hide();
}

void HeroController::throwGrenade() {
    anim->setBool("Gran", true);
    object().get<SoundSource>().playOnce(throwSound);
    launch(grenade, *throwPoint, {facingRight_ ? throwSpeed : -throwSpeed, throwLift});
    cooldown.ready = false;
    --grenades;
}

void HeroController::addGrenades(int count) {
    grenades += count;
    showGrenadeInHand(true);
}

void HeroController::showGrenadeInHand(bool any) {
    grenadeIcon->setActive(any);
    grenadeInHand->setEnabled(any);
    emptyHand->setActive(!any);
}

void HeroController::drawMarks(Marks& marks) const {
    markPoint(marks, throwPoint);
}

} // namespace cinder::hero
