/*
 * On each physics step, sets the grip of the feet from the run input and pushes the hero against a
 * steep wall close ahead. `start` must run first, as it stores the friction that is restored when
 * the input returns to zero.
 */
#include "hero/scramble.hpp"

#include "common/inputs.hpp"
#include "engine/input/virtual_inputs.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace cinder::hero {
namespace {

constexpr float ankleHeight = 0.1f;
constexpr float steepestSlope = 0.5f; ///< The upward part of its normal.

} // namespace

void Scramble::describe(Kind<Scramble>& kind) {
    kind.field("reach", &Scramble::reach).field("speed", &Scramble::speed);
}

void Scramble::start() {
    feet = object().get<CircleCollider>();
    grip = feet->friction();
}

void Scramble::physicsStep(float) {
    // Only the direction counts: an axis of 0.3 gives 1, and so the full `speed`.
    const float way = glm::sign(world().get<VirtualInputs>().axis(inputs::run));
    feet->setFriction(way == 0 ? grip : 0);
    Body& body = object().get<Body>();
    if (way == 0 || std::abs(body.velocity().x) >= speed)
        return;

    const Physics& physics = world().get<Physics>();
    const auto wall = physics.castRay(object().position() + Vec2{0, ankleHeight}, {way, 0}, reach,
                                      {.layers = physics.layers({"Ground"}), .triggers = false});
    // The normal's upward part is 0 on an upright wall and about 0.71 on a 45-degree slope, so
    // with a limit of 0.5 only surfaces steeper than 60 degrees are pushed against.
    if (wall && wall->distance > 0 && std::abs(wall->normal.y) < steepestSlope)
        body.setVelocity({way * speed, body.velocity().y});
}

} // namespace cinder::hero
