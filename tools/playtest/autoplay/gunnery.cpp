/*
 * Each call to `choose` ranks the things in sight and keeps the lowest rank that also has an open
 * line from the muzzle with no near explosive beside it. The winner is led by its velocity, and
 * the direction is then turned by the wobble. Both the wobble and the collider of the last target
 * carry over, so the result of a call depends on the calls before it.
 */
#include "playtest/autoplay/gunnery.hpp"

#include <algorithm>

namespace cinder::autoplay {
namespace {

using Sort = Thing::Sort;

constexpr float shotSpeed = 90, armLag = 0.15f;
constexpr float shieldedRank = 40; ///< For a foe whom shots do not seem to hurt.
constexpr float blastRadius = 6.5f;
constexpr float wobbleStep = 1.6f, wobbleKept = 0.85f; // About 2 degrees off, on average.
constexpr float loyalty = 5;                           ///< Units by which the present target seems nearer.

} // namespace

std::optional<Gunnery::Aim> Gunnery::choose(const Muzzle& muzzle, bool heldUp) {
    // Keeps 85% of the old error and adds up to 1.6 degrees either way, so the aim drifts rather
    // than jumps and stays within 1.6 / 0.15, or about 10.7 degrees.
    wobble = wobble * wobbleKept + random.between(-wobbleStep, wobbleStep);
    std::optional<Aim> aim;
    float best = Physics::unbounded;
    for (Thing* thing : sight.things()) {
        if (!sight.inView(*thing) || (thing->shotInVain && sight.shunned(*thing)) ||
            distanceTo(thing->box, muzzle.position) > muzzle.range)
            continue;
        const std::optional<float> order = rank(*thing, muzzle.position, heldUp);
        if (!order || *order >= best)
            continue;
        const std::optional<Vec2> point = opening(muzzle, thing->box);
        if (!point || setsOffExplosive(muzzle.position, *point))
            continue;
        // At 45 units this is 45 / 90 + 0.15 = 0.65 seconds, so a target that moves at 10 units a
        // second is led by 6.5.
        const float lead = glm::distance(*point, muzzle.position) / shotSpeed + armLag;
        const Vec2 towards = *point - muzzle.position;
        const Vec2 ahead = towards + thing->velocity * lead;
        best = *order;
        // A fast target may be past the muzzle by then, which would turn the aim backwards; it is
        // then aimed at where it is now.
        aim = {thing, turned(glm::dot(ahead, towards) > 0 ? ahead : towards, direction(wobble))};
    }
    last = aim ? aim->target->collider : Ref<Collider>{};
    return aim;
}

std::optional<float> Gunnery::rank(const Thing& thing, Vec2 from, bool heldUp) const {
    const float gap = distanceTo(thing.box, from);
    const float order = gap - (thing.collider == last ? loyalty : 0);
    switch (thing.sort) {
    // A foe 20 units off with 300 health left and some reach gets 20 + 2 - 6 = 16. Health stops
    // counting at 1800, where its share reaches 12.
    case Sort::foe:
        // The weak go first, since they stop shooting sooner.
        return order + (thing.effort > 1.2f ? shieldedRank : 0) + std::min(thing.healthLeft / 150, 12.0f) -
               (thing.reach > 0 ? 6 : 0);
    case Sort::shot:
        if (thing.fragile && gap < 18 && glm::dot(thing.velocity, from - thing.centre()) > 0)
            return order - 10;
        return {};
    case Sort::explosive:
        // An explosive that is too close, or has no foe beside it, ranks as a breakable and so
        // matters only to a player that is held up.
        if (gap > blastRadius && foeNear(thing))
            return order - 8;
        [[fallthrough]];
    case Sort::breakable: return heldUp ? std::optional{order + 60} : std::nullopt;
    case Sort::valve: return order + 30;
    default: return {};
    }
}

std::optional<Vec2> Gunnery::opening(const Muzzle& muzzle, const Box& target) const {
    for (const float height : {0.55f, 0.85f}) {
        const Vec2 point = target.at({0.5f, height});
        const float angle = angleOf(point - muzzle.position);
        // The target may itself be part of the terrain.
        const Vec2 face = moveTowards(point, muzzle.position, std::min(target.size().x, target.size().y) / 2 + 0.5f);
        if (angle >= muzzle.lowest && angle <= muzzle.highest && terrain.clear(muzzle.position, face))
            return point;
    }
    return {};
}

bool Gunnery::nearExplosive(Vec2 place) const {
    return std::ranges::any_of(sight.things(), [&](const Thing* thing) {
        return thing->sort == Sort::explosive && glm::distance(thing->centre(), place) < blastRadius + 0.5f;
    });
}

bool Gunnery::foeNear(const Thing& explosive) const {
    return std::ranges::any_of(sight.things(), [&](const Thing* foe) {
        return foe->sort == Sort::foe && distanceTo(foe->box, explosive.centre()) < 3.5f;
    });
}

// Looks at the point of the line that is as far from the muzzle as the explosive is. Explosives
// centred beyond the blast radius are left out, since they do not reach the shooter.
bool Gunnery::setsOffExplosive(Vec2 from, Vec2 to) const {
    return std::ranges::any_of(sight.things(), [&](const Thing* thing) {
        const float gap = glm::distance(thing->centre(), from);
        return thing->sort == Sort::explosive && gap < blastRadius &&
               distanceTo(thing->box, moveTowards(from, to, gap)) < 1;
    });
}

} // namespace cinder::autoplay
