/*
 * Picks the next move by trying out a set of candidates in imagination. foresee turns what is seen
 * into dangers, each with one area per time step; choose then runs every candidate through a copy
 * of the stride and compares costs for falls, harm, delay and distance from the route. The areas
 * and the simulated steps share the same step time, so entry n of a danger belongs to step n of a
 * move.
 */
#include "playtest/autoplay/footwork.hpp"

#include <algorithm>

namespace cinder::autoplay {
namespace {

constexpr float horizon = 1.5f, longestFall = 3;
constexpr float spotRadius = 1.5f;
constexpr auto horizonSteps = static_cast<std::size_t>(horizon / Stride::stepTime);
constexpr std::size_t stepsBetweenHurts = 25; ///< Staying in harm's way costs again, so that it pays to get out.
// An empty box far from everything. It fills the steps at which a hazard is out, so that later
// areas keep their place.
constexpr Box nowhere{Vec2{-Physics::unbounded}, Vec2{-Physics::unbounded}};

// In units of running.
constexpr float fallCost = 1e6f, slipCost = 150, harmCost = 6, jumpCost = 2.5f, brinkCost = 4, delayCost = 3,
                secondThoughtCost = 0.3f;

Danger trackShot(const Thing& shot, const Terrain& terrain) {
    Danger danger{{}, shot.harm};
    Vec2 at = shot.centre(), velocity = shot.velocity;
    const Vec2 size = shot.box.size() + 0.4f;
    while (danger.areas.size() < horizonSteps) {
        velocity.y -= shot.gravity * Stride::stepTime;
        const Vec2 next = at + velocity * Stride::stepTime;
        if (terrain.stopsShot(at, next, shot.box.size().y / 2))
            break;
        at = next;
        danger.areas.push_back(Box::around(at, size));
    }
    // Only a shot that meets terrain within the horizon bursts. The blast covers the next 8 steps,
    // or the rest of the horizon if it lingers: a hit after 20 steps hurts until step 28.
    if (shot.burst > 0 && danger.areas.size() < horizonSteps)
        danger.areas.resize(shot.lingers ? horizonSteps : danger.areas.size() + 8,
                            Box::around(at, Vec2{2 * shot.burst}));
    return danger;
}

/// One that has gone out is expected back after the same pause as last time, and is given up on when that is well over.
Danger trackHazard(const Thing& hazard, float away, float caution) {
    constexpr float margin = 0.15f, overdue = 0.35f, shortestPause = 1.4f, longestPause = 4;
    Danger danger{{}, hazard.harm * caution};
    if (away > hazard.pause.value_or(longestPause) + overdue)
        return danger;
    // With a last pause of 2 seconds and 0.5 gone, it is safe for 2 - 0.5 - 0.15 = 1.35 seconds,
    // and given up on after 2.35. With no known pause it is expected after 1.4 seconds, but given
    // up on only after 4.35.
    const float pauseLeft = hazard.pause.value_or(shortestPause) - away - margin;
    const float safeFor = std::clamp(away > Thing::flicker ? pauseLeft : hazard.dueIn, 0.0f, horizon);
    danger.areas.resize(static_cast<std::size_t>(safeFor / Stride::stepTime), nowhere);
    while (danger.areas.size() < horizonSteps) {
        const float ahead = away + static_cast<float>(danger.areas.size()) * Stride::stepTime;
        // A hazard in view is moved on from where it was last seen; one that is out is expected
        // back in the same place.
        const Vec2 shift{away > Thing::flicker ? 0 : hazard.velocity.x * ahead, 0};
        danger.areas.push_back(Box::around(hazard.centre() + shift, hazard.box.size() + Vec2{0.6f, 0.5f}));
    }
    return danger;
}

Danger trackBrawler(const Thing& foe) {
    constexpr float harm = 5, lookAhead = 0.5f;
    Danger danger{{}, harm};
    const Box area = foe.box.grown({foe.reach, -0.5f});
    // Covers only half the horizon, and the foe is taken to walk on for half a second and then
    // stay, as its course is hard to tell beyond that.
    for (std::size_t step = 0; step < horizonSteps / 2; ++step) {
        const Vec2 shift{foe.velocity.x * std::min(lookAhead, static_cast<float>(step) * Stride::stepTime), 0};
        danger.areas.push_back({area.min + shift, area.max + shift});
    }
    return danger;
}

/// The timings vary, so that a jump which fails from one spot is tried from another.
std::vector<Move> movesToTry(Random& random) {
    const float vary = random.between(0.75f, 1.25f);
    // The empty first move stands still. With the three jumps on the spot and 17 moves each way,
    // that makes 38.
    std::vector<Move> moves{{}};
    for (const float lead : {0.0f, 0.12f, 0.3f})
        moves.push_back({0, lead * vary, true});
    for (const float way : {1.0f, -1.0f}) {
        moves.push_back({way, horizon});
        for (const float lead : {0.07f, 0.16f, 0.3f, 0.55f, 0.9f})
            moves.push_back({way, lead * vary});
        moves.push_back({0, 0.4f * vary, false, way, horizon});
        for (const float lead : {0.0f, 0.08f, 0.18f, 0.3f}) {
            moves.push_back({way, lead * vary, true, way, horizon});
            moves.push_back({way, lead * vary, true, way, 0.7f});
        }
        moves.push_back({way, 0.1f * vary, true});
        moves.push_back({way, 0, true, way, 0.05f * vary});
    }
    return moves;
}

/// What the move costs for going wrong when it turns out a little short or long.
float riskOf(const Move& move, const Stride& from) {
    // Plays the move twice, once weaker with the lead a step shorter and once stronger with it a
    // step longer, and adds 150 for each fall. A lead of zero cannot be shortened.
    float risk = 0;
    for (const int vigour : {-1, 1}) {
        Move tried = move;
        Stride stride = from;
        stride.vigour = vigour;
        if (tried.lead > 0 || vigour > 0)
            tried.lead += static_cast<float>(vigour) * Stride::stepTime;
        // A stride in the air is followed past the horizon, so that a late fall is still found.
        while (!stride.fallen() && stride.time() < (stride.standing() ? horizon : longestFall)) {
            const float way = tried.way();
            stride.step(way, tried.advance(Stride::stepTime));
        }
        risk += stride.fallen() ? slipCost : 0;
    }
    return risk;
}

} // namespace

// The jump comes once, on the first step after the lead, and the flag is cleared. Since time runs
// off here, way() must be read before this is called for the same step.
bool Move::advance(float seconds) {
    if (lead > 0) {
        lead -= seconds;
        return false;
    }
    hold -= seconds;
    return std::exchange(jump, false);
}

std::vector<Danger> foresee(const Sight& sight, const Terrain& terrain, double now, float caution) {
    std::vector<Danger> dangers;
    for (const Thing* thing : sight.things()) {
        if (thing->sort == Thing::Sort::shot)
            dangers.push_back(trackShot(*thing, terrain));
        else if (thing->sort == Thing::Sort::hazard)
            dangers.push_back(trackHazard(*thing, static_cast<float>(now - thing->lastSeen), caution));
        else if (thing->reach > 0)
            dangers.push_back(trackBrawler(*thing));
    }
    return dangers;
}

void Footwork::choose(const Stride& from, const std::vector<Danger>& dangers, double now, float caution) {
    // The clock for impatience restarts when the player has moved on, rides a lift, or stands
    // where the route ends, since waiting is right there.
    if (glm::distance(from.feet(), spot) > spotRadius || from.lift() || route.endsAt(from.feet())) {
        spot = from.feet();
        onSpotSince = now;
    }
    // Nothing for the first half second, then 6 more per second up to 15: after 1.5 seconds it is
    // 6, after 3 seconds 15.
    itch = std::clamp(6 * static_cast<float>(now - onSpotSince - 0.5), 0.0f, 15.0f);

    // The move under way is costed first and given a small discount, so that another must be
    // better by more than 0.3 to replace it. This stops the player from dithering between near
    // equals.
    float best = costOf(move, from, dangers, 2 * fallCost) + caution * riskOf(move, from) - secondThoughtCost;
    for (const Move& tried : movesToTry(random)) {
        // Where a jump that starts in the middle of a turn will land is anybody's guess.
        if (tried.jump && (!from.standing() || from.goesAgainst(tried.first)))
            continue;
        float cost = costOf(tried, from, dangers, best);
        // The risk takes two more simulations, so it is worked out only for a move that is still
        // the cheapest.
        if (cost < best)
            cost += caution * riskOf(tried, from);
        if (cost < best) {
            best = cost;
            move = tried;
        }
    }
}

float Footwork::costOf(Move tried, Stride stride, const std::vector<Danger>& dangers, float best) const {
    float cost = (tried.jump ? jumpCost : 0) + (tried.first == 0 ? delayCost * tried.lead : 0);
    // Holds for each danger the step from which it can hurt again; dangers after the first 64 are
    // ignored. Step numbers plus 25 have to fit into 8 bits, which limits how fine the step time
    // can be.
    std::array<std::uint8_t, 64> hurtsFrom{};
    for (std::size_t step = 0; step < horizonSteps || (!stride.standing() && stride.time() < longestFall); ++step) {
        const bool flying = !stride.standing();
        const float way = tried.way();
        stride.step(way, tried.advance(Stride::stepTime));
        // Where every move falls, the one that falls latest is the cheapest.
        if (stride.fallen())
            return fallCost - stride.time();
        if (flying && stride.standing() && stride.onBrink())
            cost += brinkCost;
        // A harm of 5 costs 30 at once but only 18 at the horizon. A danger met at step 10 counts
        // again from step 35 if the body is still in it.
        const Box body = stride.body();
        for (std::size_t i = 0; i < std::min(dangers.size(), hurtsFrom.size()); ++i)
            if (const Danger& danger = dangers[i];
                step < danger.areas.size() && danger.areas[step].overlaps(body) && step >= hurtsFrom[i]) {
                hurtsFrom[i] = static_cast<std::uint8_t>(step + stepsBetweenHurts);
                // What is further off is less certain, and leaves time for another move.
                cost += harmCost * danger.harm * (1 - 0.4f * stride.time() / horizon);
            }
        // Spares the remaining steps; choose rejects any cost that is not below `best`.
        if (cost >= best)
            return cost;
    }
    // Impatience weighs only on moves that end near the old spot, which makes the others more
    // attractive.
    const bool onSpot = glm::distance(stride.feet(), spot) < spotRadius;
    return cost + (onSpot ? itch : 0) + (stride.onBrink() ? brinkCost : 0) + route.costAt(stride.feet());
}

} // namespace cinder::autoplay
