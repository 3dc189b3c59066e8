/*
 * Copies shots, shells and effects into the world of the object they come from. `copyAtPoint`
 * makes the copy, and `launch` and `eject` then set its body moving, the one by velocity and the
 * other by force and torque. `salvo` leaves the launching to its caller's function and only keeps
 * the time.
 */
#include "hero/weapons/launch.hpp"

#include "engine/physics/body.hpp"

namespace cinder::hero {
namespace {

Ejection roll(const Object& port, float fromForce, float toForce) {
    Random& random = port.world().random;
    return {port.pose().up() * random.between(fromForce, toForce), random.between(500, 1000)};
}

} // namespace

Object& copyAtPoint(const Template& original, const Object& point) {
    return point.world().copyAt(original, point.position(), point.rotation());
}

Object& launch(const Template& shot, const Object& muzzle, Vec2 velocity) {
    Object& copy = copyAtPoint(shot, muzzle);
    copy.get<Body>().setVelocity(velocity);
    return copy;
}

Vec2 muzzleVelocity(const Object& muzzle, float speed, const Object& bearer) {
    // For a bearer mirrored by a scale of -1, a speed of 90 becomes -90 along the muzzle's right.
    return muzzle.pose().right * speed * bearer.scale().x;
}

void showEffect(const Template& effect, const Object& at) {
    if (effect)
        at.world().copyAt(effect, at.position());
}

Ejection Ejection::upwards(const Object& port) {
    return roll(port, 200, 300);
}

Ejection Ejection::eitherWay(const Object& port) {
    // The range crosses zero: a draw of 150 pushes along the port's up, one of -300 against it.
    return roll(port, 200, -400);
}

void Ejection::eject(const Template& shell, const Object& from) const {
    Body& body = copyAtPoint(shell, from).get<Body>();
    body.addForce(force);
    body.addTorque(torque);
}

// The routine holds spans, not copies, so the storage behind `points` must also last until the
// final shot. A wait of 0 does not suspend, so such a shot goes off together with the one before.
Routine salvo(std::span<const SalvoShot> shots, std::span<const Ref<Object>> points,
              std::function<void(const Object& point)> fire) {
    for (const SalvoShot& shot : shots) {
        if (shot.wait > 0)
            co_await seconds(shot.wait);
        fire(*points[static_cast<std::size_t>(shot.point - 1)]);
    }
}

void markPoint(Marks& marks, const Ref<Object>& point) {
    if (point)
        marks.circle(point->position(), 0.3f, {1, 0.92f, 0.016f});
}

} // namespace cinder::hero
