#pragma once

#include <memory>
#include <string>

namespace cinder::match {

/// One participant of the match, human or bot. It outlasts its fighters.
struct PlayerInstance {
    int playerID = 0;       ///< A human's actor number, or `net::botId`.
    std::string playerName; ///< From outside: escape it before it is shown.
    int character = 0;
    bool isBot = false;
    bool isMine = false; ///< The local human; never a bot.
    int kills = 0, deaths = 0, otherScore = 0;

    int score() const { return kills + otherScore; }
};

/// Shared, so that a shot in flight outlives a shooter who leaves the room.
using Participant = std::shared_ptr<PlayerInstance>;

/// The order of the rankings: the higher score comes first.
struct PlayerSorter {
    bool operator()(const Participant& a, const Participant& b) const { return a->score() > b->score(); }
};

} // namespace cinder::match
