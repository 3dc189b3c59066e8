#pragma once

#include "net/protocol/messages.hpp"
#include "net/protocol/transport.hpp"

#include <array>
#include <deque>

namespace cinder::net {

void tell(Transport& transport, std::span<const PeerId> peers, const Notice& notice);
inline void tell(Transport& transport, PeerId peer, const Notice& notice) {
    tell(transport, {&peer, 1}, notice);
}

/// Why a request was not carried out, or nothing if it was.
using Refusal = std::optional<std::string>;

/// One room on the server: its players, properties, objects and chat channel, and who may change which.
class Room {
public:
    Room(Transport& transport, RoomState state) : transport(transport), current(std::move(state)) {}

    const RoomState& state() const { return current; }
    RoomListing listing() const;
    bool isFull() const { return current.playerCount() >= current.maxPlayers; }
    PeerId peerOf(int actor) const { return seats[actor].peer; }

    /// Seats a player in a room that is not full, brings it up to date and returns its actor number.
    int enter(PeerId peer, const std::string& nickname, ObjectId firstId);
    /// Takes its objects and kept calls with it, and hands over to a new master if need be.
    void leave(int actor);

    Refusal handle(int actor, const RoomChange& request);
    Refusal handle(int actor, const PlayerChange& request);
    Refusal handle(int actor, const SetOpen& request);
    Refusal handle(int actor, const SetVisible& request);
    Refusal handle(int actor, const LoadLevel& request);
    Refusal handle(int actor, const CreateObject& request);
    Refusal handle(int actor, const DestroyObject& request);
    Refusal handle(int actor, const RemoteCall& request);
    Refusal handle(int actor, const ObjectState& request);
    Refusal handle(int actor, const Subscribe& request);
    Refusal handle(int actor, const Publish& request);

private:
    struct Seat {
        PeerId peer = 0;
        ObjectId nextId = 0; ///< ids are used once each, rising, up to `endId`
        ObjectId endId = 0;
        bool subscribed = false;
    };
    struct Object {
        ObjectCreated creation;
        std::vector<Called> keptCalls;

        ObjectId id() const { return creation.object.id; }
    };

    std::vector<Object>::iterator find(ObjectId id) { return std::ranges::find(objects, id, &Object::id); }
    void tellIf(const auto& hears, const Notice& notice);
    void tellAll(const Notice& notice);
    void tellOthers(int actor, const Notice& notice);

    Transport& transport;
    RoomState current;
    std::array<Seat, limits::players> seats; ///< by actor number
    std::optional<LoadLevel> level;
    std::vector<Object> objects; ///< oldest first
    std::deque<ChatLine> history;
};

} // namespace cinder::net
