#pragma once

#include "net/protocol/room_state.hpp"

/// Every message between a client and the server. On the wire a message is the MessagePack array
/// `[its index in Request or Notice, [its fields]]`: raise `protocolRevision` whenever either changes.
namespace cinder::net {

constexpr int protocolRevision = 1;

/// Who receives a remote call.
enum class Target {
    all,          ///< the sender at once, the others when it reaches them
    others,       ///< everyone but the sender
    allKept,      ///< as `all`, and kept for those who join later, until its object or its sender goes
    allViaServer, ///< everyone when the server relays it, so that all see such calls in one order
};

/// Why a connection ended.
enum class Cause {
    lost,
    unreachable,
    left,
    kicked,
    serverStopped,
    outdated,
    rubbish,
    flooding,
    stalled,
    tooSlow,
    crowded
};
constexpr Cause lastCause = Cause::crowded;
std::string_view describe(Cause cause);

namespace field {
constexpr Range<ObjectId> object{1, ObjectId{1} << 62};
constexpr Range target{Target::all, Target::allViaServer};
} // namespace field

struct NoFields {
    static void fields(auto&, auto&) {}
};

// From a client. None says who sent it: the server knows.

struct Hello {
    int revision = protocolRevision;
    std::string version; ///< clients of different versions never meet
    static void fields(auto& m, auto& f) { f(m.revision, field::Range{0, 9999}), f(m.version, field::name); }
};

struct Ping {
    double clientTime = 0;
    static void fields(auto& m, auto& f) { f(m.clientTime, field::time); }
};

struct JoinLobby : NoFields {};

struct CreateRoom {
    std::string nickname;
    std::string name; ///< empty: the server names it
    int maxPlayers = 0;
    Properties properties;
    static void fields(auto& m, auto& f) {
        f(m.nickname, field::optionalName), f(m.name, field::optionalName);
        f(m.maxPlayers, field::roomSize), f(m.properties);
    }
};

struct JoinRoom {
    std::string nickname;
    std::string name;
    static void fields(auto& m, auto& f) { f(m.nickname, field::optionalName), f(m.name, field::optionalName); }
};

struct JoinRandomRoom {
    std::string nickname;
    Properties filter; ///< the room's listing must show each of these
    static void fields(auto& m, auto& f) { f(m.nickname, field::optionalName), f(m.filter); }
};

struct LeaveRoom : NoFields {};

struct Kick {
    int actor = 0;
    static void fields(auto& m, auto& f) { f(m.actor, field::actor); }
};

struct CreateObject {
    ObjectId id = 0;
    std::string name; ///< of the template to copy
    bool forRoom = false;
    glm::vec2 position{};
    Values data;
    static void fields(auto& m, auto& f) {
        f(m.id, field::object), f(m.name, field::Identifier{}), f(m.forRoom), f(m.position), f(m.data);
    }
};

struct RemoteCall {
    ObjectId object = 0;
    std::string name;
    Target target = Target::all;
    Values arguments;
    static void fields(auto& m, auto& f) {
        f(m.object, field::object), f(m.name, field::Identifier{}), f(m.target, field::target), f(m.arguments);
    }
};

struct Subscribe {
    std::string channel;
    int history = 0; ///< how many of the latest lines to send first
    static void fields(auto& m, auto& f) {
        f(m.channel, field::name), f(m.history, field::Range{0, limits::chatHistory});
    }
};

struct Publish {
    std::string text;
    static void fields(auto& m, auto& f) { f(m.text, field::sentence); }
};

// Both ways: a client asks, and the server tells the room if it was allowed to.

struct RoomChange {
    Properties changes;
    static void fields(auto& m, auto& f) { f(m.changes); }
};

struct PlayerChange {
    int actor = 0;
    Properties changes;
    static void fields(auto& m, auto& f) { f(m.actor, field::actor), f(m.changes); }
};

struct SetOpen {
    bool open = true;
    static void fields(auto& m, auto& f) { f(m.open); }
};

struct SetVisible {
    bool visible = true;
    static void fields(auto& m, auto& f) { f(m.visible); }
};

/// Ends every object of the room.
struct LoadLevel {
    std::string scene;
    static void fields(auto& m, auto& f) { f(m.scene, field::Identifier{}); }
};

struct DestroyObject {
    ObjectId id = 0;
    static void fields(auto& m, auto& f) { f(m.id, field::object); }
};

/// One message of an object's state stream. It may be lost, but never overtakes a later one.
struct ObjectState {
    ObjectId object = 0;
    double sentAt = 0; ///< network time
    Values values;
    static void fields(auto& m, auto& f) { f(m.object, field::object), f(m.sentAt, field::time), f(m.values); }
};

// From the server.

struct Connected {
    double serverTime = 0;
    static void fields(auto& m, auto& f) { f(m.serverTime, field::time); }
};

/// Made by the client itself, from how the connection ended.
struct Disconnected {
    Cause cause = Cause::lost;
    static void fields(auto& m, auto& f) { f(m.cause, field::Range{Cause::lost, lastCause}); }
};

struct Pong {
    double clientTime = 0;
    double serverTime = 0;
    static void fields(auto& m, auto& f) { f(m.clientTime, field::time), f(m.serverTime, field::time); }
};

/// Always the whole list.
struct RoomList {
    std::vector<RoomListing> rooms;
    static void fields(auto& m, auto& f) { f(m.rooms, field::Items{limits::rooms}); }
};

/// Followed by the room's level, its objects and their kept calls.
struct Joined {
    RoomState room;
    int actor = 0;
    ObjectId firstId = 0; ///< of this player's block
    static void fields(auto& m, auto& f) { f(m.room), f(m.actor, field::actor), f(m.firstId, field::object); }
};

struct JoinFailed {
    enum class Attempt { create, join, joinRandom } attempt = Attempt::create;
    std::string message; ///< fit to show to the player
    static void fields(auto& m, auto& f) {
        f(m.attempt, field::Range{Attempt::create, Attempt::joinRandom}), f(m.message, field::sentence);
    }
};

struct Left : NoFields {};

struct PlayerEntered {
    Player player;
    static void fields(auto& m, auto& f) { f(m.player); }
};

/// Comes after its objects have been destroyed, and before `MasterSwitched` if it was the master.
struct PlayerLeft {
    Player player;
    int master = 0;
    static void fields(auto& m, auto& f) { f(m.player), f(m.master, field::actor); }
};

struct MasterSwitched : NoFields {};

struct ObjectCreated {
    int owner = theRoom;
    CreateObject object;
    static void fields(auto& m, auto& f) { f(m.owner, field::Range{theRoom, limits::players - 1}), f(m.object); }
};

struct Called {
    int sender = 0;
    RemoteCall call;
    static void fields(auto& m, auto& f) { f(m.sender, field::actor), f(m.call); }
};

struct ChatLine {
    std::string sender; ///< a nickname
    std::string text;
    static void fields(auto& m, auto& f) { f(m.sender, field::optionalName), f(m.text, field::sentence); }
};

/// Oldest first. The first batch answers `Subscribe` and holds the history, which may be empty.
struct ChatLines {
    std::vector<ChatLine> lines;
    static void fields(auto& m, auto& f) { f(m.lines, field::Items{limits::chatHistory}); }
};

/// A request that was well formed but not allowed. It had no effect.
struct Refused {
    std::string reason;
    static void fields(auto& m, auto& f) { f(m.reason, field::sentence); }
};

using Request = std::variant<Hello, Ping, JoinLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, Kick, RoomChange,
                             PlayerChange, SetOpen, SetVisible, LoadLevel, CreateObject, DestroyObject, RemoteCall,
                             ObjectState, Subscribe, Publish>;

using Notice = std::variant<Connected, Disconnected, Pong, RoomList, Joined, JoinFailed, Left, PlayerEntered,
                            PlayerLeft, MasterSwitched, RoomChange, PlayerChange, SetOpen, SetVisible, LoadLevel,
                            ObjectCreated, DestroyObject, Called, ObjectState, ChatLines, Refused>;

} // namespace cinder::net
