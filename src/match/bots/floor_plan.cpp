/*
 * Surveys an arena into places to stand, pads and portals, and links them by the moves between
 * them. The order in the constructor matters. Gates come first, so that a gate's number fits both
 * `gates` and `places`; floors are then matched to gates; walks settle each `stretch`, which the
 * trying out of leaps compares. After findFloors() no place is added, only links.
 */
#include "match/bots/floor_plan.hpp"

#include "match/items/jump_pad.hpp"
#include "match/items/portal.hpp"
#include "match/rules/game_manager.hpp"
#include "match/rules/game_map.hpp"

#include <deque>

namespace cinder::match {
namespace {

// The cosine of the slope, so ground steeper than about 41 degrees is no floor.
constexpr float leastFloorNormal = 0.75f;
constexpr float highestStride = 0.85f; ///< From one place to the next, up a ramp.
constexpr float gateMargin = 0.7f;
constexpr float brakingTime = 0.06f;

/// The scene's floor plans, one for each agility of bot, made when first asked for and dropped with the scene.
struct Plans : System {
    void sceneChanged() override { all.clear(); }

    // A deque, because adding a plan at its end leaves references to the earlier ones valid, and
    // navigators hold on to them.
    std::deque<FloorPlan> all;
};

} // namespace

// Full input until the body is within `speed * brakingTime` of its aim, then less and less. At
// speed 10 that is 0.6 units, so 0.3 short of the aim gives 0.5. The speed must not be 0.
float Link::steer(float x, float elapsed, float speed) const {
    return std::clamp(((elapsed < holdFor ? holdX : aimX) - x) / (speed * brakingTime), -1.0f, 1.0f);
}

const FloorPlan& FloorPlan::of(const GameManager& match, const Agility& agility) {
    std::deque<FloorPlan>& plans = match.world().get<Plans>().all;
    const auto found = std::ranges::find(plans, agility, &FloorPlan::agility);
    return found != plans.end() ? *found : plans.emplace_back(match, agility);
}

FloorPlan::FloorPlan(const GameManager& match, const Agility& agility)
    : agility(agility), physics(match.world().get<Physics>()), area(match.map().area()),
      airspace(physics, area, agility.size) {
    findGates(match.map().object());
    // With a dead zone, the search for floors stops at its height.
    findFloors(match.deadZone ? match.deadZoneOffset : area.min.y);
    linkWalks();
    for (int number = 0; number < size(); ++number) {
        switch (place(number).sort) {
        case Sort::floor: linkLeaps(number); break;
        case Sort::pad: linkPad(number); break;
        case Sort::portal: linkPortal(number); break;
        }
    }
}

void FloorPlan::findGates(Object& arena) {
    // Adds to both lists at once, which keeps their numbers equal. The reference that it returns
    // holds only until the next call.
    const auto add = [this](Sort sort, const Component& owner) -> Gate& {
        const Bounds trigger = owner.object().get<Collider>().bounds();
        const float halfWidth = agility.size.x / 2;
        places.push_back({.sort = sort, .position = {trigger.centre().x, trigger.min.y}});
        // The zone is for the feet, so the trigger grows by the body's size. For a body 1 wide and
        // 2 high, a trigger from (4, 0) to (6, 1) gives a zone from (3.5, -2) to (6.5, 1).
        return gates.emplace_back(
            Gate{.zone = {trigger.min - Vec2{halfWidth, agility.size.y}, trigger.max + Vec2{halfWidth, 0}}});
    };
    for (const JumpPad* pad : arena.findAllWithin<JumpPad>())
        add(Sort::pad, *pad).force = pad->force;
    for (const Portal* portal : arena.findAllWithin<Portal>()) {
        // Leads nowhere, so it becomes neither a gate nor a place.
        if (portal->exit.empty())
            continue;
        Gate& gate = add(Sort::portal, *portal);
        for (const Ref<Portal>& exit : portal->exit)
            gate.exits.push_back(exit->arrivalPoint());
    }
}

void FloorPlan::findFloors(float lowest) {
    const QueryFilter ground{physics.layers({groundLayer}), false};
    columns.resize(static_cast<std::size_t>(area.size().x) + 1);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const Vec2 top{area.min.x + static_cast<float>(column), area.max.y};
        for (const Hit& hit : physics.castRayAll(top, {0, -1}, top.y - lowest, ground)) {
            // On a ramp the box around a body touches the slope, though the body does not.
            const float clearance = hit.normal.y < 0.99f ? highestStride : 0;
            // Distance 0 means that the ray began inside a collider. The last test drops a floor
            // within 0.1 of one already noted in this column, as where colliders overlap.
            if (hit.distance == 0 || hit.normal.y < leastFloorNormal ||
                !airspace.fits(hit.point + Vec2{0, clearance}) ||
                floorAt(top.x, hit.point.y - 0.1f, hit.point.y + 0.1f))
                continue;
            const auto near = std::ranges::find_if(gates, [&](const Gate& gate) {
                return gate.zone.grown({gateMargin, 0}).contains(hit.point);
            });
            // Has to come before the place is added, while size() is still the number that it will
            // get.
            columns[column].push_back(size());
            places.push_back(
                {.position = hit.point, .gate = near == gates.end() ? -1 : static_cast<int>(near - gates.begin())});
        }
    }
}

void FloorPlan::linkWalks() {
    // Places are numbered from left to right.
    for (int number = static_cast<int>(gates.size()); number < size(); ++number) {
        Place& here = place(number);
        const std::optional<int> left = beside(here, -1);
        // Taken over from the left neighbour, which is already done. If places 10 and 11 are open
        // floor and 12 lies at a pad, their stretches are 10, 10 and 12.
        here.stretch = left && place(*left).gate == here.gate ? place(*left).stretch : number;

        for (const float side : {-1.0f, 1.0f}) {
            const std::optional<int> next = beside(here, side);
            if (!next)
                continue;
            const Place& there = place(*next);
            // Whoever is in a gate can only walk out of it, or it would be set off by surprise.
            if (here.gate != -1 && (here.position.x - place(here.gate).position.x) * side < -0.5f)
                continue;
            // It aims one unit past the next place, so as not to brake at each one. From 5 to 6 at
            // speed 10 it aims at 7 and counts 0.1 seconds.
            if (there.gate == -1 || there.gate == here.gate)
                here.links.push_back({Link::Type::walk, *next, 1 / agility.speed, there.position.x + side});
            else
                here.links.push_back({Link::Type::enter, there.gate, 0.3f, place(there.gate).position.x});
        }
    }
}

/// The highest place between two heights, in the column that is nearest to `x`.
std::optional<int> FloorPlan::floorAt(float x, float low, float high) const {
    // Returns the first match, so this rests on the column being filled from the top down.
    if (const std::vector<int>* column = entryOf(columns, static_cast<int>(std::lround(x - area.min.x))))
        for (const int number : *column)
            if (const float y = (*this)[number].position.y; y >= low && y <= high)
                return number;
    return {};
}

/// Where a step to that side leads, unless there is an edge or a kerb.
std::optional<int> FloorPlan::beside(const Place& from, float side) const {
    // A floor 0.8 higher or lower is still a step; one 0.9 away is not.
    return floorAt(from.position.x + side, from.position.y - highestStride, from.position.y + highestStride);
}

// Of places equally near, the one with the lowest number is kept.
std::optional<int> FloorPlan::nearest(Sort sort, Vec2 point, Vec2 reach) const {
    const Box within = Box{point, point}.grown(reach);
    std::optional<int> best;
    for (int number = 0; number < size(); ++number)
        if (const Place& each = (*this)[number]; each.sort == sort && within.contains(each.position))
            if (!best || glm::distance(each.position, point) < glm::distance((*this)[*best].position, point))
                best = number;
    return best;
}

} // namespace cinder::match
