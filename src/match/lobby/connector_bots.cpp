// How the master of a waiting room tops it up with bots.

#include "match/helper.hpp"
#include "match/lobby/connector.hpp"
#include "match/lobby/data_carrier.hpp"

#include <set>

namespace cinder::match {

namespace keys = net::keys;

namespace {
// Bounds the random number that a run of bot names starts from. Later bots count up from there, so
// a name can carry a higher number.
constexpr int botNumbers = 9999;
}

/// On joining, and when the master changes: whoever is master now goes on from the bots that the room has.
void Connector::takeOverBots() {
    // Read on every client, master or not, because `totalPlayerCount` counts `curBots`.
    readBots();
    if (network().isMaster() && createBots && !inCustom)
        schedule(startCreatingBotsAfter, "StartCreatingBots", &Connector::startCreatingBots);
}

// The names decide how many bots there are. A missing or shorter list of characters gives look 0:
// names Bot7 and Bot8 with characters {2} make Bot7 wear 2 and Bot8 wear 0.
void Connector::readBots() {
    const net::Properties& room = network().room().properties;
    const auto characters = room.get(keys::botCharacters).value_or(std::vector<int>{});
    curBots.clear();
    for (const std::string& name : room.get(keys::botNames).value_or(std::vector<std::string>{})) {
        // The size before the push is the position of this name in its list.
        const int* character = entryOf(characters, static_cast<int>(curBots.size()));
        curBots.push_back({name, character ? *character : 0});
    }
}

void Connector::startCreatingBots() {
    nextBotNumber = world().random.below(botNumbers);
    scheduleABot();
}

void Connector::scheduleABot() {
    // Each run books the next one. A full room only skips its turn, so a place that falls free is
    // filled later; losing the mastership or loading the match ends the chain.
    schedule(world().random.between(minBotCreationTime, maxBotCreationTime), "CreateABot", [this] {
        if (!network().isMaster() || isLoadingGameScene)
            return;
        if (!isFull())
            createABot();
        scheduleABot();
    });
}

void Connector::fillWithBots() {
    nextBotNumber = world().random.below(botNumbers);
    // This ends because `createABot` adds to `curBots`, which `isFull` counts at once, without
    // waiting for the server.
    while (!isFull())
        createABot();
}

void Connector::createABot() {
    const std::string& prefix = anyOf(botPrefixes, world().random);
    // The look is picked before the new bot is in the list, so its own does not count as worn.
    curBots.push_back({prefix + std::to_string(nextBotNumber++), unwornLook()});

    // The three lists are matched by position, so they are sent whole and in the same order. Each
    // sending sets the scores of all bots back to zero.
    std::vector<std::string> names;
    std::vector<int> characters;
    for (const Bot& bot : curBots) {
        names.push_back(bot.name);
        characters.push_back(bot.characterUsing);
    }
    network().setRoomProperties(net::Properties(keys::botNames, names)
                                    .set(keys::botScores, std::vector(curBots.size(), Vec3{0}))
                                    .set(keys::botCharacters, characters));
}

/// So that fighters can be told apart, while there are looks enough.
int Connector::unwornLook() {
    // With 4 looks and 0 and 2 worn, the pick is between 1 and 3. Once all are worn, any look will
    // do. A player who has published no character counts as wearing 0.
    const int looks = static_cast<int>(world().get<DataCarrier>().characters.size());
    std::set<int> worn;
    for (const net::Player& player : network().room().players)
        worn.insert(player.properties.get(keys::character).value_or(0));
    for (const Bot& bot : curBots)
        worn.insert(bot.characterUsing);
    std::vector<int> unworn;
    for (int look = 0; look < looks; ++look)
        if (!worn.contains(look))
            unworn.push_back(look);
    return unworn.empty() ? world().random.below(looks) : anyOf(unworn, world().random);
}

} // namespace cinder::match
