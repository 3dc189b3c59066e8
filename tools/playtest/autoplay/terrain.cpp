/*
 * Keeps a picture of the ground as columns of ledges, limited to what the camera has shown or a
 * body has stood on, and answers questions about floors, walls and lines of fire from it. `survey`
 * drives the work: it marks what is in view, gathers the colliders around a centre, tells lifts
 * from landmarks, and has `sound` cast its rays only if enough has changed. `sound` fills the
 * ledges column by column, with the paths of the lifts last in each. The questions read those
 * ledges and not the physics, so their answers are as old as the last sounding.
 */
#include "playtest/autoplay/terrain.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace cinder::autoplay {
namespace {

constexpr float halfHeight = 120;
constexpr float strayBeforeResurvey = 24;
constexpr float cellSize = 2;
constexpr int cellsBeforeResurvey = 40; ///< Some six units of new ground at the edge of the screen.
constexpr float liftLookAhead = 1.5f;   ///< Seconds for which a moving lift is expected to go on as it goes.
constexpr float stillness = 0.05f;      ///< Units a second.

// The cast to unsigned keeps a negative y out of the upper half, where x is: -1 becomes 0xffffffff
// in the lower half alone.
std::int64_t cellKey(int x, int y) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
}

int cellOf(float at) {
    return static_cast<int>(std::floor(at / cellSize));
}

} // namespace

Vec2 Lift::shiftIn(float seconds) const {
    if (!running)
        return Vec2{0};
    // Going from 0 to 10 at a speed of 4, it is 8 along after 2 seconds. After 3 it has covered
    // 12: one that shuttles is back at 8, while one not known to turn stays at 10. Only one turn
    // is reckoned with.
    const float travel = course.speed * seconds, toNext = glm::distance(place, course.next);
    const bool outward = glm::distance(course.next, course.to) < 0.1f;
    if (travel <= toNext || (outward && !shuttles))
        return moveTowards(place, course.next, travel) - place;
    return moveTowards(course.next, outward ? course.from : course.to, travel - toNext) - place;
}

Terrain::Terrain(World& played) : world(played), physics(played.get<Physics>()) {}

int Terrain::markSeen() {
    const Camera* camera = Camera::main(world);
    if (!camera)
        return 0;
    const Box view = camera->visible();
    // `lastView` moves on only once a corner has shifted by half a unit, so that a slow drift adds
    // up instead of being missed.
    if (glm::distance(view.min, lastView.min) < cellSize / 4 && glm::distance(view.max, lastView.max) < cellSize / 4)
        return 0;
    lastView = view;
    int added = 0;
    for (int x = cellOf(view.min.x); x <= cellOf(view.max.x); ++x) {
        seenColumns.insert(x);
        for (int y = cellOf(view.min.y); y <= cellOf(view.max.y); ++y)
            added += seenCells.insert(cellKey(x, y)).second ? 1 : 0;
    }
    return added;
}

void Terrain::standsThere(const Box& body) {
    for (int x = cellOf(body.min.x); x <= cellOf(body.max.x); ++x)
        for (int y = cellOf(body.min.y - cellSize / 2); y <= cellOf(body.min.y + cellSize / 2); ++y)
            unsounded += seenCells.insert(cellKey(x, y)).second ? 1 : 0;
}

bool Terrain::seen(float x, float y) const {
    return seenCells.contains(cellKey(cellOf(x), cellOf(y)));
}

const Terrain::Watched* Terrain::watch(const levels::Mover& mover, bool inView) {
    const auto known = std::ranges::find_if(watched, [&](const Watched& each) { return each.mover.get() == &mover; });
    const Vec2 place = mover.object().position();
    const double now = world.clock.time;
    if (known == watched.end()) {
        if (!inView)
            return nullptr;
        return &watched.emplace_back(Watched{const_cast<levels::Mover*>(&mover), place, place, place, Vec2{0}, now});
    }
    Watched& lift = *known;
    if (!inView || now <= lift.lastAt)
        return &lift;
    const Vec2 velocity = (place - lift.last) / static_cast<float>(now - lift.lastAt);
    if (glm::length(velocity) > stillness) {
        lift.turned = lift.turned || glm::dot(velocity, lift.velocity) < 0;
        lift.moved = true;
    }
    lift.velocity = velocity;
    // With ends at 0 and 6, a place at 8 becomes the new `furthest`; one at -1 is then further
    // from 8 than 0 is, and becomes the new `first`.
    if (glm::distance(place, lift.first) > glm::distance(lift.furthest, lift.first))
        lift.furthest = place;
    else if (glm::distance(place, lift.furthest) > glm::distance(lift.first, lift.furthest))
        lift.first = place;
    lift.last = place;
    lift.lastAt = now;
    return &lift;
}

Lift Terrain::liftOf(const Collider& deck, const Watched& seen) const {
    const float speed = glm::length(seen.velocity);
    const bool running = speed > stillness;
    Lift lift{boxOf(deck), seen.last, {seen.first, seen.furthest, seen.last, speed}, running, seen.turned, false};
    if (!running) {
        // It is waiting if it never moved or stopped short of its furthest place. `giveUp` puts
        // both ends where it stands, so that it no longer counts as waiting.
        lift.waiting = !seen.moved || glm::distance(seen.last, seen.furthest) > 0.1f;
        return lift;
    }
    // It is heading for one end of the way that it has been seen to go, or past it.
    const Vec2 ahead = seen.last + seen.velocity * liftLookAhead;
    const bool outward = glm::dot(seen.velocity, seen.furthest - seen.first) >= 0;
    Vec2 end = outward ? seen.furthest : seen.first;
    // At 7 with a speed of 2 it is expected at 10. If 7 is as far as it has been seen, the end is
    // moved out to 10, but an end at 12 stays.
    if (glm::dot(end - ahead, seen.velocity) < 0)
        end = ahead;
    lift.course = {outward ? seen.first : seen.furthest, end, end, speed};
    return lift;
}

void Terrain::giveUp(const Lift& lift) {
    for (Watched& each : watched)
        if (each.last == lift.place) {
            each.moved = true;
            each.first = each.furthest = each.last;
        }
}

bool Terrain::survey(Vec2 around) {
    unsounded += markSeen();
    const Box view = lastView;
    const bool strayed = glm::distance(around, centre) > strayBeforeResurvey;
    if (strayed) {
        centre = glm::round(around);
        left = centre.x - columnCount * columnWidth / 2;
    }
    const Vec2 half{centre.x - left, halfHeight};
    const std::size_t liftsBefore = lifts_.size();
    std::vector<Landmark> found;
    lifts_.clear();
    float liftReach = 0;
    for (const Collider* collider : physics.overlapBox(
             {centre - half, centre + half}, {.layers = physics.layers({"Ground", "Barrier"}), .triggers = false})) {
        const auto* mover = collider->object().findAbove<levels::Mover>();
        if (mover && collider->object().layer() == "Ground") {
            if (const Watched* seen = watch(*mover, view.overlaps(boxOf(*collider)))) {
                lifts_.push_back(liftOf(*collider, *seen));
                liftReach += glm::distance(seen->first, seen->furthest);
            }
        } else if (!mover || !mover->live()) { // A lift's rails would have it look again at every moment.
            found.push_back({collider, collider->object().position()});
        }
    }
    // The query may list the same colliders in another order from one look to the next.
    const bool moved = !std::ranges::is_permutation(found, landmarks);
    if (moved && !strayed)
        movedAt_ = world.clock.time;
    const bool liftsLearnt = lifts_.size() != liftsBefore || std::abs(liftReach - liftReachSounded) > 2;
    // New cells add up from one survey to the next: 25 now and 15 later bring on a sounding. The
    // lifts have been brought up to date by now even if this returns.
    if (!strayed && !moved && !liftsLearnt && unsounded < cellsBeforeResurvey)
        return false;
    landmarks = std::move(found);
    liftReachSounded = liftReach;
    unsounded = 0;
    // What comes into view is often only more sky, or ground that was already known.
    const std::vector<Ledge> before = ledges_;
    sound(centre.y + halfHeight);
    return strayed || liftsLearnt || ledges_ != before;
}

void Terrain::sound(float height) {
    std::map<const Collider*, float> bottoms;
    std::vector<Box> barriers; // They may be too thin for a ray to find.
    for (const Landmark& landmark : landmarks) {
        // Half a column on either side makes even the thinnest barrier at least as wide as a
        // column, so that it cannot slip between the middles of two columns.
        if (landmark.collider->object().layer() == "Barrier")
            barriers.push_back(boxOf(*landmark.collider).grown({columnWidth / 2, 0}));
        else
            bottoms[landmark.collider] = landmark.collider->bounds().min.y;
    }

    const QueryFilter ground{.layers = physics.layers({"Ground"}), .triggers = false};
    ledges_.clear();
    for (std::size_t i = 0; i < columnCount; ++i) {
        firstOfColumn[i] = ledges_.size();
        const float x = left + (static_cast<float>(i) + 0.5f) * columnWidth;
        // One ray can give several floors. Hits on lifts are not in `bottoms` and are passed over,
        // as their paths are added below. A normal of (-0.6, 0.8) gives a slope of 0.75, rising to
        // the right; the 0.5 keeps steep faces from giving huge ones.
        for (const Hit& hit : physics.castRayAll({x, height}, {0, -1}, 2 * halfHeight, ground))
            if (const auto bottom = bottoms.find(hit.collider); bottom != bottoms.end() && seen(x, hit.point.y))
                ledges_.push_back({x, bottom->second, hit.point.y,
                                   hit.collider->isOneWay() ? Ledge::Sort::deck : Ledge::Sort::solid,
                                   -hit.normal.x / std::max(hit.normal.y, 0.5f)});
        for (const Box& barrier : barriers)
            if (x >= barrier.min.x && x <= barrier.max.x && seenColumns.contains(cellOf(x)))
                ledges_.push_back({x, barrier.min.y, barrier.max.y, Ledge::Sort::fence});
        firstLiftPath[i] = ledges_.size();
        addLiftPaths(x);
    }
    firstOfColumn.back() = ledges_.size();
    abyss_ = (ledges_.empty() ? centre.y : std::ranges::min(ledges_, {}, &Ledge::top).top) - 2;
}

void Terrain::addLiftPaths(float x) {
    for (const Lift& lift : lifts_) {
        // The 1 added keeps a lift that stands still from a division by 0, and the samples less
        // than a unit apart: a way of 7.5 is cut into 8 parts.
        const int stops = static_cast<int>(glm::distance(lift.course.from, lift.course.to)) + 1;
        // On a level way many samples cover the column at one height, and only the first is added;
        // on a slanting one, a further ledge needs a change of more than 0.45.
        std::optional<float> last;
        for (int stop = 0; stop <= stops; ++stop) {
            const float share = static_cast<float>(stop) / static_cast<float>(stops);
            const Vec2 shift = glm::mix(lift.course.from, lift.course.to, share) - lift.place;
            const float top = lift.deck.max.y + shift.y;
            if (x >= lift.deck.min.x + shift.x && x <= lift.deck.max.x + shift.x &&
                (!last || std::abs(top - *last) > 0.45f)) {
                ledges_.push_back({x, top, top, Ledge::Sort::liftPath});
                last = top;
            }
        }
    }
}

bool Terrain::blocked(float x, float low, float high) const {
    // The comparisons are strict, so a floor whose top is just at `low` does not stop whoever
    // stands on it. Decks do not block.
    return std::ranges::any_of(firm(x), [&](const Ledge& ledge) {
        const bool wall = ledge.sort == Ledge::Sort::solid || ledge.sort == Ledge::Sort::fence;
        return wall && ledge.top > low && ledge.bottom < high;
    });
}

bool Terrain::stopsShot(Vec2 from, Vec2 to, float radius) const {
    // Only the column of `to` is looked at, so longer lines go through `clear`. A deck stops a
    // shot that starts at or above its top and lets one from below through; fences stop none.
    return std::ranges::any_of(firm(to.x), [&](const Ledge& ledge) {
        const bool inTheWay = ledge.sort == Ledge::Sort::solid ? ledge.bottom < to.y + radius
                                                               : ledge.sort == Ledge::Sort::deck && ledge.top <= from.y;
        return inTheWay && ledge.top > to.y - radius;
    });
}

std::optional<float> Terrain::floor(float x, float low, float high) const {
    std::optional<float> highest;
    for (const Ledge& ledge : firm(x))
        if (ledge.top >= highest.value_or(low) && ledge.top <= high)
            highest = ledge.top;
    return highest;
}

bool Terrain::onBrink(Vec2 feet) const {
    constexpr float margin = 1.1f, stepDown = 3;
    // A drop of 2 beside the feet is no brink and one of 4 is, unless a wall stands there to hold
    // the player back.
    const auto safe = [&](float x) {
        return floor(x, feet.y - stepDown, feet.y + 1) || blocked(x, feet.y, feet.y + 1);
    };
    return !safe(feet.x - margin) || !safe(feet.x + margin);
}

bool Terrain::clear(Vec2 from, Vec2 to) const {
    constexpr float berth = 0.25f;
    for (Vec2 at = from; at != to;) {
        const Vec2 next = moveTowards(at, to, 1.5f * columnWidth);
        if (stopsShot(at, next, berth))
            return false;
        at = next;
    }
    return true;
}

} // namespace cinder::autoplay
