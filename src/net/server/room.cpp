/*
 * Runs one room on the server: a request is checked against its sender's rights, then applied to
 * the stored state and passed on, or answered with a reason for refusal. Players are found by
 * actor number, which also indexes their seats. Newcomers are brought up to date from the stored
 * state, level, objects and kept calls, so whatever later players must know has to be stored as
 * well as sent. Object streams are only passed on.
 */
#include "net/server/room.hpp"

#include "net/protocol/codec.hpp"
#include "net/protocol/contract.hpp"

namespace cinder::net {

void tell(Transport& transport, std::span<const PeerId> peers, const Notice& notice) {
    // The notice is encoded once for the whole group, and not at all if nobody is to hear it.
    if (!peers.empty())
        transport.send(peers, channelFor(notice), encode(notice));
}

void Room::tellIf(const auto& hears, const Notice& notice) {
    std::array<PeerId, limits::players> peers;
    std::size_t count = 0;
    for (const Player& player : current.players)
        if (hears(player.actor))
            peers[count++] = peerOf(player.actor);
    tell(transport, {peers.data(), count}, notice);
}

void Room::tellAll(const Notice& notice) {
    tellIf([](int) { return true; }, notice);
}

void Room::tellOthers(int actor, const Notice& notice) {
    tellIf([&](int listener) { return listener != actor; }, notice);
}

RoomListing Room::listing() const {
    return {current.name, current.playerCount(), current.maxPlayers, current.open, shownInLobby(current.properties)};
}

int Room::enter(PeerId peer, const std::string& nickname, ObjectId firstId) {
    Player player{.nickname = nickname};
    // Takes the first free number, so one that a leaver had can be given out again. That is why
    // `leave` must clear away everything that is tied to the old number.
    while (current.player(player.actor))
        ++player.actor;
    // Sent before the newcomer is added, so only those already present hear it. The newcomer
    // learns of itself from `Joined`, which holds the state with it included.
    tellAll(PlayerEntered{player});
    current.add(player);
    // Replacing the whole seat also clears the chat subscription of whoever had this number
    // before.
    seats[player.actor] = {.peer = peer, .nextId = firstId, .endId = firstId + idsPerBlock};

    tell(transport, peer, Joined{current, player.actor, firstId});
    if (level)
        tell(transport, peer, *level);
    for (const Object& object : objects)
        tell(transport, peer, object.creation);
    // A second pass, so that every object has been sent before the first kept call. Calls stay in
    // order within an object, but not between objects.
    for (const Object& object : objects)
        for (const Called& call : object.keptCalls)
            tell(transport, peer, call);
    return player.actor;
}

void Room::leave(int actor) {
    // A copy, because `PlayerLeft` needs the player after it has been removed. The actor must be
    // in the room.
    const Player leaver = *current.player(actor);
    current.remove(actor);
    // The server discards an empty room, so there is nobody to tell and nothing to hand over.
    if (current.players.empty())
        return;

    for (Object& object : objects) {
        // Calls by the leaver are dropped from everyone's objects, not just its own, or a newcomer
        // with the same number would appear to have sent them.
        std::erase_if(object.keptCalls, [&](const Called& call) { return call.sender == actor; });
        if (object.creation.owner == actor)
            tellAll(DestroyObject{object.id()});
    }
    // Erased only after the loop, which would otherwise be walking a vector that changes under it.
    // Room objects stay, as their owner is `theRoom`.
    std::erase_if(objects, [&](const Object& object) { return object.creation.owner == actor; });

    const bool wasMaster = current.master == actor;
    // The new master is chosen before `PlayerLeft` goes out, since that notice already carries its
    // number.
    if (wasMaster)
        current.master = current.players.front().actor;
    tellAll(PlayerLeft{leaver, current.master});
    if (wasMaster)
        tellAll(MasterSwitched{});
}

Refusal Room::handle(int actor, const RoomChange& request) {
    if (!areRoomKeys(request.changes))
        return "a room has no such key, or not of that type";
    if (actor != current.master && !anyoneMayWrite(request.changes, current))
        return "only the master may write that key of the room";
    current.properties.merge(request.changes);
    tellAll(request);
    return {};
}

Refusal Room::handle(int actor, const PlayerChange& request) {
    if (!arePlayerKeys(request.changes))
        return "a player has no such key, or not of that type";
    // The master passes both this test and the next. Anyone else may write only to itself, and
    // there only the keys that `mayWriteOwn` allows.
    if (actor != current.master && actor != request.actor)
        return "only the master may write another player's properties";
    if (actor != current.master && !mayWriteOwn(request.changes))
        return "only the master may write a player's figures";
    // A player who has left meanwhile is passed over without a refusal.
    if (Player* player = current.player(request.actor)) {
        player->properties.merge(request.changes);
        tellAll(request);
    }
    return {};
}

Refusal Room::handle(int actor, const SetOpen& request) {
    if (actor != current.master)
        return "only the master may open or close the room";
    current.open = request.open;
    tellAll(request);
    return {};
}

Refusal Room::handle(int actor, const SetVisible& request) {
    if (actor != current.master)
        return "only the master may show or hide the room";
    current.visible = request.visible;
    tellAll(request);
    return {};
}

Refusal Room::handle(int actor, const LoadLevel& request) {
    if (actor != current.master)
        return "only the master may load a level";
    level = request;
    // Room objects go too, and no `DestroyObject` is sent for any of them. Whoever enters later
    // gets the stored level and only the objects made after it.
    objects.clear();
    tellAll(request);
    return {};
}

Refusal Room::handle(int actor, const CreateObject& request) {
    Seat& seat = seats[actor];
    // No `DestroyObject` goes back here, unlike below, because the id may be that of another
    // object.
    if (request.id < seat.nextId || request.id >= seat.endId)
        return "that object id is not the sender's to use";
    // Ids may be skipped but not revisited: with `nextId` at 100, a request for 103 moves it to
    // 104, and 100 to 102 are lost. The id is spent even if the creation is refused below.
    seat.nextId = request.id + 1;

    // The creator has made its own copy already.
    const auto undo = [&](const char* reason) {
        tell(transport, seat.peer, DestroyObject{request.id});
        return reason;
    };
    if (request.forRoom && actor != current.master)
        return undo("only the master may make room objects");
    const int owner = request.forRoom ? theRoom : actor;
    const auto sameOwner = [&](const Object& object) { return object.creation.owner == owner; };
    // Counted by owner, so all room objects share one allowance, apart from the master's own.
    if (std::ranges::count_if(objects, sameOwner) >= limits::objectsPerPlayer)
        return undo("too many objects");

    objects.push_back({.creation = {owner, request}});
    tellOthers(actor, objects.back().creation);
    return {};
}

// A message about an unknown object is no offence: it crossed with the object's end, or overtook its creation.

Refusal Room::handle(int actor, const DestroyObject& request) {
    const auto object = find(request.id);
    if (object == objects.end())
        return {};
    // `runner` turns the owner into the client in charge, so the master may destroy room objects.
    if (actor != current.runner(object->creation.owner))
        return "only its owner may destroy an object";
    objects.erase(object);
    tellOthers(actor, request);
    return {};
}

Refusal Room::handle(int actor, const RemoteCall& request) {
    const auto object = find(request.object);
    const bool created = object != objects.end();
    // Placed objects are in every client's scene and have no entry here, so they are let through
    // and treated as the room's.
    if (!created && !isPlaced(request.object))
        return {};
    if (!mayCall(request, actor, created ? object->creation.owner : theRoom, current))
        return "the contract does not allow that call of " + request.name;

    const Called call{actor, request};
    // A call over the limit, or on a placed object, still goes out to those present, but later
    // players will not get it.
    if (request.target == Target::allKept && created && object->keptCalls.size() < limits::keptCallsPerObject)
        object->keptCalls.push_back(call);
    if (request.target == Target::allViaServer)
        tellAll(call);
    else
        tellOthers(actor, call);
    return {};
}

Refusal Room::handle(int actor, const ObjectState& request) {
    const auto object = find(request.object);
    if (object == objects.end())
        return {};
    if (actor != current.runner(object->creation.owner))
        return "only its owner may stream an object";
    tellOthers(actor, request);
    return {};
}

Refusal Room::handle(int actor, const Subscribe& request) {
    if (request.channel != current.name)
        return "a player hears only the chat of its own room";
    seats[actor].subscribed = true;
    // Asking for 50 lines when 12 are stored gives those 12. With none stored, the answer is an
    // empty list.
    const auto count = std::min<std::ptrdiff_t>(request.history, std::ssize(history));
    tell(transport, peerOf(actor), ChatLines{{history.end() - count, history.end()}});
    return {};
}

Refusal Room::handle(int actor, const Publish& request) {
    if (!seats[actor].subscribed)
        return "not subscribed to the chat";
    // The oldest line makes way first, so the history never grows past its limit.
    if (history.size() == limits::chatHistory)
        history.pop_front();
    // The line holds the nickname rather than the actor number, so it still names its writer after
    // that player has left.
    history.push_back({current.player(actor)->nickname, request.text});
    tellIf([&](int listener) { return seats[listener].subscribed; }, ChatLines{{history.back()}});
    return {};
}

} // namespace cinder::net
