/*
 * Drives the car by choosing a speed: think shoots, then sets `wantedSpeed` from the foe or else
 * from the goal, and steer presses left or right until the car moves at about that speed.
 */
#include "playtest/autoplay/driver.hpp"

namespace cinder::autoplay {
namespace {

constexpr float flatOut = 100, rolling = 7;
constexpr float soldier = 500; ///< Its health.
constexpr float standOff = 18;
constexpr float gunHeight = 4.6f, gunRange = 30, lowestAim = -22, highestAim = 70;

} // namespace

void Driver::think() {
    Thing* target = shoot({position() + Vec2{0, gunHeight}, gunRange, lowestAim, highestAim});
    useItem(target);

    const Thing* foe = opponent(target);
    if (const std::optional<float> speed = foe ? speedToFight(*foe) : std::nullopt) {
        doing_ = fighting(*foe);
        wantedSpeed = *speed;
    } else {
        const Goal next = goal();
        doing_ = next.reason;
        // In proportion to the distance, so the car slows as it arrives: 10 away asks for 20.
        wantedSpeed = 2 * (next.place.centre().x - position().x);
    }
    // Comes last because it overrides the speed chosen above.
    backOffIfBlocked();
}

std::optional<float> Driver::speedToFight(const Thing& foe) const {
    const float ahead = foe.box.min.x - position().x;
    if (ahead < 0 && !foe.key)
        return {};
    // Matches the foe's speed and closes in to the stand-off, which shrinks with failures from 18
    // to 12 to 9, then starts over. A foe at rest 30 ahead gives 12 at first.
    const float speed = foe.velocity.x + ahead - standOff / (1 + 0.5f * static_cast<float>(foe.failures % 3));
    // Soldiers are shot or run down on the move.
    return foe.key || foe.healthLeft > soldier ? speed : std::max(speed, rolling);
}

void Driver::backOffIfBlocked() {
    constexpr double patience = 3, backingTime = 2;
    const double now = world.clock.time;
    if (wantedSpeed < 5 || std::abs(velocity().x) > 1)
        blockedSince = now;
    else if (now - blockedSince > patience)
        backingUntil = now + backingTime;
    if (now < backingUntil)
        wantedSpeed = -flatOut;
}

void Driver::steer() {
    constexpr float nearEnough = 2;
    const float lacking = wantedSpeed - velocity().x;
    thumbs.go(std::abs(lacking) < nearEnough ? 0 : glm::sign(lacking));
}

} // namespace cinder::autoplay
