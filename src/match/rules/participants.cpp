/*
 * Builds the roster from the room's properties and turns noted deaths into published scores. A
 * refresh replaces the roster but reuses the record of each id that it already held, so pointers
 * kept elsewhere still lead to the current figures. Each noted death gets its victim's next
 * ordinal. Settling compares that with the victim's death count, scores what is not yet counted
 * and uploads the figures, which other clients take in at their next refresh.
 */
#include "match/rules/participants.hpp"

#include "match/helper.hpp"

namespace cinder::match {

namespace keys = net::keys;

namespace {

/// Keeps a peer's figures far from overflowing when they are added up.
int tally(double published) {
    constexpr double most = 1e6;
    return static_cast<int>(std::lrint(std::clamp(published, -most, most)));
}

} // namespace

// The exchange stores the present flag and returns the one from the last refresh, so keepScore
// needs two refreshes in a row as master.
void Participants::refresh(const net::Network& network) {
    const net::RoomState& room = network.room();
    // The master's own figures are ahead of their echo. A new master starts from the room's.
    const bool keepScore = std::exchange(keepsScore, network.isMaster()) && network.isMaster();
    // Filled beside the old roster, because takeIn looks up existing records in that one until the
    // move at the end.
    std::vector<Participant> fresh;

    for (const net::Player& player : room.players) {
        const auto count = [&](net::Key<int> key) { return tally(player.properties.get(key).value_or(0)); };
        takeIn(fresh,
               {.playerID = player.actor,
                .playerName = player.nickname,
                .character = count(keys::character),
                .isMine = player.actor == network.actor(),
                .kills = count(keys::kills),
                .deaths = count(keys::deaths),
                .otherScore = count(keys::otherScore)},
               keepScore);
    }

    const auto names = room.properties.get(keys::botNames).value_or(std::vector<std::string>{});
    auto scores = room.properties.get(keys::botScores).value_or(std::vector<Vec3>{});
    auto characters = room.properties.get(keys::botCharacters).value_or(std::vector<int>{});
    // The names decide how many bots there are. Shorter lists are filled with zeros and longer
    // ones cut, so that one index is valid in all three.
    scores.resize(names.size(), Vec3{0});
    characters.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        takeIn(fresh,
               {.playerID = net::botId(static_cast<int>(i), room.maxPlayers),
                .playerName = names[i],
                .character = characters[i],
                .isBot = true,
                .kills = tally(scores[i].x),
                .deaths = tally(scores[i].y),
                .otherScore = tally(scores[i].z)},
               keepScore);

    roster = std::move(fresh);
}

// Whichever figures win, a known id keeps its object; only an unknown id gets a new one.
void Participants::takeIn(std::vector<Participant>& into, const PlayerInstance& published, bool keepScore) {
    Participant record = find(published.playerID);
    if (!record) {
        record = std::make_shared<PlayerInstance>(published);
        // Deaths that the room already counts must not be scored again. For someone first seen
        // with 3 published deaths, the next one noted here gets ordinal 4.
        deathsSeen[record] = published.deaths;
    } else if (keepScore) {
        record->character = published.character;
    } else {
        *record = published;
    }
    into.push_back(std::move(record));
}

Participant Participants::find(int playerID) const {
    const auto found = std::ranges::find(roster, playerID, &PlayerInstance::playerID);
    return found == roster.end() ? nullptr : *found;
}

Participant Participants::find(std::string_view playerName) const {
    const auto found = std::ranges::find(roster, playerName, &PlayerInstance::playerName);
    return found == roster.end() ? nullptr : *found;
}

std::vector<Participant> Participants::ranked() const {
    std::vector<Participant> sorted = roster;
    std::ranges::stable_sort(sorted, PlayerSorter{});
    return sorted;
}

bool Participants::level() const {
    return roster.size() > 1 &&
           std::ranges::all_of(roster, [&](const Participant& each) { return each->score() == roster[0]->score(); });
}

void Participants::noteDeath(const Participant& victim, const Participant& killer, int bonus) {
    unsettled.push_back({victim, killer, bonus, ++deathsSeen[victim]});
}

void Participants::settle(net::Network& network) {
    // The list is emptied as it is taken, so a noted death is judged once, whether it is scored or
    // skipped.
    for (const Death& death : std::exchange(unsettled, {})) {
        // If the victim's record has 2 deaths and ordinals 2 and 3 were noted, 2 is skipped as
        // already counted, and 3 is scored and raises the record to 3.
        if (death.ordinal <= death.victim->deaths)
            continue;
        ++death.victim->deaths;
        if (death.killer == death.victim) {
            // The score is kills plus otherScore, so this lowers it by one without touching the
            // kills. The bonus is not used here.
            --death.victim->otherScore;
        } else {
            ++death.killer->kills;
            death.killer->otherScore += death.bonus;
            uploadStats(*death.killer, network);
        }
        uploadStats(*death.victim, network);
    }
}

void Participants::uploadStats(const PlayerInstance& participant, net::Network& network) const {
    if (participant.isBot) {
        // All bots share one room property, so a change to one sends the scores of all. Roster
        // order matches the order of the bots' names, by which refresh reads them back.
        std::vector<Vec3> scores;
        for (const Participant& each : roster)
            if (each->isBot)
                scores.emplace_back(each->kills, each->deaths, each->otherScore);
        network.setRoomProperties({keys::botScores, scores});
    } else if (find(participant.playerID).get() == &participant) {
        // Reached only while this very record is in the roster. A noted death can still hold the
        // record of a human who has left, and that is not uploaded.
        network.setPlayerProperties(participant.playerID, net::Properties(keys::kills, participant.kills)
                                                              .set(keys::deaths, participant.deaths)
                                                              .set(keys::otherScore, participant.otherScore));
    }
}

} // namespace cinder::match
