#include "services/local_profile.hpp"

#include "engine/prefs/prefs.hpp"
#include "services/wall_clock.hpp"

#include <algorithm>
#include <limits>

namespace cinder {
namespace {

constexpr TextKey savedName{"profile.name"};
constexpr IntKey savedBest{"profile.bestScore"};

} // namespace

std::string LocalProfile::profileName() const {
    Prefs& prefs = world.get<Prefs>();
    if (prefs.get(savedName).empty()) {
        // From the time, so as to leave the game's random numbers alone.
        const auto seconds = std::chrono::system_clock::to_time_t(world.get<WallClock>().now());
        prefs.set(savedName, fmt::format("Soldier {}", 1000 + std::abs(seconds) % 9000));
        prefs.save();
    }
    return prefs.get(savedName);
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
    for (const Reply& reply : std::exchange(replies, {}))
        if (reply.asker)
            reply.asker->guarded([&] { reply.answer(reply.success); });
}

} // namespace cinder
