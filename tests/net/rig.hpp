#pragma once

#include "lossy_link/lossy_link.hpp"
#include "net/client/client.hpp"
#include "net/protocol/codec.hpp"
#include "net/server/server.hpp"

#include <gmock/gmock.h>

#include <list>

namespace cinder::net {

/// Keeps the notices that a test's peer has been given.
struct Ears {
    std::vector<Notice> notices;

    template <class T>
    std::vector<T> heard() const {
        std::vector<T> found;
        for (const Notice& notice : notices)
            if (const T* match = std::get_if<T>(&notice))
                found.push_back(*match);
        return found;
    }
};

/// A real client that keeps what it is told.
struct TestClient : Client, Ears {
    using Client::Client;
    bool holding = false; ///< takes no notices, as while loading a level
};

/// A peer that sends whatever it likes, with none of the client's own checks.
struct RawPeer final : Ears, Transport::Receiver {
    std::unique_ptr<Transport> transport;
    bool linked = false;
    std::optional<Cause> closedBy;

    void sendBytes(std::string_view bytes) { transport->send(std::vector{0}, Channel::reliable, bytes); }
    void send(const Request& request) { sendBytes(encode(request)); }

    void connected(PeerId) override { linked = true; }
    void received(PeerId, std::string_view bytes) override { notices.push_back(decodeNotice(bytes).value()); }
    void closed(PeerId, Cause cause) override { closedBy = cause; }
};

/// A real server and its clients, over loopback, in one thread and on a virtual clock.
class Rig : public testing::Test {
protected:
    explicit Rig(bool lossy = false) {
        server.emplace(ServerSettings{.address = {.port = 0},
                                      .maxPeers = 16,
                                      .maxRooms = 4,
                                      .log = [this](const std::string& line) { log += line + "\n"; }},
                       clock);
        if (lossy)
            link.emplace(server->address(), clock);
    }

    Address address() const { return link ? link->address() : server->address(); }

    void tick() {
        now += tickSeconds;
        if (alsoTick)
            alsoTick();
        for (TestClient& client : clients) {
            client.poll();
            while (auto notice = client.holding ? std::nullopt : client.next())
                client.notices.push_back(std::move(*notice));
        }
        for (RawPeer& peer : rawPeers)
            peer.transport->poll(peer), peer.transport->flush();
        if (link)
            link->poll();
        if (sideLink)
            sideLink->poll();
        if (server)
            server->poll();
    }

    void run(double seconds) {
        for (const double end = now + seconds; now < end;)
            tick();
    }
    /// Long enough for anything reliable to get through, however often it has to be sent.
    void settle() { run(link ? 8 : 1); }

    void runUntil(const std::function<bool()>& done) {
        for (const double end = now + 30; !done(); tick())
            if (now > end)
                throw std::runtime_error("waited in vain; the server's log:\n" + log);
    }

    TestClient& connect(const std::string& nickname, const std::string& version = "0.1",
                        std::optional<Address> via = {}) {
        // No two machines' clocks agree.
        TestClient& client = clients.emplace_back([this, skew = 1000.0 * clients.size()] { return now + skew; });
        client.setNickname(nickname);
        client.connect(via.value_or(address()), version);
        runUntil([&] { return client.isReady(); });
        return client;
    }

    TestClient& host(const std::string& name, int maxPlayers = 4, const Properties& properties = {}) {
        TestClient& client = connect(name);
        client.createRoom({name, maxPlayers, properties});
        runUntil([&] { return client.inRoom(); });
        return client;
    }

    TestClient& guest(const std::string& nickname, const std::string& room) {
        TestClient& client = connect(nickname);
        client.joinRoom(room);
        runUntil([&] { return client.inRoom(); });
        settle();
        return client;
    }

    RawPeer& rawPeer() {
        RawPeer& peer = rawPeers.emplace_back();
        peer.transport = dial(address(), clock);
        runUntil([&] { return peer.linked; });
        return peer;
    }

    RawPeer& rawGuest(const std::string& room) {
        RawPeer& peer = rawPeer();
        peer.send(Hello{.version = "0.1"});
        peer.send(JoinRoom{"Mallory", room});
        runUntil([&] { return !peer.heard<Joined>().empty(); });
        settle();
        return peer;
    }

    static ObjectId fighter(Client& client, bool forRoom = false) {
        return client.createObject("Fighter", {}, {0}, forRoom).value().object.id;
    }

    static constexpr double tickSeconds = 0.01;

    std::function<void()> alsoTick;
    double now = 0;
    Clock clock = [this] { return now; };
    std::string log;
    std::optional<Server> server;
    std::optional<LossyLink> link;
    std::optional<LossyLink> sideLink; ///< only for the clients that connect through it
    std::list<TestClient> clients;
    std::list<RawPeer> rawPeers;
};

/// Runs each test twice: over a perfect link, and over one that drops a tenth of the packets and delays the rest.
class OverBothLinks : public Rig, public testing::WithParamInterface<bool> {
protected:
    OverBothLinks() : Rig(GetParam()) {}

public:
    static std::string linkName(const testing::TestParamInfo<bool>& info) { return info.param ? "lossy" : "perfect"; }
};

} // namespace cinder::net
