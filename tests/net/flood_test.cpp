#include "net/rig.hpp"

namespace cinder::net {
namespace {

/// How a flooder sends emotes: a heap at once, then a steady stream, each within the rate of its own requests.
struct Flood {
    const char* name;
    int flooders;
    int atOnce;
    int perSecond;
    bool slowMaster; ///< the master plays over a link of 100 to 150 ms each way
};

/// Two honest players in a room with flooders, who are as busy as the rate of their own requests allows.
class Floods : public Rig, public testing::WithParamInterface<Flood> {
protected:
    struct Player {
        TestClient& client;
        ObjectId fighter;
    };

    Player honest(TestClient& client) {
        if (!client.inRoom()) {
            client.joinRoom("Ann");
            runUntil([&] { return client.inRoom(); });
        }
        return {client, fighter(client)};
    }

    /// Streams its fighter and emotes now and then, as a player does.
    void play(const Player& player, int tickNumber) {
        player.client.stream(player.fighter, {glm::vec2(1, 2), glm::vec2(0), glm::vec2(0), true, false, 0.5f});
        if (tickNumber % 100 == 0)
            player.client.call({player.fighter, "Emote", Target::all, {1}});
    }
};

TEST_P(Floods, TheFlooderIsSlowedOrDroppedAndTheHonestStay) {
    const Flood& flood = GetParam();
    std::optional<LossyLink>& slow = sideLink;
    if (flood.slowMaster)
        slow.emplace(server->address(), clock, LinkQuality{.loss = 0, .shortestDelay = 0.1, .longestDelay = 0.15});
    TestClient& annClient = connect("Ann", "0.1", slow ? std::optional(slow->address()) : std::nullopt);
    annClient.createRoom({"Ann", 8, {}});
    runUntil([&] { return annClient.inRoom(); });
    const Player ann = honest(annClient), bob = honest(connect("Bob"));

    std::vector<std::pair<RawPeer*, ObjectId>> flooders;
    for (int count = 0; count < flood.flooders; ++count) {
        RawPeer& peer = rawGuest("Ann");
        const ObjectId own = peer.heard<Joined>().at(0).firstId;
        peer.send(CreateObject{own, "Fighter"});
        flooders.emplace_back(&peer, own);
    }
    settle();
    const auto emote = [](RawPeer& peer, ObjectId own, int count) {
        for (int sent = 0; sent < count; ++sent)
            peer.send(RemoteCall{own, "Emote", Target::all, {1}});
    };
    for (auto [peer, own] : flooders)
        emote(*peer, own, flood.atOnce);

    constexpr double seconds = 20;
    const int perTick = static_cast<int>(flood.perSecond * tickSeconds);
    for (int tickNumber = 0; tickNumber < seconds / tickSeconds; ++tickNumber) {
        for (auto [peer, own] : flooders)
            if (!peer->closedBy)
                emote(*peer, own, perTick);
        play(ann, tickNumber);
        play(bob, tickNumber);
        tick();
    }

    const auto dropped =
        std::ranges::count_if(flooders, [](auto flooder) { return flooder.first->closedBy.has_value(); });
    for (const Player& player : {ann, bob}) {
        EXPECT_TRUE(player.client.inRoom()) << player.client.nickname() << "; the server's log:\n" << log;
        EXPECT_EQ(player.client.room().playerCount(), 2 + flood.flooders - dropped);
    }
    EXPECT_TRUE(ann.client.isMaster());
    const auto fromAnn = std::ranges::count(bob.client.heard<Called>(), ann.client.actor(), &Called::sender);
    EXPECT_EQ(fromAnn, seconds / tickSeconds / 100);
    // What a flooder has passed on is shared among all who hear it, and it may run a second ahead.
    const auto fromFlooders = std::ssize(bob.client.heard<Called>()) - fromAnn;
    EXPECT_LE(fromFlooders, flood.flooders * (seconds + 1) * limits::relayedPerSecond / (flood.flooders + 1));
}

const Flood floods[] = {
    {"ThreeAtOnceThenSteadily", 3, 6000, 1300, false},
    {"ThreeSteadily", 3, 0, 1300, false},
    {"TwoWithTheMasterOnASlowLink", 2, 6000, 1300, true},
    {"TwoSteadilyWithTheMasterOnASlowLink", 2, 0, 1300, true},
};
INSTANTIATE_TEST_SUITE_P(Net, Floods, testing::ValuesIn(floods), [](const auto& info) { return info.param.name; });

class NetBusyRoom : public Rig {};

TEST_F(NetBusyRoom, AMasterWhoseBotsAllFireAsFastAsTheFastestGunIsNeitherSlowedNorDropped) {
    TestClient& ann = host("Ann", limits::players);
    std::vector<TestClient*> others;
    for (int count = 1; count < limits::players / 2; ++count)
        others.push_back(&guest("Guest " + std::to_string(count), "Ann"));
    std::vector<ObjectId> bots(limits::players / 2);
    std::ranges::generate(bots, [&] { return fighter(ann, true); });
    settle();

    // Each bot streams sixteen times a second, and shoots and hits with each of a minigun's fifteen rounds.
    const glm::vec2 place{10.1f, 20.2f};
    int calls = 0;
    for (int tickNumber = 0; tickNumber < 1000; ++tickNumber, tick()) {
        for (const ObjectId id : bots) {
            if (tickNumber % 6 == 0)
                ann.stream(id, {place, place, place, true, false, 0.5f});
            if (tickNumber % 7 == 0) {
                ann.call({id, "Shoot", Target::all, {glm::vec3(place, 0), place, place}});
                ann.call({id, "Hurt", Target::allKept, {botId(0, limits::players), 1, true}});
                calls += 2;
            }
        }
    }
    settle();
    for (const TestClient* other : others) {
        EXPECT_EQ(std::ssize(other->heard<Called>()), calls) << other->nickname();
        EXPECT_GE(std::ssize(other->heard<ObjectState>()), 1000 / 6 * std::ssize(bots) * 9 / 10) << other->nickname();
    }
    EXPECT_EQ(log.find("dropped"), std::string::npos) << log;
}

TEST_F(NetBusyRoom, ASenderThatRunsAheadOfWhatItMayPassOnWaitsAndLosesNothing) {
    TestClient& ann = host("Ann");
    TestClient& bob = guest("Bob", "Ann");
    guest("Cy", "Ann");
    const ObjectId own = fighter(ann);
    settle();

    // Twice as many as may be passed on at once, with a stream in among them.
    const int count = limits::relayedPerSecond;
    for (int index = 0; index < count; ++index) {
        ann.call({own, "Emote", Target::all, {index}});
        if (index == count / 2)
            ann.stream(own, {glm::vec2(1, 2), glm::vec2(0), glm::vec2(0), true, false, 0.5f});
    }
    run(3);
    std::vector<int> heard;
    for (const Called& call : bob.heard<Called>())
        heard.push_back(std::get<int>(call.call.arguments.at(0)));
    ASSERT_EQ(std::ssize(heard), count);
    EXPECT_TRUE(std::ranges::is_sorted(heard));
    EXPECT_TRUE(ann.inRoom());
    EXPECT_EQ(log.find("dropped"), std::string::npos) << log;
}

} // namespace
} // namespace cinder::net
