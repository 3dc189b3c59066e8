/*
 * Takes a fighter along the quickest chain of links in a floor plan, leaving the horizontal input
 * in `input`. Each go() first lets watchLeg() end a move that is over, then either carries on with
 * the move under way or looks up the place underfoot and the first link from there. Walks are
 * chosen afresh on each call, while any other move becomes a `leg` that is seen through. A leg
 * that ends in the wrong part of the arena makes its link dearer for later searches.
 */
#include "match/bots/navigator.hpp"

#include "match/fighter/player_controller.hpp"
#include "match/rules/game_manager.hpp"

#include <queue>

namespace cinder::match {
namespace {

using Sort = FloorPlan::Sort;
using Type = Link::Type;

constexpr float leastWarp = 4;     ///< A move this long within a frame was a portal's doing.
constexpr float patience = 0.8f;   ///< Seconds that a move may overrun.
constexpr float costOfAMishap = 3; ///< Seconds.
// The same play with which linkLeaps() tries out jumps; a wider one here would allow take-offs
// that were never tried.
constexpr float takeOffPlay = 0.55f;

Agility agilityOf(const PlayerController& fighter) {
    const MovementController& mover = *fighter.movementController;
    return {mover.topSpeed(), mover.jumpForce, fighter.object().get<BoxCollider>().size()};
}

} // namespace

Navigator::Navigator(PlayerController& fighter)
    : plan(FloorPlan::of(GameManager::of(fighter), agilityOf(fighter))), fighter(fighter) {}

bool Navigator::committed() const {
    // Stopping now would spoil a launch or a leap, so callers keep steering while this is true.
    return fighter.isOnJumpPad || (leg && !fighter.movementController->isGrounded);
}

Navigator::Progress Navigator::go(Vec2 destination, float dt) {
    const float x = fighter.position().x;
    const float speed = plan.agility.speed;
    watchLeg(dt);
    if (leg) {
        input = leg->link->steer(x, leg->elapsed, speed);
        return Progress::underWay;
    }

    const std::optional<int> here = placeUnderfoot();
    if (!here)
        return Progress::lost;
    const float hereX = plan[*here].position.x;
    const Link* link = firstLink(*here, destination);
    // Already at the best place that can be reached. It still leans towards the destination, but
    // by half a unit at most, so as to stay at this place.
    if (!link) {
        input = Link{.aimX = std::clamp(destination.x, hereX - 0.5f, hereX + 0.5f)}.steer(x, 0, speed);
        return plan[*here].sort == Sort::floor ? Progress::arrived : Progress::lost;
    }
    // The jump was tried out only from close to its place. With the place at 12 and the fighter at
    // 12.8, it first walks back to within 12.55.
    if (link->type == Type::jump && std::abs(x - hereX) > takeOffPlay) {
        input = Link{.aimX = hereX}.steer(x, 0, speed);
        return Progress::underWay;
    }

    if (link->type == Type::jump)
        fighter.jump();
    // The link belongs to the plan, so the leg may keep a pointer to it.
    if (link->type != Type::walk)
        leg = Leg{*here, link};
    input = link->steer(x, 0, speed);
    return Progress::underWay;
}

/// Ends the current move once it is over, well or badly.
void Navigator::watchLeg(float dt) {
    const Vec2 position = fighter.position();
    // The position is noted even without a leg, or the next leg would take all the way walked
    // since for a warp.
    const bool warped = glm::distance(position, std::exchange(lastPosition, position)) > leastWarp;
    if (!leg)
        return;
    const bool grounded = fighter.movementController->isGrounded;
    leg->elapsed += dt;
    leg->leftTheGround = leg->leftTheGround || !grounded;

    // The pad that it is leaving would otherwise count at once as a new launch.
    const bool takingOff = plan[leg->from].sort == Sort::pad && leg->elapsed < 0.3f;
    const bool launched = fighter.isOnJumpPad && !takingOff;
    // Feet feel a floor that they only graze in passing.
    const bool landed = grounded && leg->leftTheGround && std::abs(fighter.movementController->velocity().y) < 2;
    // Only on the ground: a move of 1.2 seconds is given up after 2, but never in mid-air.
    const bool overdue = grounded && leg->elapsed > leg->link->seconds + patience;
    if (!warped && !launched && !landed && !overdue)
        return;

    const std::optional<int> here = placeUnderfoot();
    // Any place on the same stretch will do, since it can walk the rest. Pads and portals have
    // stretch -1, so an `enter` that runs out of time on the floor counts as a failure.
    if (!warped && !launched && (!here || plan[*here].stretch != plan[leg->link->to].stretch)) {
        distrust[leg->link] += costOfAMishap;
        // Otherwise firstLink() could hand out the same link again from its last answer.
        lastSearch = {};
    }
    leg.reset();
}

// Nothing while in the air, unless a pad has thrown it there.
std::optional<int> Navigator::placeUnderfoot() const {
    if (fighter.isOnJumpPad)
        return plan.nearest(Sort::pad, fighter.position(), Vec2{6});
    if (!fighter.movementController->isGrounded)
        return {};
    return plan.nearest(Sort::floor, fighter.position(), {2.2f, 1});
}

const Link* Navigator::firstLink(int from, Vec2 destination) {
    // Compared with the destination last searched for, not the last one given, so that a slowly
    // moving one still brings on a new search in time.
    if (from != lastSearch.from || glm::distance(destination, lastSearch.destination) > 0.5f)
        lastSearch = {from, destination, search(from, destination)};
    return lastSearch.link;
}

/// The first move of the quickest way to the reachable place that is nearest to the destination; null if that is here.
const Link* Navigator::search(int from, Vec2 destination) const {
    struct Way {
        float seconds;
        int place;
        const Link* first;

        // Turns the queue round, so that the quickest way is on top.
        bool operator>(const Way& other) const {
            return std::tie(seconds, place) > std::tie(other.seconds, other.place);
        }
    };
    std::priority_queue<Way, std::vector<Way>, std::greater<>> open;
    std::vector<float> quickest(static_cast<std::size_t>(plan.size()), std::numeric_limits<float>::max());
    const auto offer = [&](const Way& way) {
        if (float& known = quickest[static_cast<std::size_t>(way.place)]; way.seconds < known) {
            known = way.seconds;
            open.push(way);
        }
    };

    const Link* best = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (offer({0, from, nullptr}); !open.empty();) {
        const Way way = open.top();
        open.pop();
        // A quicker way to this place was found after this one was queued.
        if (way.seconds > quickest[static_cast<std::size_t>(way.place)])
            continue;
        const FloorPlan::Place& place = plan[way.place];
        const float left = glm::distance(place.position, destination);
        // Ways come out quickest first, so of places equally near the quickest to reach is kept.
        // Places at a gate are passed through but not chosen to stop at.
        if (place.sort == Sort::floor && place.gate == -1 && left < nearest) {
            nearest = left;
            best = way.first;
        }
        for (const Link& link : place.links) {
            const auto doubt = distrust.find(&link);
            // A link of 1.5 seconds that has failed twice counts as 1.5 + 2 * 3 = 7.5, so it is
            // still used if nothing better is left.
            const float seconds = way.seconds + link.seconds + (doubt == distrust.end() ? 0 : doubt->second);
            // The first link is handed on along the whole way, so no path has to be traced back.
            offer({seconds, link.to, way.first ? way.first : &link});
        }
    }
    return best;
}

} // namespace cinder::match
