/*
 * Reads the player's name, number and best score from the preferences, while being signed in is
 * only a flag in memory. `authenticate` and `reportScore` act at once but queue their answers,
 * which `beginFrame` delivers. `profileName` settles the name on demand, storing a number the
 * first time one is needed.
 */
#include "services/local_profile.hpp"

#include "engine/prefs/prefs.hpp"
#include "services/wall_clock.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace cinder {
namespace {

constexpr TextKey savedName{"profile.name"};
constexpr IntKey savedNumber{"profile.number"}, savedBest{"profile.bestScore"};
constexpr std::string_view oldStandIn = "Soldier ";

} // namespace

std::string LocalProfile::profileName() const {
    Prefs& prefs = world.get<Prefs>();
    std::string old = prefs.get(savedName);
    if (!old.empty() && !old.starts_with(oldStandIn))
        return old;
    if (!prefs.has(savedNumber)) {
        // A save from before the stand-in's name was translated holds it whole, and keeps its number.
        int number = 0;
        // "Soldier 4821" gives 4821; a name without digits there leaves `number` at 0, and the
        // next step makes one up.
        if (old.starts_with(oldStandIn)) {
            const char* digits = old.data() + oldStandIn.size();
            std::from_chars(digits, old.data() + old.size(), number);
        }
        if (number <= 0) {
            // From the time, so as to leave the game's random numbers alone.
            const auto seconds = std::chrono::system_clock::to_time_t(world.get<WallClock>().now());
            // Four digits, 1000 to 9999: 1700000123 seconds leave a remainder of 8123, which gives
            // 9123.
            number = static_cast<int>(1000 + std::abs(seconds) % 9000);
        }
        prefs.set(savedNumber, number);
        prefs.save();
    }
    const int number = prefs.get(savedNumber);
    return nameFor ? nameFor(number) : fmt::format("{}{}", oldStandIn, number);
}

void LocalProfile::authenticate(Component& asker, Answer answer) {
    signedIn = active;
    replies.push_back({asker, std::move(answer), signedIn});
}

std::string LocalProfile::userId() const {
    return signedIn ? profileName() : "";
}

void LocalProfile::reportScore(std::int64_t score, std::string_view, Component& asker, Answer answer) {
    Prefs& prefs = world.get<Prefs>();
    if (signedIn && score > prefs.get(savedBest)) {
        // Capped because the preference holds an int: a score of 3000000000 is stored as
        // 2147483647.
        prefs.set(savedBest, static_cast<int>(std::min<std::int64_t>(score, std::numeric_limits<int>::max())));
        prefs.save();
    }
    replies.push_back({asker, std::move(answer), signedIn});
}

void LocalProfile::showLeaderboard() {
    if (LeaderboardScreen* screen = world.single<LeaderboardScreen>().get())
        screen->open(profileName(), world.get<Prefs>().get(savedBest));
}

void LocalProfile::beginFrame() {
    // The queue is emptied first, so an answer that asks again is queued for the next frame and
    // does not disturb this loop.
    for (const Reply& reply : std::exchange(replies, {}))
        if (reply.asker)
            reply.asker->guarded([&] { reply.answer(reply.success); });
}

} // namespace cinder
