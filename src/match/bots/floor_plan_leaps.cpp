// The moves of a floor plan that leave the ground.

#include "engine/scene/world.hpp"
#include "match/bots/floor_plan.hpp"

namespace cinder::match {
namespace {

constexpr float longestFlight = 4;
/// Makes a bot walk where a leap would save next to nothing.
constexpr float effortOfALeap = 0.35f;
constexpr float leapLengths[] = {0, 3, -3, 6, -6, 10, -10, 14, -14, 19, -19, 26, -26};

} // namespace

void FloorPlan::linkLeaps(int from) {
    if (place(from).gate != -1)
        return;
    const float x = place(from).position.x;
    const float halfWayUp = agility.jump / physics.gravity() / 2;
    constexpr float play = 0.55f;
    for (const float length : leapLengths) {
        tryOut(from, {.type = Link::Type::jump, .aimX = x + length}, agility.jump, play);
        if (length != 0 && std::abs(length) <= 6)
            tryOut(from, {.type = Link::Type::jump, .aimX = x + length, .holdX = x, .holdFor = halfWayUp}, agility.jump,
                   play);
        if (length != 0 && !beside(place(from), std::copysign(1.0f, length)))
            tryOut(from, {.type = Link::Type::glide, .aimX = x + length}, 0, play);
    }
}

void FloorPlan::linkPad(int pad) {
    const Gate& gate = gates[static_cast<std::size_t>(pad)];
    const float x = place(pad).position.x;
    const float toTheTop = gate.force / physics.gravity();
    for (const float length : leapLengths)
        for (const float share : {0.0f, 0.35f, 0.7f})
            tryOut(pad, {.type = Link::Type::glide, .aimX = x + length, .holdX = x, .holdFor = toTheTop * share},
                   gate.force, gate.zone.size().x / 2);
}

void FloorPlan::linkPortal(int portal) {
    for (const Vec2 exit : gates[static_cast<std::size_t>(portal)].exits)
        if (const std::optional<int> below = floorAt(exit.x, area.min.y, exit.y + 0.5f))
            place(portal).links.push_back({Link::Type::warp, *below, 0.2f});
}

/// Keeps a leap that ends somewhere new, and in the same part of the arena whether it starts a little early and weak
/// or a little late and strong.
void FloorPlan::tryOut(int from, Link link, float rise, float play) {
    const auto alike = [this](int one, int other) {
        return one == other || (place(one).sort == Sort::floor && place(one).stretch == place(other).stretch);
    };
    const Vec2 start = place(from).position;
    const Vec2 ahead{link.aimX < start.x ? -play : play, 0};
    const std::optional<Landing> weak = fly(from, {start - ahead, rise * 0.985f, false}, link);
    if (!weak || alike(weak->place, from))
        return;
    const std::optional<Landing> strong = fly(from, {start + ahead, rise * 1.015f, true}, link);
    if (!strong || !alike(strong->place, weak->place))
        return;
    link.to = weak->place;
    link.seconds = weak->seconds + effortOfALeap;
    place(from).links.push_back(link);
}

/// Nothing if the flight leaves the arena, or might catch on an edge.
std::optional<FloorPlan::Landing> FloorPlan::fly(int from, const TakeOff& takeOff, const Link& link) const {
    constexpr float dt = Clock::fixedStep;
    const float gravity = physics.gravity();
    Vec2 feet = airspace.fits(takeOff.feet) ? takeOff.feet : (*this)[from].position;
    float rise = takeOff.rise;
    // The floor under a place may reach almost to the next column, and half a body may stand on it.
    const auto floorNear = [&](float low, float high) {
        return floorAt(feet.x - 1.4f, low, high) || floorAt(feet.x - 0.7f, low, high) ||
               floorAt(feet.x + 0.7f, low, high) || floorAt(feet.x + 1.4f, low, high);
    };

    const auto supported = [&] {
        const float low = feet.y - 0.1f, high = feet.y + 0.1f;
        return floorAt(feet.x, low, high) || !airspace.fits(feet - Vec2{0, 0.5f}) ||
               (takeOff.late && floorNear(low, high));
    };

    bool walking = rise == 0;
    // The edge that it walks off cannot catch it again.
    const float highestEdge = walking ? feet.y - 0.1f : area.max.y;
    for (float time = 0; time < longestFlight; time += dt) {
        const float stride = link.steer(feet.x, time, agility.speed) * agility.speed * dt;
        if (airspace.fits(feet + Vec2{stride, 0}))
            feet.x += stride;
        walking = walking && supported();
        if (walking)
            continue;

        rise -= gravity * dt;
        const float y = feet.y + rise * dt;
        if (const std::optional<int> gate = gateAt(feet); gate && (*gate != from || rise < 0))
            return Landing{*gate, time};
        if (rise < 0) {
            if (const std::optional<int> floor = floorAt(feet.x, y, feet.y))
                return Landing{*floor, time};
            if (floorNear(y, std::min(feet.y, highestEdge)))
                return {};
        }
        if (airspace.fits({feet.x, y}))
            feet.y = y;
        else if (std::exchange(rise, 0) < 0)
            return {};
    }
    return {};
}

std::optional<int> FloorPlan::gateAt(Vec2 feet) const {
    for (std::size_t gate = 0; gate < gates.size(); ++gate)
        if (gates[gate].zone.contains(feet))
            return static_cast<int>(gate);
    return {};
}

} // namespace cinder::match
