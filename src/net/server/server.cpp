#include "net/server/server.hpp"

#include "net/protocol/codec.hpp"
#include "net/protocol/contract.hpp"

#include <thread>

namespace cinder::net {
namespace {

constexpr double secondsToSayHello = 10;
constexpr double longestDebt = 5;                ///< seconds: lets through what piled up during a stall
constexpr double oldestState = 1;                ///< seconds: receivers extrapolate over a stream message's age
constexpr double longestRelayDebt = 1;           ///< seconds: what a sender may have passed on at once
constexpr std::size_t mostHeldBytes = 64 * 1024; ///< a sender that runs this far ahead of its due is flooding

template <class Message, class... Others>
constexpr bool isOneOf = (std::is_same_v<Message, Others> || ...);

/// What a request costs, in seconds. A master that runs a full room of bots spends about half of what it may.
double costOf(const Request& request, std::size_t bytes) {
    const bool dear = std::visit(
        []<class Message>(const Message&) {
            return isOneOf<Message, JoinLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, LoadLevel, Subscribe,
                           Publish>;
        },
        request);
    return (dear ? 0.1 : 0.0005) + static_cast<double>(bytes) / 128'000;
}

/// Whether the others in the room hear of it. Their time is the sender's to pay for, not theirs.
bool isRelayed(const Request& request) {
    return std::visit(
        []<class Message>(const Message&) {
            return isOneOf<Message, RoomChange, PlayerChange, SetOpen, SetVisible, LoadLevel, CreateObject,
                           DestroyObject, RemoteCall, ObjectState, Publish>;
        },
        request);
}

/// What passing a request on to one player costs its sender, in seconds: the most of what it is given a second.
double relayCostOf(std::size_t bytes) {
    return std::max(1.0 / limits::relayedPerSecond, static_cast<double>(bytes) / limits::relayedBytesPerSecond);
}

} // namespace

Server::Server(const ServerSettings& settings, const Clock& clock)
    // Connections over the bound are told why they are refused, and a further as many are not even answered.
    : Server(settings, clock,
             listenOn(settings.address, settings.maxPeers, 2 * settings.connectionsPerAddress, clock)) {}

Server::Server(ServerSettings settings, Clock clock, std::unique_ptr<Transport> transport)
    : settings(std::move(settings)), clock(std::move(clock)), transport(std::move(transport)),
      startedAt(this->clock()) {}

void Server::poll() {
    now = epoch + (clock() - startedAt);
    transport->poll(*this);
    release();
    if (now >= nextSweep) {
        nextSweep = now + 1;
        sweep();
    }
    for (auto& [version, lobby] : lobbies)
        lobby.publish(now);
    transport->flush();
}

void Server::runUntil(const std::function<bool()>& stop) {
    while (!stop()) {
        poll();
        std::this_thread::sleep_for(peers.empty() ? 10 * beat : beat);
    }
}

std::size_t Server::roomCount() const {
    std::size_t count = 0;
    for (const auto& [version, lobby] : lobbies)
        count += lobby.roomCount();
    return count;
}

void Server::connected(PeerId id) {
    std::string host = transport->addressOf(id).host;
    const auto fromThere = std::ranges::count_if(peers, [&](const auto& entry) { return entry.second.host == host; });
    if (fromThere >= settings.connectionsPerAddress) {
        log(id, "refused: " + std::string(describe(Cause::crowded)));
        return transport->close(id, Cause::crowded);
    }
    peers[id] = {.id = id, .host = std::move(host), .connectedAt = now};
}

void Server::received(PeerId id, std::string_view bytes) {
    const auto found = peers.find(id);
    if (found == peers.end())
        return;
    Peer& peer = found->second;

    // Hello comes first, and only once.
    std::optional<Request> request = decodeRequest(bytes);
    if (!request || std::holds_alternative<Hello>(*request) != !peer.lobby)
        return drop(peer, Cause::rubbish);
    peer.paidUntil = std::max(peer.paidUntil, now) + costOf(*request, bytes.size());
    if (peer.paidUntil > now + longestDebt)
        return drop(peer, Cause::flooding);

    if (auto* state = std::get_if<ObjectState>(&*request))
        state->sentAt = std::clamp(state->sentAt, now - oldestState, now);
    if (channelFor(*request) == Channel::unreliable) {
        // Streams and clock probes keep no order, and are worth nothing late: none waits, and an unpaid stream is lost.
        if (!payForRelay(peer, *request, bytes.size()))
            return;
    } else if (!peer.held.empty() || !payForRelay(peer, *request, bytes.size())) {
        return hold(peer, std::move(*request), bytes.size());
    }
    dispatch(peer, *request);
}

/// Charges the sender for each player in its room who will hear of the request, or says that it must wait.
bool Server::payForRelay(Peer& peer, const Request& request, std::size_t bytes) {
    if (!peer.room || !isRelayed(request))
        return true;
    if (peer.relayedUntil > now + longestRelayDebt)
        return false;
    const auto others = static_cast<double>(peer.room->state().playerCount() - 1);
    peer.relayedUntil = std::max(peer.relayedUntil, now) + others * relayCostOf(bytes);
    return true;
}

/// Slows a sender down to what its room can be asked to hear, so that a flood costs the flooder, not the others.
void Server::hold(Peer& peer, Request request, std::size_t bytes) {
    peer.heldBytes += bytes;
    if (peer.heldBytes > mostHeldBytes)
        return drop(peer, Cause::flooding);
    peer.held.emplace_back(std::move(request), bytes);
    holding.insert(peer.id);
}

/// Handles what was held back, in order, as far as the senders have paid for it.
void Server::release() {
    for (const PeerId id : std::vector(holding.begin(), holding.end())) {
        // A request may drop its own sender.
        for (auto found = peers.find(id); found != peers.end(); found = peers.find(id)) {
            Peer& peer = found->second;
            if (peer.held.empty()) {
                holding.erase(id);
                break;
            }
            auto& [request, bytes] = peer.held.front();
            if (!payForRelay(peer, request, bytes))
                break;
            const Request next = std::move(request);
            peer.heldBytes -= bytes;
            peer.held.pop_front();
            dispatch(peer, next);
        }
    }
}

void Server::dispatch(Peer& peer, const Request& request) {
    std::visit([&](const auto& message) { handle(peer, message); }, request);
}

void Server::closed(PeerId id, Cause cause) {
    const auto found = peers.find(id);
    if (found != peers.end() || cause == Cause::stalled)
        log(id, describe(cause));
    if (found != peers.end())
        forget(found->second);
}

void Server::handle(Peer& peer, const Hello& request) {
    if (request.revision != protocolRevision)
        return drop(peer, Cause::outdated);
    peer.lobby = &lobbies.try_emplace(request.version, *transport).first->second;
    tell(*transport, peer.id, Connected{now});
    log(peer.id, "connected with version " + request.version);
}

void Server::handle(Peer& peer, const Ping& request) {
    tell(*transport, peer.id, Pong{request.clientTime, now});
}

void Server::handle(Peer& peer, const JoinLobby&) {
    peer.wantsList = true;
    if (!peer.room)
        peer.lobby->watch(peer.id);
}

void Server::handle(Peer& peer, const CreateRoom& request) {
    const auto madeThere =
        std::ranges::count_if(roomMakers, [&](const auto& entry) { return entry.second == peer.host; });
    const char* failure = peer.room                                                ? "You are already in a room."
                          : !areRoomKeys(request.properties)                       ? "The room's settings are invalid."
                          : peer.lobby->find(request.name)                         ? "A room of that name exists."
                          : std::cmp_greater_equal(roomCount(), settings.maxRooms) ? "The server is full."
                          : madeThere >= settings.roomsPerAddress ? "Too many games are open from your address."
                                                                  : nullptr;
    if (failure)
        return tell(*transport, peer.id, JoinFailed{JoinFailed::Attempt::create, failure});
    Room& room = peer.lobby->add(request.name, request.maxPlayers, request.properties);
    roomMakers[&room] = peer.host;
    enter(peer, room, request.nickname);
}

void Server::handle(Peer& peer, const JoinRoom& request) {
    Room* room = peer.lobby->find(request.name);
    const char* failure = peer.room             ? "You are already in a room."
                          : !room               ? "That game no longer exists."
                          : !room->state().open ? "That game has already started."
                          : room->isFull()      ? "That game is full."
                                                : nullptr;
    if (failure)
        return tell(*transport, peer.id, JoinFailed{JoinFailed::Attempt::join, failure});
    enter(peer, *room, request.nickname);
}

void Server::handle(Peer& peer, const JoinRandomRoom& request) {
    Room* room = peer.room ? nullptr : peer.lobby->findFor(request.filter);
    if (!room)
        return tell(*transport, peer.id, JoinFailed{JoinFailed::Attempt::joinRandom, "No open game was found."});
    enter(peer, *room, request.nickname);
}

void Server::handle(Peer& peer, const LeaveRoom&) {
    // Answered even outside a room: the client may be calling off a join that has failed.
    leave(peer);
    tell(*transport, peer.id, Left{});
    if (peer.wantsList)
        peer.lobby->watch(peer.id);
}

void Server::handle(Peer& peer, const Kick& request) {
    if (!peer.room || peer.actor != peer.room->state().master)
        return refuse(peer, "only the master may kick");
    if (request.actor != peer.actor && peer.room->state().player(request.actor))
        drop(peers.at(peer.room->peerOf(request.actor)), Cause::kicked);
}

template <class RoomRequest>
void Server::handle(Peer& peer, const RoomRequest& request) {
    // A stream travels apart from the rest, so it can trail its sender's leaving.
    if (!peer.room)
        return;
    if (const Refusal refusal = peer.room->handle(peer.actor, request))
        return refuse(peer, *refusal);
    if constexpr (isOneOf<RoomRequest, SetOpen, SetVisible>)
        peer.lobby->noteChange();
    if constexpr (std::is_same_v<RoomRequest, RoomChange>)
        if (!shownInLobby(request.changes).entries.empty())
            peer.lobby->noteChange();
}

void Server::enter(Peer& peer, Room& room, const std::string& nickname) {
    peer.lobby->stopWatching(peer.id);
    peer.lobby->noteChange();
    peer.room = &room;
    // No block is given twice, so a late stream from an earlier room can never name an object of this one.
    peer.actor = room.enter(peer.id, nickname, ++lastBlock * idsPerBlock);
}

void Server::leave(Peer& peer) {
    Room* room = std::exchange(peer.room, nullptr);
    if (!room)
        return;
    room->leave(peer.actor);
    if (room->state().players.empty()) {
        roomMakers.erase(room);
        peer.lobby->remove(*room);
    }
    peer.lobby->noteChange();
}

void Server::refuse(Peer& peer, const std::string& reason) {
    tell(*transport, peer.id, Refused{reason});
    if (now >= peer.nextRefusalLogged) {
        peer.nextRefusalLogged = now + 1;
        log(peer.id, "refused: " + reason);
    }
}

void Server::drop(Peer& peer, Cause cause) {
    log(peer.id, "dropped: " + std::string(describe(cause)));
    transport->close(peer.id, cause);
    forget(peer);
}

void Server::forget(Peer& peer) {
    leave(peer);
    if (peer.lobby)
        peer.lobby->stopWatching(peer.id);
    holding.erase(peer.id);
    peers.erase(PeerId{peer.id});
}

void Server::sweep() {
    std::vector<PeerId> silent;
    std::set<const Lobby*> used;
    for (const auto& [id, peer] : peers) {
        if (peer.lobby)
            used.insert(peer.lobby);
        else if (now - peer.connectedAt > secondsToSayHello)
            silent.push_back(id);
    }
    for (const PeerId id : silent)
        drop(peers.at(id), Cause::stalled);
    std::erase_if(lobbies, [&](const auto& entry) { return !used.contains(&entry.second); });
}

void Server::log(PeerId id, std::string_view what) const {
    if (settings.log)
        settings.log(transport->addressOf(id).text() + " " + std::string(what));
}

} // namespace cinder::net
