#pragma once

#include "net/server/room.hpp"

#include <set>

namespace cinder::net {

/// The rooms of one game version, and the players who watch their list.
class Lobby {
public:
    explicit Lobby(Transport& transport) : transport(transport) {}

    Room* find(const std::string& name);
    /// The fullest open, visible room with a free place whose listing matches, so that matches start soon.
    Room* findFor(const Properties& filter);
    /// Adds an empty room under a name that is not taken. With no name it chooses one.
    Room& add(std::string name, int maxPlayers, const Properties& properties);
    void remove(const Room& room);
    std::size_t roomCount() const { return rooms.size(); }

    /// Sends the list at once, and again after changes.
    void watch(PeerId peer);
    void stopWatching(PeerId peer) { watchers.erase(peer); }
    void noteChange() { changed = true; }
    /// Sends the list to the watchers if it has changed, but only a few times a second however busy the rooms are.
    void publish(double now);

private:
    RoomList list() const;

    Transport& transport;
    std::map<std::string, Room> rooms;
    std::set<PeerId> watchers;
    bool changed = false;
    double nextList = 0;
    std::uint64_t lastRoomNumber = 0;
};

} // namespace cinder::net
