/*
 * Steers a fighter frame by frame from ray probes. On the ground, `walk` clears what it remembered
 * of the last jump, then jumps, turns round or heads for the destination. In the air it goes
 * through three stages: leaving the take-off point, seeking a floor to land on, and settling
 * there. `side` carries the chosen direction from frame to frame, and the probes for gaps and
 * walls look that way.
 */
#include "match/bots/walker.hpp"

#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"

namespace cinder::match {
namespace {

constexpr float probeSpacing = 0.05f;
constexpr float ankle = 0.1f; ///< Rays start this far above the soles, to be clear of the floor.
constexpr Vec2 up{0, 1}, down{0, -1};

} // namespace

// The height is measured once, here, so the fighter needs its collider by now. `feelers` is held
// by reference and must outlive the walker.
Walker::Walker(const Feelers& feelers, PlayerController& fighter)
    : feelers(feelers), fighter(fighter), height(fighter.object().get<Collider>().bounds().size().y) {}

bool Walker::walk(Vec2 destination) {
    if (fighter.movementController->isGrounded)
        return walkOnGround(destination);
    steerInAir(destination);
    return true;
}

bool Walker::walkOnGround(Vec2 destination) {
    leftPlatform = readyToLand = false;
    platformHeight.reset();
    landing.reset();

    const Vec2 way = destination - fighter.position();
    if (!groundAt(feelers.sideGroundCheckerOffset * side)) {
        if (canJumpGap()) {
            fighter.jump();
        } else if (canJumpUp()) {
            side = towards(destination.x);
            fighter.jump();
        } else {
            side = -side;
        }
    } else if (std::abs(way.x) <= 1 && std::abs(way.y) > height) {
        return false;
    } else if (wallAhead()) {
        if (canJumpUp())
            fighter.jump();
        else
            side = -side;
    } else if (way.y > 0 && canJumpUp()) {
        fighter.jump();
    } else {
        side = towards(destination.x);
    }
    return true;
}

void Walker::steerInAir(Vec2 destination) {
    const Vec2 position = fighter.position();
    if (!leftPlatform) {
        // True once the fighter no longer rises, has no ground at its back and is at or above the
        // platform it aims for. Without a platform the height is compared with itself and passes.
        leftPlatform = fighter.movementController->velocity().y <= 0 &&
                       !groundAt(-feelers.sideGroundCheckerOffset * side) &&
                       position.y >= platformHeight.value_or(position.y);
    } else if (readyToLand) {
        if (std::abs(destination.x - position.x) <= 0.1f || isFloor(feel({}, down, Physics::unbounded)))
            side = 0;
        else if (landing)
            side = towards(landing->x);
    } else {
        // Looks diagonally down, to the right if `side` is 0. If that finds no floor, the fighter
        // drifts away from the destination, and the next frame's ray looks that way.
        const std::optional<Hit> hit = feel({}, {side == 0 ? 1 : side, -1}, Physics::unbounded);
        if (hit)
            landing = hit->point;
        readyToLand = isFloor(hit);
        side = readyToLand ? towards(destination.x) : -towards(destination.x);
    }
}

float Walker::towards(float x) const {
    return x > fighter.position().x ? 1 : -1;
}

std::optional<Hit> Walker::feel(Vec2 offset, Vec2 direction, float length) const {
    for (const Hit& hit : cast(offset, direction, length))
        if (hit.hasTag(feelers.worldTag) || (hit.hasTag("") && feelers.worldTag == "Untagged"))
            return hit;
    return {};
}

std::vector<Hit> Walker::cast(Vec2 offset, Vec2 direction, float length) const {
    const Physics& physics = fighter.world().get<Physics>();
    return physics.castRayAll(fighter.position() + up * ankle + offset, direction, length,
                              {physics.layers({groundLayer}), false});
}

bool Walker::isFloor(const std::optional<Hit>& hit) const {
    // At 40 degrees the limit is about 0.77: a slope of 30 (0.87) is floor, one of 45 (0.71) is
    // not.
    return hit && hit->normal.y >= std::cos(toRadians(feelers.maxFloorAngle));
}

bool Walker::groundAt(float reach) const {
    return feel({reach, 0}, down, feelers.maxJumpHeight).has_value();
}

bool Walker::canJumpGap() const {
    for (float beyond = 0; beyond < feelers.maxJumpDistance; beyond += probeSpacing)
        if (groundAt((feelers.sideGroundCheckerOffset + beyond) * side))
            return true;
    return false;
}

bool Walker::wallAhead() const {
    // Hits of any tag count here, while `canJumpUp` feels for trusted ground, so an untrusted
    // obstacle alone makes the fighter turn round.
    for (float y = 0; y < height; y += probeSpacing)
        if (!cast({0, y}, {side, 0}, feelers.wallCheckerDistance).empty())
            return true;
    return false;
}

/// Whether there is a wall ahead whose top is within a jump, with room to stand on it.
bool Walker::canJumpUp() {
    std::optional<float> wallX, clearHeight;
    // Each later clear probe overwrites `clearHeight`, which ends as the highest one above the
    // wall. With a wall 1 unit tall and a jump of 2 it ends near 2, and the ray down from there
    // finds the top at 1.
    for (float y = 0; y <= feelers.maxJumpHeight; y += probeSpacing) {
        const std::optional<Hit> wall = feel({0, y}, {side, 0}, feelers.wallCheckerDistance);
        if (wall && !wallX)
            wallX = wall->point.x;
        else if (!wall && wallX)
            clearHeight = y;
    }
    if (!clearHeight)
        return false;
    const std::optional<Hit> top =
        feel({*wallX - fighter.position().x + ankle * side, *clearHeight}, down, Physics::unbounded);
    if (!top)
        return false;
    platformHeight = top->point.y;
    // A top at 1 under a ceiling at 2.5 leaves 1.5, too little for a body of 1.8.
    const std::optional<Hit> ceiling = feel({}, up, feelers.maxJumpHeight + height);
    return !ceiling || ceiling->collider->isOneWay() || ceiling->point.y - top->point.y >= height;
}

} // namespace cinder::match
