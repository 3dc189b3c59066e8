#pragma once

#include "net/server/lobby.hpp"

#include <chrono>
#include <list>
#include <unordered_map>

namespace cinder::net {

/// Where the server listens, and how much it takes on.
struct ServerSettings {
    Address address; ///< port 0 takes any free one
    int maxPeers = 2048;
    int maxRooms = limits::rooms;
    /// Far more than a household behind one router needs, and far less than the whole server.
    int connectionsPerAddress = 16;
    int roomsPerAddress = 8;
    Log log; ///< told who comes, goes, is dropped or is refused, and why
};

/// The room and chat server. It has no thread of its own: it works only inside `poll`.
/// Destroying it tells every client that it has stopped.
class Server : private Transport::Receiver {
public:
    /// The network clock's reading when a server starts: far above the length of any match.
    static constexpr double epoch = 100'000;
    /// The pause between polls. It gathers packets into batches, which costs far less than waking for each.
    static constexpr std::chrono::milliseconds beat{2};

    /// Listens on UDP. Throws `std::runtime_error` if it cannot.
    Server(const ServerSettings& settings, const Clock& clock);
    Server(ServerSettings settings, Clock clock, std::unique_ptr<Transport> transport);
    virtual ~Server() = default;

    /// Handles what has arrived and sends the answers. Never blocks.
    void poll();
    /// Polls at a steady beat of real time, for a process that does nothing else.
    void runUntil(const std::function<bool()>& stop);

    Address address() const { return transport->localAddress(); }
    double time() const { return now; }
    std::size_t peerCount() const { return peers.size(); }
    std::size_t roomCount() const;

private:
    struct Peer {
        PeerId id = 0;
        std::string host; ///< the address that it comes from, without the port
        double connectedAt = 0;
        double paidUntil = 0;    ///< every request costs time; a peer too far in debt is flooding
        double relayedUntil = 0; ///< so does each player who hears what it sends, which a peer in debt waits for
        std::list<std::pair<Request, std::size_t>> held; ///< with their sizes, in the order that they came
        std::size_t heldBytes = 0;
        Lobby* lobby = nullptr; ///< of its version; null until it has said hello
        bool wantsList = false;
        Room* room = nullptr;
        int actor = 0;
        double nextRefusalLogged = 0;
    };

    void connected(PeerId id) override;
    void received(PeerId id, std::string_view bytes) override;
    void closed(PeerId id, Cause cause) override;

    bool payForRelay(Peer& peer, const Request& request, std::size_t bytes);
    void hold(Peer& peer, Request request, std::size_t bytes);
    void release();
    void dispatch(Peer& peer, const Request& request);

    // A handler may drop its peer, so the caller touches it no more.
    void handle(Peer& peer, const Hello& request);
    void handle(Peer& peer, const Ping& request);
    void handle(Peer& peer, const JoinLobby& request);
    void handle(Peer& peer, const CreateRoom& request);
    void handle(Peer& peer, const JoinRoom& request);
    void handle(Peer& peer, const JoinRandomRoom& request);
    void handle(Peer& peer, const LeaveRoom& request);
    void handle(Peer& peer, const Kick& request);
    template <class RoomRequest>
    void handle(Peer& peer, const RoomRequest& request);

    void enter(Peer& peer, Room& room, const std::string& nickname);
    void leave(Peer& peer);
    void refuse(Peer& peer, const std::string& reason);
    void drop(Peer& peer, Cause cause);
    void forget(Peer& peer);
    void sweep();
    void log(PeerId id, std::string_view what) const;

    ServerSettings settings;
    Clock clock;
    std::unique_ptr<Transport> transport;
    double startedAt;
    double now = epoch;
    double nextSweep = 0;
    std::unordered_map<PeerId, Peer> peers;
    std::map<std::string, Lobby> lobbies;          ///< by game version
    std::map<const Room*, std::string> roomMakers; ///< the address that made each room
    std::set<PeerId> holding;                      ///< the peers with requests held back
    ObjectId lastBlock = 0;
};

} // namespace cinder::net
