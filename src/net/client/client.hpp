#pragma once

#include "net/client/shared_clock.hpp"
#include "net/protocol/contract.hpp"
#include "net/protocol/transport.hpp"

#include <unordered_map>

namespace cinder::net {

/// What a client asks for when it creates a room.
struct RoomOptions {
    std::string name; ///< empty: the server names it
    int maxPlayers = 4;
    Properties properties;
};

/// One connection to the room server, and what is known through it. It knows nothing of scenes.
///
/// Operations only ask; the answer comes as a notice, and so does the echo of one's own change. What the client
/// reports changes as `next` hands out each notice, never in between, so whoever stops taking notices holds the
/// room still while the connection stays alive. An operation that makes no sense in the current state does nothing.
class Client : private Transport::Receiver {
public:
    enum class State { disconnected, connecting, connected, joining, inRoom, leaving };

    /// `warn` hears of requests that were out of range or not allowed.
    explicit Client(Clock clock, Log warn = {});
    virtual ~Client();

    /// Reads what has arrived, moves the network clock on and sends what is queued. Never blocks.
    void poll();
    /// Sends what is queued without waiting for the next `poll`.
    void flush();
    /// Applies the oldest waiting notice and returns it.
    std::optional<Notice> next();
    bool hasNotices() const { return !inbox.empty(); }

    // The connection.

    /// Silently gives up any earlier connection. Ends in `Connected` or `Disconnected`.
    void connect(const Address& server, const std::string& version);
    void connect(std::unique_ptr<Transport> link, const std::string& version);
    void disconnect();
    State state() const { return current; }
    /// Connected and in no room: free to create or join one.
    bool isReady() const { return current == State::connected; }
    /// The network clock in seconds, the same on every client. It stands still between polls.
    double time() const { return sharedClock.now(); }

    /// Made plain and cut to length. It holds from the next room on.
    void setNickname(std::string_view text) { name = plainText(text, limits::nameBytes); }
    const std::string& nickname() const { return name; }

    // Finding a room. Creating and joining end in `Joined` or `JoinFailed`, and return false unless `isReady`.

    /// From now on a `RoomList` comes whenever the list changes while this client is in no room, and on leaving one.
    void joinLobby();
    const std::vector<RoomListing>& rooms() const { return listings; }
    bool createRoom(const RoomOptions& options);
    bool joinRoom(const std::string& roomName);
    bool joinRandomRoom(const Properties& filter = {});
    /// Also calls off a join that is under way. Nothing more is heard of the room; ends in `Left`.
    void leaveRoom();

    // In a room.

    bool inRoom() const { return current == State::inRoom; }
    /// Empty before `Joined` and after `Left` or `Disconnected`.
    const RoomState& room() const { return joined; }
    /// The local player's actor number.
    int actor() const { return self; }
    bool isMaster() const { return inRoom() && joined.master == self; }

    void setRoomProperties(const Properties& changes);
    /// Another player's only as master.
    void setPlayerProperties(int actor, const Properties& changes);
    // The master's alone.
    void setOpen(bool open);
    void setVisible(bool visible);
    void kick(int actor);
    void loadLevel(const std::string& scene);

    // Objects. The server does not echo these, so the caller acts on its own copy.

    /// Nothing if the object cannot be made: a room object needs the master.
    std::optional<ObjectCreated> createObject(const std::string& templateName, glm::vec2 position, Values data,
                                              bool forRoom = false);
    /// False unless this client runs the object.
    bool destroyObject(ObjectId id);
    /// False if the object is gone or the contract forbids the call. Only `Target::allViaServer` comes back.
    bool call(const RemoteCall& call);
    void stream(ObjectId id, Values values);
    /// Whether this client runs the object: it is its own, or it is the room's and this client is master.
    bool runs(ObjectId id) const;

    // Chat. Each room has one channel, named after it, which a player leaves with the room.

    /// Answered by `ChatLines` with up to `history` earlier lines.
    void subscribeToChat(int history);
    bool canChat() const { return inRoom() && subscribed; }
    /// Made plain and cut to length. It comes back like anyone else's line.
    void say(std::string_view text);

private:
    void connected(PeerId peer) override;
    void received(PeerId peer, std::string_view bytes) override;
    void closed(PeerId peer, Cause cause) override;

    bool send(const Request& request);
    bool sendInRoom(const Request& request) { return inRoom() && send(request); }
    bool startJoining(const Request& request);
    void end(Cause cause);
    void forgetRoom();
    std::optional<int> ownerOf(ObjectId id) const;

    // Each updates the client's state, and says whether the notice is still worth handing out.
    bool apply(const Connected& notice);
    bool apply(const Disconnected& notice);
    bool apply(const RoomList& notice);
    bool apply(const Joined& notice);
    bool apply(const JoinFailed& notice);
    bool apply(const Left& notice);
    bool apply(const Refused& notice);
    bool apply(const auto& notice) { return inRoom() && applyInRoom(notice); }
    bool applyInRoom(const PlayerEntered& notice);
    bool applyInRoom(const PlayerLeft& notice);
    bool applyInRoom(const RoomChange& notice);
    bool applyInRoom(const PlayerChange& notice);
    bool applyInRoom(const SetOpen& notice);
    bool applyInRoom(const SetVisible& notice);
    bool applyInRoom(const LoadLevel& notice);
    bool applyInRoom(const ObjectCreated& notice);
    bool applyInRoom(const DestroyObject& notice);
    bool applyInRoom(const Called& notice);
    bool applyInRoom(const ObjectState& notice);
    bool applyInRoom(const ChatLines& notice);
    bool applyInRoom(const auto&) { return true; }

    Clock clock;
    Log warn;
    std::unique_ptr<Transport> transport;
    std::optional<Cause> ending; ///< the transport cannot be destroyed while it is delivering
    std::deque<Notice> inbox;
    State current = State::disconnected;
    std::string version;
    std::string name;

    SharedClock sharedClock;
    double helloSentAt = 0;
    std::optional<double> nextPing;

    std::vector<RoomListing> listings;
    RoomState joined;
    int self = 0;
    ObjectId nextId = 0;
    std::unordered_map<ObjectId, int> owners;
    bool subscribed = false;
};

} // namespace cinder::net
