/*
 * Carries requests to the server and queues its notices until the caller takes them. `poll` drives
 * everything: the transport calls back into `connected`, `received` and `closed`, which fill the
 * inbox or set `ending`, and only afterwards is the connection torn down, the clock advanced and
 * the output flushed. Most operations check the state or ownership held locally before they send.
 * A lost or refused connection reaches the caller as a queued `Disconnected`.
 */
#include "net/client/client.hpp"

#include "net/protocol/codec.hpp"

namespace cinder::net {
namespace {

constexpr PeerId theServer = 0;
constexpr std::size_t inboxForStreams = 1024; ///< beyond this many waiting notices, streams are not worth keeping
constexpr std::size_t fullInbox = 65536;

} // namespace

Client::Client(Clock clock, Log warn) : clock(std::move(clock)), warn(warn ? std::move(warn) : [](const auto&) {}) {}

Client::~Client() = default;

void Client::poll() {
    if (transport)
        transport->poll(*this);
    // The callbacks only note the cause, and the transport is destroyed here, once its own `poll`
    // has returned.
    if (ending)
        end(*ending);
    const double now = clock();
    sharedClock.advance(now);
    if (nextPing && now >= *nextPing) {
        nextPing = now + sharedClock.secondsBetweenSamples();
        send(Ping{now});
    }
    flush();
}

void Client::flush() {
    if (transport)
        transport->flush();
}

void Client::connect(const Address& server, const std::string& gameVersion) {
    connect(dial(server, clock), gameVersion);
}

void Client::connect(std::unique_ptr<Transport> link, const std::string& gameVersion) {
    // Notices from an earlier connection must not be applied to the new one, so the inbox goes
    // along with the room, the listings and the clock.
    inbox.clear();
    forgetRoom();
    listings.clear();
    sharedClock = {};
    nextPing.reset();
    version = gameVersion;
    current = State::connecting;
    transport = std::move(link);
    // A failed dial is reported through the inbox like any other ending.
    if (!transport)
        end(Cause::unreachable);
}

void Client::disconnect() {
    if (!transport)
        return;
    // Whatever still waits is dropped, so `Disconnected` is the next notice. A second call finds
    // no transport and adds nothing.
    inbox.clear();
    end(Cause::left);
}

// The link goes at once, but `current` and the room stay as they are until the caller takes the
// notice.
void Client::end(Cause cause) {
    transport.reset();
    ending.reset();
    nextPing.reset();
    inbox.push_back(Disconnected{cause});
}

void Client::connected(PeerId) {
    // Kept because the server's welcome doubles as the first clock sample, which needs the time of
    // asking.
    helloSentAt = clock();
    if (!send(Hello{.version = version}))
        ending = Cause::left;
}

void Client::received(PeerId, std::string_view bytes) {
    // Once an end is due, the rest of the same delivery is ignored.
    if (ending)
        return;
    std::optional<Notice> notice = decodeNotice(bytes);
    // `Disconnected` is a notice that the client makes for itself in `end`, so one that arrives
    // over the wire counts as rubbish.
    if (!notice || std::holds_alternative<Disconnected>(*notice)) {
        ending = Cause::rubbish;
    } else if (inbox.size() >= fullInbox) {
        ending = Cause::tooSlow;
    } else if (const auto* pong = std::get_if<Pong>(&*notice)) {
        // Clock samples are taken on arrival and never queued, as time spent in the inbox would
        // distort them.
        sharedClock.sample(pong->clientTime, clock(), pong->serverTime);
    } else if (inbox.size() < inboxForStreams || !std::holds_alternative<ObjectState>(*notice)) {
        if (const auto* welcome = std::get_if<Connected>(&*notice)) {
            sharedClock.sample(helloSentAt, clock(), welcome->serverTime);
            // A time of 0 is already due, so the first ping need not wait for an interval.
            nextPing = 0;
        }
        inbox.push_back(std::move(*notice));
    }
}

void Client::closed(PeerId, Cause cause) {
    // A link lost before the client counts as connected means that the server was never reached.
    ending = cause == Cause::lost && current == State::connecting ? Cause::unreachable : cause;
}

bool Client::send(const Request& request) {
    if (!isWellFormed(request)) {
        warn("a request with a field out of range was not sent");
        return false;
    }
    // With the connection gone the request is as good as lost on the way: `Disconnected` is waiting.
    if (transport)
        transport->send({&theServer, 1}, channelFor(request), encode(request));
    return true;
}

void Client::joinLobby() {
    if (current != State::disconnected && current != State::connecting)
        send(JoinLobby{});
}

bool Client::startJoining(const Request& request) {
    if (!isReady() || !send(request))
        return false;
    // The state changes without waiting for the answer, so a second attempt fails `isReady`. A
    // malformed request returns earlier and leaves the client ready.
    current = State::joining;
    return true;
}

bool Client::createRoom(const RoomOptions& options) {
    return startJoining(
        CreateRoom{name, plainText(options.name, limits::nameBytes), options.maxPlayers, options.properties});
}

bool Client::joinRoom(const std::string& roomName) {
    return startJoining(JoinRoom{name, roomName});
}

bool Client::joinRandomRoom(const Properties& filter) {
    return startJoining(JoinRandomRoom{name, filter});
}

void Client::leaveRoom() {
    if (current != State::joining && current != State::inRoom)
        return;
    send(LeaveRoom{});
    // `inRoom()` is false from here on, which stops both room requests and the handling of late
    // room notices.
    current = State::leaving;
}

void Client::forgetRoom() {
    joined = {};
    owners.clear();
    subscribed = false;
}

void Client::setRoomProperties(const Properties& changes) {
    sendInRoom(RoomChange{changes});
}

void Client::setPlayerProperties(int actor, const Properties& changes) {
    sendInRoom(PlayerChange{actor, changes});
}

void Client::setOpen(bool open) {
    sendInRoom(SetOpen{open});
}

void Client::setVisible(bool visible) {
    sendInRoom(SetVisible{visible});
}

void Client::kick(int actor) {
    sendInRoom(Kick{actor});
}

void Client::loadLevel(const std::string& scene) {
    sendInRoom(LoadLevel{scene});
}

std::optional<int> Client::ownerOf(ObjectId id) const {
    // Placed objects belong to the room without an entry in `owners`; for other ids, a missing
    // entry means that the object is unknown or gone.
    if (isPlaced(id))
        return theRoom;
    const auto found = owners.find(id);
    return found == owners.end() ? std::nullopt : std::optional(found->second);
}

bool Client::runs(ObjectId id) const {
    const auto owner = ownerOf(id);
    return inRoom() && owner && joined.runner(*owner) == self;
}

std::optional<ObjectCreated> Client::createObject(const std::string& templateName, glm::vec2 position, Values data,
                                                  bool forRoom) {
    ObjectCreated made{forRoom ? theRoom : self, {nextId, templateName, forRoom, position, std::move(data)}};
    if ((forRoom && !isMaster()) || !sendInRoom(made.object))
        return std::nullopt;
    // The owner is entered at once because no echo will do it. The id is used up only on success:
    // if 7 is refused, the next attempt is 7 again.
    owners[nextId++] = made.owner;
    return made;
}

bool Client::destroyObject(ObjectId id) {
    // The order matters: `runs` needs the entry that `erase` removes. For a placed object without
    // an entry `erase` yields 0, so nothing is sent and the result is false.
    return runs(id) && owners.erase(id) && send(DestroyObject{id});
}

bool Client::call(const RemoteCall& call) {
    const auto owner = ownerOf(call.object);
    if (!inRoom() || !owner)
        return false;
    // An unknown object fails quietly above, whereas a breach of the contract is also logged.
    if (!mayCall(call, self, *owner, joined)) {
        warn("the contract does not allow this client that call of " + call.name);
        return false;
    }
    return send(call);
}

void Client::stream(ObjectId id, Values values) {
    // The stamp is the network time of the last poll, so states streamed between two polls share
    // it.
    if (runs(id))
        send(ObjectState{id, time(), std::move(values)});
}

void Client::subscribeToChat(int history) {
    sendInRoom(Subscribe{joined.name, history});
}

void Client::say(std::string_view text) {
    const std::string line = plainText(text, limits::chatBytes);
    // The test is made on the cleaned line, so text of which nothing remains is not sent.
    if (canChat() && !line.empty())
        send(Publish{line});
}

} // namespace cinder::net
