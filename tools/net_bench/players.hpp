#pragma once

#include "net/protocol/messages.hpp"
#include "net/protocol/transport.hpp"

#include <enet/enet.h>

/// The benchmark's players, four to a room. They share a few sockets, so that they cost the machine little, and each
/// socket has its own loopback address, as a player's machine would.
class Players {
public:
    static constexpr int perRoom = 4;

    struct Tally {
        std::vector<float> delays; ///< seconds from a player's stream to each other player
        long streamsDue = 0;
        long callsDue = 0;
        long callsHeard = 0;
    };

    /// Connects them all. A bare relay needs no rooms or objects: it groups peers by the number they connect with.
    Players(std::uint16_t port, int rooms, bool bareRelay);
    Players(const Players&) = delete;
    ~Players();

    /// Each streams 16 times a second, and shoots once a second.
    void play(double seconds);
    /// Waits for the calls still on their way.
    const Tally& finish();

private:
    struct Player {
        ENetPeer* peer = nullptr;
        cinder::net::ObjectId fighter = cinder::net::idsPerBlock;
    };

    void send(Player& player, const cinder::net::Request& request);
    void poll();
    void hear(Player& player, std::string_view bytes);
    bool waitUntil(const std::function<bool()>& done);

    bool bareRelay;
    cinder::net::Clock clock = cinder::net::steadyClock();
    std::vector<ENetHost*> hosts;
    std::vector<Player> players;
    int connected = 0;
    int joined = 0;
    Tally tally;
};
