#include "playtest/autoplay/player.hpp"

namespace cinder::autoplay {
namespace {

constexpr float cellSize = 4;
constexpr float plummeting = 60; ///< A fall without end is no progress.
constexpr float heavy = 1000;    ///< The health of what is worth a salvo.

} // namespace

Player::Player(Object& played, const Gauge& bar, Style how, std::uint64_t seed)
    : world(played.world()), body(played), health(bar), style(how), random(Random{seed}.next()),
      objective(world, played.position()), position_(played.position()), lastDiscovery(world.clock.time),
      healthBefore(bar.value()) {}

void Player::play() {
    const bool inControl = thumbs.ready() && !gone();
    if (gone())
        return;
    position_ = body->position();
    if (const float lost = std::exchange(healthBefore, health.value()) - health.value(); lost > 0)
        sight.feel(lost, whatHurt(), bodyBox());
    // A little early rather than a frame late, so that at 60 frames a second it looks every third one.
    const double since = lastLook ? world.clock.realTime - *lastLook : lookTime;
    const bool looking = since >= lookTime - 0.4 * world.clock.realDt;
    if (looking) {
        lookSpan = static_cast<float>(std::min(since, 2.0 * lookTime));
        lastLook = world.clock.realTime;
    }
    if (looking) {
        sight.look();
        for (const Thing* thing : sight.things())
            if (thing->sort == Thing::Sort::foe && sight.inView(*thing) && std::abs(thing->velocity.y) < 1)
                terrain.standsThere(thing->box);
        const Vec2 cell = glm::floor(position_ / cellSize);
        if (velocity().y > -plummeting && visited.emplace(static_cast<int>(cell.x), static_cast<int>(cell.y)).second)
            lastDiscovery = world.clock.time;
    }
    if (!inControl)
        return;
    if (style == Style::standStill) {
        doing_ = "standing still";
        return;
    }
    if (looking) {
        if (terrain.survey(position_))
            terrainChanged();
        think();
    }
    steer();
}

std::string Player::whatHurt() const {
    if (gone())
        return "something unseen";
    if (health.value() <= 0 && velocity().y < -plummeting / 2)
        return "a fall";
    return sight.blame(bodyBox());
}

Box Player::bodyBox() const {
    Box around{position_, position_};
    for (const auto& component : body->components())
        if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
            around = around.including(collider->bounds().min).including(collider->bounds().max);
    return around;
}

Thing* Player::shoot(const Muzzle& muzzle) {
    const auto aim = fights() ? gunnery.choose(muzzle, stalledFor() > restless) : std::nullopt;
    thumbs.aim(aim ? std::optional{aim->direction} : std::nullopt);
    if (!aim)
        return nullptr;
    if (sight.spend(*aim->target, lookSpan, aim->target->shotInVain ? 1.2f : 2.5f))
        aim->target->shotInVain = true;
    return aim->target;
}

Thing* Player::opponent(Thing* target) const {
    if (!fights())
        return nullptr;
    if (target && (target->sort == Thing::Sort::foe || target->sort == Thing::Sort::valve))
        return target;
    // Where the view is held, following an enemy to the edge of it would not bring it back into sight.
    const bool held = objective.shutIn();
    Thing* nearest = nullptr;
    for (Thing* thing : sight.things())
        if ((!held || sight.inView(*thing)) && (thing->sort == Thing::Sort::foe || thing->sort == Thing::Sort::valve) &&
            !sight.shunned(*thing) &&
            (!nearest || distanceTo(thing->box, position_) < distanceTo(nearest->box, position_)))
            nearest = thing;
    // Getting a line on it may take a climb, and so gets more time than shooting at it.
    if (nearest && !target && sight.spend(*nearest, lookSpan / 2, 4))
        nearest->shotInVain = false;
    return nearest;
}

Goal Player::goal() {
    Goal next = objective.next(position_, terrain.movedAt());
    // On the open road the hold-up may be no more than a slow lift.
    const double patience = objective.arena() || objective.shutIn() ? 2 * restless : 4 * restless;
    const bool searching = stalledFor() > patience || doing_.starts_with("looking for");
    return fights() && searching ? objective.straggler(position_, sight.sightings()).value_or(next) : next;
}

void Player::useItem(const Thing* target) {
    if (itemUsed || !fights())
        return;
    const bool hurt = health.share() < 0.6f;
    const bool worthIt = target && target->healthLeft >= heavy && (target->key || hurt);
    if (hurt)
        itemUsed = thumbs.press("Use medkit") || thumbs.press("Use shield");
    if (worthIt)
        for (const std::string_view salvo : {"Use rockets", "Use missiles", "Use napalm", "Use mine"})
            itemUsed = itemUsed || thumbs.press(salvo);
}

} // namespace cinder::autoplay
