#pragma once

#include "match/rules/player_instance.hpp"
#include "net/scene/network.hpp"

namespace cinder::match {

/// Who is in the match and how they stand. The master keeps the score and publishes it; the others read it back.
class Participants {
public:
    /// Brings the roster and the scores into line with the room. Those who stay keep their records.
    void refresh(const net::Network& network);

    /// Humans, then bots.
    const std::vector<Participant>& all() const { return roster; }
    /// Null if there is none.
    Participant find(int playerID) const;
    Participant find(std::string_view playerName) const;
    /// Best first; equals stay in roster order.
    std::vector<Participant> ranked() const;
    /// There are two or more, and all have the same score.
    bool level() const;

    /// Every client notes every death that it sees. A death by one's own hand costs a point.
    void noteDeath(const Participant& victim, const Participant& killer, int bonus);
    /// As master: scores and publishes the noted deaths that the room's figures do not yet count. So a new master also
    /// makes up for those that the old one left without scoring.
    void settle(net::Network& network);

private:
    struct Death {
        Participant victim, killer;
        int bonus = 0;
        int ordinal = 0; ///< 1 for the victim's first.
    };

    void takeIn(std::vector<Participant>& into, const PlayerInstance& published, bool keepScore);
    void uploadStats(const PlayerInstance& participant, net::Network& network) const;

    std::vector<Participant> roster;
    std::map<Participant, int> deathsSeen;
    std::vector<Death> unsettled;
    bool keepsScore = false;
};

} // namespace cinder::match
