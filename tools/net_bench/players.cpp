/*
 * Simulates a crowd of players against a server or a bare relay, all on one thread, and measures
 * how long their streams take to reach their room mates. Messages arrive only inside poll, which
 * hands them to hear, so every wait has to run through waitUntil or poll. The constructor brings
 * the players in, play sends on a timetable and counts what is due, and finish waits for the rest
 * and gives the tally. Senders and receivers share one clock, so a time sent by one player can be
 * subtracted from the time at which another hears it.
 */
#include "players.hpp"

#include "net/protocol/codec.hpp"
#include "net/protocol/contract.hpp"
#include "net/server/server.hpp"

#include <thread>

using namespace cinder::net;

/// As many as the server takes from one address, for each socket has an address of its own: 127.0.0.1, .2 and so on.
static const int playersPerSocket = ServerSettings().connectionsPerAddress;

Players::Players(std::uint16_t port, int rooms, bool bareRelay) : bareRelay(bareRelay), players(rooms * perRoom) {
    // Ends the constructor with an exception if a stage is not done within the five seconds of
    // waitUntil.
    const auto require = [&](const std::function<bool()>& done) {
        if (!waitUntil(done))
            throw std::runtime_error("the players could not all get into their rooms");
    };
    const ENetAddress server{ENET_HOST_TO_NET_32(INADDR_LOOPBACK), port};
    for (int index = 0; index < std::ssize(players); ++index) {
        if (index % playersPerSocket == 0) {
            const auto socket = static_cast<enet_uint32>(index / playersPerSocket);
            const ENetAddress local{ENET_HOST_TO_NET_32(INADDR_LOOPBACK + socket), ENET_PORT_ANY};
            hosts.push_back(enet_host_create(&local, playersPerSocket, 2, 0, 0));
        }
        Player& player = players[index];
        player.peer = enet_host_connect(hosts.back(), &server, 2, index / perRoom);
        // Lets poll find the player of a packet. The pointer stays valid because `players` gets
        // its full size in the initializer list and is never resized.
        player.peer->data = &player;
        // The players of a full socket must all be connected before the next socket is opened, so
        // connections come in batches.
        if (index % playersPerSocket == playersPerSocket - 1)
            require([&] { return connected > index; });
    }
    require([&] { return connected == std::ssize(players); });
    if (bareRelay)
        return;

    // Seat by seat: seat 0 creates the room, and the wait below makes sure that every room exists
    // before anyone asks to join it.
    for (int seat = 0; seat < perRoom; ++seat) {
        for (int room = 0; room < rooms; ++room) {
            const std::string name = std::to_string(room);
            Player& player = players[room * perRoom + seat];
            send(player, Hello{.version = "bench"});
            send(player, seat == 0 ? Request(CreateRoom{name, name, perRoom}) : JoinRoom{name, name});
        }
        require([&] { return joined == rooms * (seat + 1); });
    }
    // Half a second of polling sends off the CreateObject requests that hear queued for the last
    // players to join.
    const double settled = clock() + 0.5;
    require([&] { return clock() > settled; });
}

Players::~Players() {
    for (ENetHost* host : hosts)
        enet_host_destroy(host);
}

void Players::play(double seconds) {
    const double start = clock();
    const long count = std::ssize(players);
    const glm::vec2 place{12.3f, 4.56f};
    for (long turn = 0; clock() < start + seconds; poll()) {
        // Sends all turns that are due by now, so a late poll is caught up on. At 16 streams a
        // second, 100 players owe 400 turns after 0.25 seconds.
        for (; turn < (clock() - start) * streamsPerSecond * count; ++turn) {
            Player& player = players[turn % count];
            // The place of the horizontal input carries the time of sending.
            send(player, ObjectState{player.fighter, 0.5, {place, place, place, true, false, float(clock())}});
            tally.streamsDue += perRoom - 1;
            // Adding the player's index to the round spreads the shots out. At 16 streams a
            // second, player 3 shoots in rounds 13, 29 and so on.
            if ((turn / count + turn % count) % streamsPerSecond == 0) {
                send(player, RemoteCall{player.fighter, "Shoot", Target::all, {glm::vec3(place, 0), place, place}});
                tally.callsDue += perRoom - 1;
            }
        }
    }
}

// Streams are awaited as well as calls. If one never arrives, this takes the full five seconds and
// still returns the tally.
const Players::Tally& Players::finish() {
    waitUntil([&] { return tally.callsHeard == tally.callsDue && std::ssize(tally.delays) == tally.streamsDue; });
    return tally;
}

void Players::send(Player& player, const Request& request) {
    const std::string bytes = encode(request);
    const Channel channel = channelFor(request);
    const enet_uint32 flags = channel == Channel::reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // ENet owns the packet once it is queued; after a failure it is still ours to free.
    if (enet_peer_send(player.peer, static_cast<enet_uint8>(channel), packet) != 0)
        enet_packet_destroy(packet);
}

void Players::poll() {
    for (ENetHost* host : hosts) {
        // Without an event to fill, this only sends and receives; the loop below then empties the
        // queue of events.
        enet_host_service(host, nullptr, 0);
        for (ENetEvent event; enet_host_check_events(host, &event) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                ++connected;
                // ENet drops unreliable packets when its throttle falls as round trips lengthen.
                // With no deceleration, that does not thin out the streams.
                event.peer->packetThrottleDeceleration = 0;
            }
            if (event.type != ENET_EVENT_TYPE_RECEIVE)
                continue;
            hear(*static_cast<Player*>(event.peer->data),
                 {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
        }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

void Players::hear(Player& player, std::string_view bytes) {
    const auto note = [&]<class Message>(const Message& message) {
        if constexpr (std::is_same_v<Message, ObjectState>) {
            // Relies on play putting the time of sending last among the values, as a float.
            tally.delays.push_back(float(clock()) - std::get<float>(message.values.back()));
        } else if constexpr (std::is_same_v<Message, Called> || std::is_same_v<Message, RemoteCall>) {
            ++tally.callsHeard;
        } else if constexpr (std::is_same_v<Message, Joined>) {
            ++joined;
            player.fighter = message.firstId;
            send(player, CreateObject{player.fighter, "Fighter"});
        }
    };
    // Through a bare relay the players hear each other's requests as they were sent, while a
    // server answers with notices. A message that cannot be decoded throws.
    if (bareRelay)
        std::visit(note, decodeRequest(bytes).value());
    else
        std::visit(note, decodeNotice(bytes).value());
}

bool Players::waitUntil(const std::function<bool()>& done) {
    for (const double end = clock() + 5; !done() && clock() < end;)
        poll();
    // Asks once more, so that a condition met by the last poll counts.
    return done();
}
