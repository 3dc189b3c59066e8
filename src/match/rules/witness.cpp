/*
 * Keeps records of the shots and blows seen here and matches reported hits against them. A matched
 * shot is marked as spent and a matched blow remembers its victim, so neither counts twice for the
 * same one. Recording and matching both begin by dropping records that are out of date and held by
 * nothing else. Allowance works apart from this, as a counter that refills with time.
 */
#include "match/rules/witness.hpp"

#include <algorithm>

namespace cinder::match {
namespace {

// Here length is the squared length, which saves a root. The clamp keeps the nearest point between
// the two ends, and a blow with equal ends, such as a grenade's, is measured from that point.
float distanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    const float length = glm::dot(line, line);
    const float along = length > 0 ? std::clamp(glm::dot(point - from, line) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + line * along);
}

} // namespace

std::shared_ptr<Shot> Witness::sawShot(const Participant& by, int weaponId, int formerId, double now) {
    forget(now);
    return shots.emplace_back(
        std::make_shared<Shot>(Shot{.by = by, .weaponId = weaponId, .formerId = formerId, .until = now + lateness}));
}

std::shared_ptr<Blow> Witness::sawBlow(Blow blow, double now) {
    forget(now);
    // A caller can ask for a longer time than lateness but not for a shorter one.
    blow.until = std::max(blow.until, now + lateness);
    return blows.emplace_back(std::make_shared<Blow>(std::move(blow)));
}

bool Witness::takeShot(const Participant& by, int weaponId, double now) {
    forget(now);
    const auto found = std::ranges::find_if(shots, [&](const std::shared_ptr<Shot>& shot) {
        return shot->by == by && (shot->weaponId == weaponId || shot->formerId == weaponId) && !shot->spent &&
               now <= shot->until;
    });
    if (found == shots.end())
        return false;
    (*found)->spent = true;
    return true;
}

bool Witness::takeBlow(const Participant& by, const Participant& victim, Vec2 centre, float size, int damage,
                       double now) {
    forget(now);
    const auto found = std::ranges::find_if(blows, [&](const std::shared_ptr<Blow>& blow) {
        return blow->by == by && damage <= blow->damage && now <= blow->until &&
               std::ranges::find(blow->struck, victim) == blow->struck.end() &&
               distanceToLine(centre, blow->from, blow->to) <= blow->reach + size / 2 + slack;
    });
    if (found == blows.end())
        return false;
    (*found)->struck.push_back(victim);
    return true;
}

std::optional<double> Witness::diedAt(const Participant& who) const {
    const auto found = deaths.find(who);
    return found == deaths.end() ? std::nullopt : std::optional{found->second};
}

void Witness::forget(double now) {
    // What a projectile still holds is in flight, and is kept on by it.
    std::erase_if(shots, [&](const std::shared_ptr<Shot>& shot) { return shot->until < now && shot.use_count() == 1; });
    std::erase_if(blows, [&](const std::shared_ptr<Blow>& blow) { return blow->until < now && blow.use_count() == 1; });
}

bool Allowance::take(double rate, double now) {
    const double most = 1 + rate * bunching;
    // At a rate of 2 the most is 1 + 2 * 3 = 7. The first call starts full and leaves 6; half a
    // second later one more has built up.
    left = left < 0 ? most : std::min(most, left + (now - at) * rate);
    // Moved on for a refused call too, since the time up to now has already been credited.
    at = now;
    if (left < 1)
        return false;
    left -= 1;
    return true;
}

} // namespace cinder::match
