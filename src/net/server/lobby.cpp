/*
 * Keeps the rooms by name and sends their listings to the watching peers. A new watcher gets the
 * list at once, while later changes only set a flag, which `publish` turns into one message for
 * all watchers. The searches return pointers into the map, which stay good until that room is
 * removed.
 */
#include "net/server/lobby.hpp"

namespace cinder::net {
namespace {

constexpr double secondsBetweenLists = 0.5;

bool matches(const Properties& shown, const Properties& filter) {
    // An empty filter matches every room.
    return std::ranges::all_of(filter.entries, [&](const auto& wanted) {
        return std::ranges::find(shown.entries, wanted) != shown.entries.end();
    });
}

} // namespace

Room* Lobby::find(const std::string& name) {
    const auto found = rooms.find(name);
    return found == rooms.end() ? nullptr : &found->second;
}

Room* Lobby::findFor(const Properties& filter) {
    Room* best = nullptr;
    for (auto& [name, room] : rooms) {
        const RoomState& state = room.state();
        if (!state.open || !state.visible || room.isFull())
            continue;
        // Only a strictly fuller room replaces the best so far, so among equals the first by name
        // wins.
        const bool fuller = !best || state.playerCount() > best->state().playerCount();
        if (fuller && matches(room.listing().properties, filter))
            best = &room;
    }
    return best;
}

Room& Lobby::add(std::string name, int maxPlayers, const Properties& properties) {
    // A taken name is replaced, not refused. The counter never goes back, so a generated number is
    // not tried twice.
    while (name.empty() || rooms.contains(name))
        name = "Room " + std::to_string(++lastRoomNumber);
    const RoomState state{.name = name, .maxPlayers = maxPlayers, .properties = properties};
    return rooms.try_emplace(name, transport, state).first->second;
}

void Lobby::remove(const Room& room) {
    rooms.erase(rooms.find(room.state().name));
}

void Lobby::watch(PeerId peer) {
    watchers.insert(peer);
    tell(transport, peer, list());
}

void Lobby::publish(double now) {
    // A change that comes too early keeps its flag: after a list at 10.0, a change at 10.2 goes
    // out with the first call from 10.5 on.
    if (!changed || now < nextList)
        return;
    changed = false;
    nextList = now + secondsBetweenLists;
    if (!watchers.empty())
        tell(transport, std::vector(watchers.begin(), watchers.end()), list());
}

RoomList Lobby::list() const {
    RoomList list;
    for (const auto& [name, room] : rooms)
        if (room.state().visible)
            list.rooms.push_back(room.listing());
    return list;
}

} // namespace cinder::net
