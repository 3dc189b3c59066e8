// How each notice changes what a client knows.

#include "net/client/client.hpp"

namespace cinder::net {

/// A stream message that was held back for longer than this, in seconds, would only mislead.
constexpr double staleAfter = 2;

// Hands out at most one notice per call, applied just before it is returned, so the caller sees
// the client's state as of that notice while later ones wait in the inbox. A notice whose `apply`
// gives false is dropped and the loop goes on.
std::optional<Notice> Client::next() {
    while (!inbox.empty()) {
        Notice notice = std::move(inbox.front());
        inbox.pop_front();
        if (std::visit([this](const auto& message) { return this->apply(message); }, notice))
            return notice;
    }
    return std::nullopt;
}

bool Client::apply(const Connected&) {
    if (current != State::connecting)
        return false;
    current = State::connected;
    return true;
}

// Accepted in whatever state the client is, so a disconnection always reaches the caller.
bool Client::apply(const Disconnected&) {
    current = State::disconnected;
    listings.clear();
    forgetRoom();
    return true;
}

bool Client::apply(const RoomList& notice) {
    listings = notice.rooms;
    return true;
}

bool Client::apply(const Joined& notice) {
    // The room must list both this client and the master before anything is stored. `PlayerLeft`
    // keeps that true afterwards.
    if (current != State::joining || !notice.room.player(notice.actor) || !notice.room.player(notice.room.master))
        return false;
    current = State::inRoom;
    joined = notice.room;
    self = notice.actor;
    nextId = notice.firstId;
    return true;
}

bool Client::apply(const JoinFailed&) {
    if (current != State::joining)
        return false;
    current = State::connected;
    return true;
}

bool Client::apply(const Left&) {
    if (current != State::leaving)
        return false;
    current = State::connected;
    forgetRoom();
    return true;
}

bool Client::apply(const Refused& notice) {
    warn("the server refused a request: " + notice.reason);
    return true;
}

bool Client::applyInRoom(const PlayerEntered& notice) {
    // With `maxPlayers` 4, actors 0 to 3 may enter. Number 4 is already `botId(0, 4)`, the first
    // bot.
    if (joined.player(notice.player.actor) || notice.player.actor >= joined.maxPlayers)
        return false;
    joined.add(notice.player);
    return true;
}

bool Client::applyInRoom(const PlayerLeft& notice) {
    const int leaver = notice.player.actor;
    // All checks come before the removal, so a refused notice leaves the roster whole, and neither
    // this client nor the named master can be the one removed.
    if (leaver == self || leaver == notice.master || !joined.player(leaver) || !joined.player(notice.master))
        return false;
    joined.remove(leaver);
    joined.master = notice.master;
    return true;
}

bool Client::applyInRoom(const RoomChange& notice) {
    // One bad key refuses the whole notice, so the properties are never merged in part.
    if (!areRoomKeys(notice.changes))
        return false;
    joined.properties.merge(notice.changes);
    return true;
}

bool Client::applyInRoom(const PlayerChange& notice) {
    Player* player = joined.player(notice.actor);
    if (!player || !arePlayerKeys(notice.changes))
        return false;
    player->properties.merge(notice.changes);
    return true;
}

bool Client::applyInRoom(const SetOpen& notice) {
    joined.open = notice.open;
    return true;
}

bool Client::applyInRoom(const SetVisible& notice) {
    joined.visible = notice.visible;
    return true;
}

bool Client::applyInRoom(const LoadLevel&) {
    // From here on, a state for an object of the old level finds no owner and is dropped.
    owners.clear();
    return true;
}

bool Client::applyInRoom(const ObjectCreated& notice) {
    // (16 + 1) * 128 = 2176 objects, which bounds the map however many notices come.
    constexpr std::size_t mostObjects = (limits::players + 1) * limits::objectsPerPlayer;
    const bool ownerKnown = notice.owner == theRoom || joined.player(notice.owner);
    // For an id already in use `try_emplace` inserts nothing, so the first owner stays and the
    // notice is dropped.
    return ownerKnown && !isPlaced(notice.object.id) && owners.size() < mostObjects &&
           owners.try_emplace(notice.object.id, notice.owner).second;
}

bool Client::applyInRoom(const DestroyObject& notice) {
    return owners.erase(notice.id) > 0;
}

bool Client::applyInRoom(const Called& notice) {
    // The server has checked the sender against the master of that moment, which a kept call may have outlived.
    return ownerOf(notice.call.object).has_value();
}

bool Client::applyInRoom(const ObjectState& notice) {
    // At time 102, a state sent at 100.5 passes and one sent at 100 does not. States of objects
    // that this client runs itself are ignored.
    return owners.contains(notice.object) && !runs(notice.object) && time() - notice.sentAt < staleAfter;
}

bool Client::applyInRoom(const ChatLines&) {
    // Even an empty batch sets this, since the first one answers `Subscribe`.
    subscribed = true;
    return true;
}

} // namespace cinder::net
