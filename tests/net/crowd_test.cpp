/*
 * Fills a server from one loopback address and checks that a second address still gets in. A Crowd
 * speaks to the server directly through ENet, with none of the client's own limits, and keeps the
 * notices and refusals it receives. The fixture puts a server with the default bounds in place of
 * the rig's small one and polls the crowds from alsoTick, so that run() moves both sides along on
 * the same virtual clock.
 */
#include "net/rig.hpp"

#include <enet/enet.h>

namespace cinder::net {
namespace {

using testing::Contains;

/// Many connections from one socket, as a single machine can open them, each of which says hello when it is in.
/// They start a few at a time, so that the server's socket takes them all.
struct Crowd final : Ears {
    ENetHost* host;
    ENetAddress server{};
    int unopened;
    bool answers = true; ///< or it reads nothing, and leaves every handshake half-open
    std::function<void(ENetPeer&)> onConnected;
    int connected = 0;
    std::vector<Cause> refusals;

    // The socket is bound to the given address, because that is what the server sees and counts
    // by. Nothing is opened yet, so a test can still set answers or onConnected before the first
    // tick.
    Crowd(const char* from, const Address& to, int size) : unopened(size) {
        ENetAddress local{.host = 0, .port = ENET_PORT_ANY};
        enet_address_set_host_ip(&local, from);
        enet_address_set_host_ip(&server, to.host.c_str());
        server.port = to.port;
        host = enet_host_create(&local, size, 2, 0, 0);
    }
    // The destructor frees the ENet host, so a copy would free it twice.
    Crowd(const Crowd&) = delete;
    ~Crowd() { enet_host_destroy(host); }

    void send(ENetPeer& peer, const Request& request) {
        const std::string bytes = encode(request);
        enet_peer_send(&peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    void poll() {
        // At most 64 connections start in each poll: a crowd of 1100 needs 18 ticks, or 0.18
        // seconds of virtual time.
        for (int count = 0; count < 64 && unopened > 0; ++count, --unopened)
            enet_host_connect(host, &server, 2, 0);
        ENetEvent event{};
        // With answers off, the loop ends before it touches the socket, so the server's replies
        // stay unread. The flush below still sends the connection requests out.
        for (int count = 0; count < 10'000 && answers && enet_host_service(host, &event, 0) > 0; ++count) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                ++connected;
                send(*event.peer, Hello{.version = "0.1"});
                if (onConnected)
                    onConnected(*event.peer);
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                // ENet hands over the number that the server gave when it disconnected the peer,
                // which here is a Cause.
                refusals.push_back(static_cast<Cause>(event.data));
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                notices.push_back(
                    decodeNotice({reinterpret_cast<char*>(event.packet->data), event.packet->dataLength}).value());
                // A received packet belongs to the receiver, and it may go only after its bytes
                // have been decoded.
                enet_packet_destroy(event.packet);
            }
        }
        enet_host_flush(host);
    }
};

/// A server with its own bounds, which a test may change, and crowds from several loopback addresses.
class NetCrowds : public Rig {
protected:
    explicit NetCrowds(int connectionsPerAddress = ServerSettings().connectionsPerAddress) {
        server.reset();
        server.emplace(ServerSettings{.address = {.port = 0},
                                      .connectionsPerAddress = connectionsPerAddress,
                                      .log = [this](const std::string& line) { log += line + "\n"; }},
                       clock);
        alsoTick = [this] {
            for (Crowd& crowd : crowds)
                crowd.poll();
        };
    }

    Crowd& crowd(const char* from, int size) { return crowds.emplace_back(from, server->address(), size); }

    // A list, because tests hold on to a Crowd while they add another, and its elements never
    // move.
    std::list<Crowd> crowds;
};

TEST_F(NetCrowds, OneAddressCannotTakeEveryConnection) {
    const int slots = ServerSettings().maxPeers;
    Crowd& mallory = crowd("127.0.0.1", slots);
    run(4);
    // The crowd asks for as many connections as the server has slots, but only its address's share
    // may remain.
    EXPECT_EQ(server->peerCount(), ServerSettings().connectionsPerAddress);
    EXPECT_THAT(mallory.refusals, Contains(Cause::crowded));
    EXPECT_NE(log.find("refused: " + std::string(describe(Cause::crowded))), std::string::npos);

    Crowd& neighbour = crowd("127.0.0.2", 1);
    run(1);
    EXPECT_EQ(neighbour.heard<Connected>().size(), 1);
}

TEST_F(NetCrowds, HandshakesLeftHalfOpenCannotTakeEveryConnection) {
    crowd("127.0.0.1", ServerSettings().maxPeers).answers = false;
    run(2);
    Crowd& neighbour = crowd("127.0.0.2", 1);
    run(1);
    EXPECT_EQ(neighbour.heard<Connected>().size(), 1);
}

class NetRoomCrowds : public NetCrowds {
protected:
    // Lifts the bound on connections per address up to the number of slots, so that the bound on
    // rooms is the one that the crowd meets.
    NetRoomCrowds() : NetCrowds(ServerSettings().maxPeers) {}
};

TEST_F(NetRoomCrowds, OneAddressCannotMakeEveryRoom) {
    const auto create = [](Crowd& crowd) {
        // Runs after Hello has been sent on the same reliable channel, so the server gets the two
        // in that order.
        crowd.onConnected = [&](ENetPeer& peer) { crowd.send(peer, CreateRoom{"Mallory", "", 2}); };
    };
    Crowd& mallory = crowd("127.0.0.1", 1100);
    create(mallory);
    run(4);
    EXPECT_EQ(mallory.connected, 1100);
    EXPECT_EQ(std::ssize(mallory.heard<Joined>()), ServerSettings().roomsPerAddress);
    const std::vector<JoinFailed> failures = mallory.heard<JoinFailed>();
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures[0].message, "Too many games are open from your address.");

    Crowd& neighbour = crowd("127.0.0.2", 1);
    create(neighbour);
    run(1);
    EXPECT_EQ(neighbour.heard<Joined>().size(), 1);
    EXPECT_EQ(server->roomCount(), ServerSettings().roomsPerAddress + 1);
}

} // namespace
} // namespace cinder::net
