/*
 * Cuts an input into records and plays them first against a server, then against a client, each
 * wired to a scripted transport in place of a network. Opening packets put each side into a
 * populated room, so that the records reach the code behind joining. Whatever either side sends
 * must decode, and a broken promise aborts the process. Time moves only when a record says so,
 * which keeps a run repeatable.
 */
#include "net_fuzz.hpp"

#include "net/client/client.hpp"
#include "net/protocol/codec.hpp"
#include "net/server/server.hpp"

#include <cstdio>
#include <cstdlib>

using namespace cinder::net;

namespace {

void require(bool condition, const char* promise) {
    if (!condition) {
        // Goes to stderr because abort need not flush buffered output.
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

struct Record {
    PeerId peer;
    bool reconnect, wait, act;
    // A view into the input, so a record must not outlive the bytes it was split from.
    std::string_view packet;
};

// The bytes 21, 2, 'a', 'b' give one record: 21 is 16 + 4 + 1, so peer 1 reconnects and the client
// acts, without a wait, and the packet is "ab". A single byte left at the end is ignored.
std::vector<Record> split(std::string_view input) {
    std::vector<Record> records;
    while (input.size() >= 2) {
        const int control = input[0];
        // Without the cast, a length byte of 200 could turn negative and then into a huge size. A
        // length beyond the end of the input is cut to what is left.
        const std::string_view packet = input.substr(2, static_cast<unsigned char>(input[1]));
        records.push_back({control & 3, (control & 4) != 0, (control & 8) != 0, (control & 16) != 0, packet});
        // Counts the bytes actually taken, not the length byte, as removing more than is left
        // would be undefined.
        input.remove_prefix(2 + packet.size());
    }
    return records;
}

/// Stands in for UDP: hands over what it is given, and shows what is sent to `check`.
class ScriptedTransport final : public Transport {
public:
    explicit ScriptedTransport(void (*check)(std::string_view)) : check(check) {}

    std::function<void(Receiver&)> arrivals;

    void poll(Receiver& receiver) override {
        // Emptied before the call, so each batch is delivered once and a poll without a new batch
        // brings nothing.
        if (const auto deliver = std::exchange(arrivals, nullptr))
            deliver(receiver);
    }
    void send(std::span<const PeerId>, Channel, std::string_view bytes) override { check(bytes); }
    void flush() override {}
    void close(PeerId, Cause) override {}
    Address localAddress() const override { return {}; }
    Address addressOf(PeerId) const override { return {}; }

private:
    void (*check)(std::string_view);
};

/// Peers 0 (the master) and 1 share a room with an object each, peer 2 watches the lobby, and peer 3 is not connected.
void playServer(const std::vector<Record>& records) {
    // Encoded once for all inputs. The order matters: the room must exist before peer 1 joins it,
    // and both players must be inside before they create objects.
    static const std::vector<std::pair<PeerId, std::string>> opening = {
        {0, encode(Hello{.version = "0.1"})},
        {1, encode(Hello{.version = "0.1"})},
        {2, encode(Hello{.version = "0.1"})},
        {2, encode(JoinLobby{})},
        {0, encode(CreateRoom{"A", "A", 3, {keys::map, 1}})},
        {1, encode(JoinRoom{"B", "A"})},
        {0, encode(CreateObject{idsPerBlock, "Fighter", true})},
        {1, encode(CreateObject{2 * idsPerBlock, "Fighter"})},
    };

    double now = 0;
    auto owned = std::make_unique<ScriptedTransport>([](std::string_view bytes) {
        require(decodeNotice(bytes).has_value(), "no peer can make the server send rubbish");
    });
    // Taken before the move. The server then owns the transport, so the reference lasts as long as
    // the server does.
    ScriptedTransport& transport = *owned;
    const Clock clock = [&] { return now; };
    // The opening takes one of the two rooms, so records can fill the other and then run into the
    // limit.
    Server server({.maxRooms = 2}, clock, std::move(owned));
    const auto deliver = [&](auto arrivals) {
        transport.arrivals = arrivals;
        server.poll();
    };

    deliver([](Transport::Receiver& receiver) {
        for (const PeerId peer : {0, 1, 2})
            receiver.connected(peer);
        for (const auto& [peer, packet] : opening)
            receiver.received(peer, packet);
    });
    for (const Record& record : records) {
        now += record.wait;
        deliver([&](Transport::Receiver& receiver) {
            // Closes first even for peer 3, which starts out unconnected, so the server also meets
            // a close for a peer it does not know.
            if (record.reconnect) {
                receiver.closed(record.peer, Cause::lost);
                receiver.connected(record.peer);
            }
            receiver.received(record.peer, record.packet);
        });
    }
    deliver([](Transport::Receiver& receiver) {
        for (const PeerId peer : {0, 1, 2, 3})
            receiver.closed(peer, Cause::left);
    });
    require(server.peerCount() == 0 && server.roomCount() == 0, "rooms go with their players");
}

// The choice is a record's peer number, 0 to 3: 1 changes how the object is created, 3 also leaves
// the room. Nothing here asks first whether the client is in a room.
void act(Client& client, int choice) {
    client.joinRandomRoom();
    // Creation may yield nothing, so only an object that was made is streamed and called.
    if (const auto made = client.createObject("Fighter", {}, {0}, choice == 1)) {
        client.stream(made->object.id, {true});
        client.call({made->object.id, "Emote", Target::all, {1}});
    }
    // The id of the room object from the opening, which this client did not create.
    client.destroyObject(idsPerBlock);
    client.subscribeToChat(5);
    client.say("hello");
    if (choice == 3)
        client.leaveRoom();
}

/// The client is actor 1 in a room with the master, actor 0, and one room object.
void playClient(const std::vector<Record>& records) {
    static const std::string opening[] = {
        encode(Connected{100}),
        encode(Joined{{.name = "A", .maxPlayers = 4, .players = {{0}, {1}}}, 1, 2 * idsPerBlock}),
        encode(ObjectCreated{theRoom, {idsPerBlock, "Fighter", true}}),
    };

    double now = 0;
    auto owned = std::make_unique<ScriptedTransport>([](std::string_view bytes) {
        require(decodeRequest(bytes).has_value(), "no server can make the client send rubbish");
    });
    ScriptedTransport& transport = *owned;
    Client client([&] { return now; });
    client.connect(std::move(owned), "0.1");
    const auto deliver = [&](std::string_view packet) {
        // Holds the packet by reference, which is enough because the poll below runs within the
        // same call.
        transport.arrivals = [&](Transport::Receiver& receiver) { receiver.received(0, packet); };
        const double before = client.time();
        client.poll();
        require(client.time() >= before, "the network clock never runs backwards");
        // Checks the room after each event taken, not just once the queue is empty.
        while (client.next()) {
            const RoomState& room = client.room();
            require(!client.inRoom() || (room.player(client.actor()) && room.player(room.master)),
                    "a room holds the local player and its master");
        }
    };

    for (const std::string& packet : opening) {
        deliver(packet);
        // The request made after the first packet is the one that the Joined packet then answers.
        client.joinRandomRoom();
    }
    for (const Record& record : records) {
        // A disconnected client has destroyed its transport.
        if (client.state() == Client::State::disconnected)
            break;
        now += record.wait;
        // Acts before the delivery, so the packet arrives while the client's requests are still
        // fresh.
        if (record.act)
            act(client, record.peer);
        deliver(record.packet);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Record> records = split({reinterpret_cast<const char*>(data), size});
    playServer(records);
    playClient(records);
    return 0;
}
