#pragma once

#include "net/protocol/fields.hpp"
#include "net/protocol/value.hpp"

#include <algorithm>
#include <cstdint>

namespace cinder::net {

/// Stands where an actor number would for the owner of a room object or of an object placed in a map.
constexpr int theRoom = -1;

/// Names a network object within its room. Objects placed in a map have the ids from 1 to `limits::placedObjects`.
/// Each player who joins is given a block of ids of its own, so that it can create objects without waiting.
using ObjectId = std::uint64_t;
constexpr ObjectId idsPerBlock = 1 << 24;

constexpr bool isPlaced(ObjectId id) {
    return id >= 1 && id <= limits::placedObjects;
}

struct Player {
    int actor = 0; ///< the lowest number that was free when it joined, so always below the room's maximum
    std::string nickname;
    Properties properties;

    static void fields(auto& m, auto& f) {
        f(m.actor, field::actor);
        f(m.nickname, field::optionalName);
        f(m.properties);
    }
};

/// A room as its players see it.
struct RoomState {
    std::string name;
    int maxPlayers = 0;
    bool open = true;            ///< can be joined
    bool visible = true;         ///< is listed in the lobby and found by a random join
    int master = 0;              ///< the actor number of the master client
    std::vector<Player> players; ///< ordered by actor number
    Properties properties;

    int playerCount() const { return static_cast<int>(players.size()); }

    /// The player with that actor number, or null.
    const Player* player(int actor) const {
        const auto found = std::ranges::find(players, actor, &Player::actor);
        return found == players.end() ? nullptr : &*found;
    }
    Player* player(int actor) { return const_cast<Player*>(std::as_const(*this).player(actor)); }

    void add(const Player& newcomer) {
        players.insert(std::ranges::upper_bound(players, newcomer.actor, {}, &Player::actor), newcomer);
    }
    void remove(int actor) {
        std::erase_if(players, [&](const Player& player) { return player.actor == actor; });
    }

    /// The actor that runs the objects of an owner: the owner itself, or the master for the room's.
    int runner(int owner) const { return owner == theRoom ? master : owner; }

    static void fields(auto& m, auto& f) {
        f(m.name, field::name);
        f(m.maxPlayers, field::roomSize);
        f(m.open);
        f(m.visible);
        f(m.master, field::actor);
        f(m.players, field::Items{limits::players});
        f(m.properties);
    }
};

/// A room as the lobby shows it.
struct RoomListing {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool open = true;
    Properties properties; ///< only the keys that the contract shows in the lobby

    static void fields(auto& m, auto& f) {
        f(m.name, field::name);
        f(m.playerCount, field::roomSize);
        f(m.maxPlayers, field::roomSize);
        f(m.open);
        f(m.properties);
    }
};

} // namespace cinder::net
