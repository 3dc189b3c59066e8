#pragma once

#include "net/server/lobby.hpp"

#include <chrono>
#include <unordered_map>

namespace cinder::net {

/// Where the server listens, and how much it takes on.
struct ServerSettings {
    Address address; ///< port 0 takes any free one
    int maxPeers = 2048;
    int maxRooms = limits::rooms;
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
        double connectedAt = 0;
        double paidUntil = 0;   ///< every request costs time; a peer too far in debt is flooding
        Lobby* lobby = nullptr; ///< of its version; null until it has said hello
        bool wantsList = false;
        Room* room = nullptr;
        int actor = 0;
        double nextRefusalLogged = 0;
    };

    void connected(PeerId id) override;
    void received(PeerId id, std::string_view bytes) override;
    void closed(PeerId id, Cause cause) override;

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
    std::map<std::string, Lobby> lobbies; ///< by game version
    ObjectId lastBlock = 0;
};

} // namespace cinder::net
