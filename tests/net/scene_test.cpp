/*
 * Plays whole games against the server, each with its own World, scenes and Network, and compares
 * what happens in them. Witness turns the network callbacks into lines of a Diary, while Puppet
 * takes calls and streamed state and keeps the results in public fields. The games move only when
 * their world is advanced, which InScenes does through alsoTick on the rig's ticks. A test acts in
 * one game, settles, and then looks at the objects and the diary of the other.
 */
#include "net/rig.hpp"

#include "engine/scene/kind.hpp"
#include "engine/scene/scenes.hpp"
#include "net/scene/net_kinds.hpp"
#include "net/scene/network_component.hpp"

namespace cinder::net {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// What happened in one game, across its scenes.
struct Diary : std::vector<std::string> {};

// Writes the name of its object before each event, so the diary shows which scene's witness heard
// it. The diary belongs to the world and not to the scene, so its lines survive a level load.
class Witness : public NetworkComponent {
public:
    void start() override { note("start"); }
    void onConnected() override { note("connected"); }
    void onDisconnected(Cause) override { note("disconnected"); }
    void onJoinRandomFailed(const std::string&) override { note("no match"); }
    void onJoinedRoom() override { note("joined"); }
    void onLeftRoom() override { note("left"); }
    void onPlayerLeft(const Player& player) override { note(player.nickname + " left"); }
    void onMasterSwitched() override { note("new master"); }
    void onRoomProperties(const Properties&) override { note("room changed"); }
    // An empty history still gets an entry, "chat". Otherwise only the newest line is noted.
    void onChat(const std::vector<ChatLine>& lines) override { note(lines.empty() ? "chat" : lines.back().text); }

private:
    void note(const std::string& what) { world().get<Diary>().push_back(object().name() + " " + what); }
};

class Puppet : public NetworkComponent {
public:
    void wake() override {
        // Empty when the data sent with the object is not a single int, as a test below shows with
        // a float.
        dataAtWake = view().data<int>();
        receive(calls::Hurt, &Puppet::hurt);
        receive(calls::GrabWeapon, &Puppet::grabWeapon);
        receive(calls::Jumped, &Puppet::jumped);
    }
    // Sets health and does not add to it, so a hit that arrived before start would be wiped out.
    // The tests use this to see whether kept calls wait.
    void start() override { health = 100; }

    // One method serves both directions, so the values must be read in the order and with the
    // types in which they are written. If they do not fit, the read fails and no age is recorded.
    void onSerializeView(Stream& stream) override {
        if (stream.isWriting())
            stream.write(aim, true);
        else if (bool moving = false; stream.read(aim, moving))
            ages.push_back(network().time() - stream.sentAt());
    }

    std::optional<std::tuple<int>> dataAtWake;
    int health = 0, hurtBy = -1, weapon = -1, jumps = 0;
    Vec2 aim{};
    std::vector<double> ages;

private:
    // The first number is who is said to have hit, and is ignored here. What gets recorded is the
    // sender that the view reports.
    void hurt(int, int damage, bool) { health -= damage, hurtBy = view().sender(); }
    void grabWeapon(int id, int) { weapon = id; }
    void jumped() { ++jumps; }
};

const Kinds& testKinds() {
    // Built at the first call and then shared by the worlds of all games.
    static const Kinds kinds = [] {
        Kinds made;
        addNetKinds(made);
        made.add<Witness>("Witness");
        made.add<Puppet>("Puppet");
        return made;
    }();
    return kinds;
}

struct Game {
    // Must stay ahead of network and diary, which are references to things inside this world.
    World world{testKinds(), DATA_DIR};
    Network& network = world.get<Network>();
    Diary& diary = world.get<Diary>();
    std::vector<std::string> warnings;

    Game(const std::string& nickname, std::optional<Address> server) {
        // Redirected before the first scene opens, so that warnings from loading it are caught
        // too.
        world.log.redirect([this](cinder::Log::Level, std::string_view line) { warnings.emplace_back(line); });
        // The scene has to be open before connecting, or its witness would miss the connection.
        world.get<Scenes>().open("Menu");
        network.settings.server = server;
        network.setNickname(nickname);
        network.followLoadsOf("Arena");
        network.connect("0.1");
    }
    // Makes every test that owns a Game fail if an error was logged, and prints the lines caught
    // on the way.
    ~Game() { EXPECT_EQ(world.log.errorCount(), 0) << testing::PrintToString(warnings); }

    bool inArena() { return world.get<Scenes>().currentName() == "Arena"; }
    bool has(const char* name) const { return world.root().findBelow(name); }
    Puppet& puppet(const char* name) const { return Ref(world.root().findBelow(name))->get<Puppet>(); }
};

class InScenes : public OverBothLinks {
protected:
    Game ann{"Ann", address()}, bob{"Bob", address()};

    InScenes() {
        // Has to be set before the first wait, because the two games would otherwise stand still
        // and never become ready.
        alsoTick = [this] { ann.world.advance(tickSeconds), bob.world.advance(tickSeconds); };
        runUntil([&] { return ann.network.isReady() && bob.network.isReady(); });
        // Ann creates the room and settles before Bob joins it by name, which makes her the master
        // in the tests that follow.
        ann.network.createRoom({"Ann"});
        settle();
        bob.network.joinRoom("Ann");
        settle();
    }

    void enterArena() {
        ann.network.loadLevel("Arena");
        settle();
        // Drops what Bob's game noted on its way here, so that a test compares only what comes
        // after.
        bob.diary.clear();
    }
};
INSTANTIATE_TEST_SUITE_P(Net, InScenes, testing::Bool(), InScenes::linkName);

TEST_P(InScenes, WhatFollowsALevelLoadWaitsUntilTheNewSceneAndItsObjectsHaveStarted) {
    // Bob's game hangs for a moment, so that all of this reaches it in one frame.
    const auto both = std::exchange(alsoTick, [this] { ann.world.advance(tickSeconds); });
    ann.network.loadLevel("Arena");
    runUntil([&] { return ann.inArena(); });
    ann.network.setRoomProperties({keys::started, true});
    ann.network.create("Fighter", {3, 4}, {7})->get<NetworkView>().send(calls::Hurt, Target::allKept, 0, 30, false);
    run(1);
    alsoTick = both;
    settle();

    // The property change is noted by Manager and not by Menu, so it was held back until the new
    // scene had started.
    EXPECT_THAT(bob.diary,
                ElementsAre("Menu start", "Menu connected", "Menu joined", "Manager start", "Manager room changed"));
    const Puppet& copy = bob.puppet("Fighter");
    // 100 from start less the 30 of the kept hit. Had the hit run first, start would have put it
    // back to 100.
    EXPECT_EQ(copy.health, 70);
    EXPECT_EQ(copy.dataAtWake, std::tuple(7));
    EXPECT_EQ(copy.object().position(), Vec2(3, 4));
    EXPECT_EQ(copy.view().owner(), ann.network.actor());
    EXPECT_FALSE(copy.view().isMine());
}

TEST_P(InScenes, CallsRunAtOnceOnTheSenderUnlessTheyGoViaTheServer) {
    enterArena();
    ann.network.create("Fighter", {});
    settle();
    Puppet &own = ann.puppet("Fighter"), &copy = bob.puppet("Fighter");

    copy.view().send(calls::Hurt, Target::all, bob.network.actor(), 10, false);
    own.view().send(calls::GrabWeapon, Target::allViaServer, 2, -1);
    // Bob's copy names Ann as the one who hits, so the call is not run even in Bob's own game, and
    // health stays at 90 below.
    copy.view().send(calls::Hurt, Target::all, ann.network.actor(), 50, false); // not Bob's to send
    bob.puppet("Pad").view().send(calls::Jumped, Target::all);
    EXPECT_EQ(copy.health, 90);
    // A call by way of the server does not run ahead on the sender, so the weapon is still -1
    // until the answer comes.
    EXPECT_EQ(own.weapon, -1);
    settle();

    for (Game* game : {&ann, &bob}) {
        EXPECT_EQ(game->puppet("Fighter").health, 90);
        EXPECT_EQ(game->puppet("Fighter").hurtBy, bob.network.actor());
        EXPECT_EQ(game->puppet("Fighter").weapon, 2);
        // Bob's own call has already run in his game, and 1 shows that it does not run again when
        // it goes round.
        EXPECT_EQ(game->puppet("Pad").jumps, 1);
        EXPECT_EQ(game->puppet("Portal").jumps, 0);
    }

    // Bob does not own the fighter, so his removal changes nothing in either game. Only Ann's,
    // further down, takes effect.
    copy.view().removeEverywhere();
    settle();
    ASSERT_TRUE(ann.has("Fighter") && bob.has("Fighter"));
    own.view().removeEverywhere();
    settle();
    EXPECT_FALSE(ann.has("Fighter") || bob.has("Fighter"));
}

TEST_P(InScenes, TheNewMasterRunsTheRoomsObjectsAndStreamsThemSixteenTimesASecond) {
    enterArena();
    EXPECT_EQ(bob.network.createForRoom("Fighter", {}), nullptr);
    ann.network.createForRoom("Fighter", {})->get<Puppet>().aim = {5, 6};
    ann.network.create("Pickup", {});
    settle();
    Puppet& bot = bob.puppet("Fighter");
    bot.ages.clear();
    run(10);
    EXPECT_EQ(bot.aim, Vec2(5, 6));
    // Sixteen a second for 10 seconds makes 160, within 1. Over the link anything from 105 to 155
    // will do.
    EXPECT_NEAR(bot.ages.size(), link ? 130 : 160, link ? 25 : 1);
    // Allows ages from -0.02 to 0.18 seconds, as the two clocks need not agree exactly.
    EXPECT_THAT(bot.ages, testing::Each(testing::DoubleNear(0.08, 0.1)));

    TestClient& watcher = guest("Cy", "Ann");
    ann.network.leaveRoom();
    EXPECT_EQ(ann.network.create("Fighter", {}), nullptr);
    settle();
    EXPECT_THAT(bob.diary, ElementsAre("Manager Ann left", "Manager new master"));
    EXPECT_TRUE(bot.view().isMine());
    // Ann's own pickup goes from Bob's game when she leaves, and the room's fighter goes from
    // hers.
    EXPECT_FALSE(bob.has("Pickup") || ann.has("Fighter"));
    bot.aim = {7, 8};
    settle();
    EXPECT_EQ(watcher.heard<ObjectState>().back().values.at(0), Value(Vec2(7, 8)));

    // Ends the server itself. Bob's game then has to clear away the fighter, though he was running
    // it.
    server.reset();
    runUntil([&] { return bob.diary.back() == "Manager disconnected"; });
    EXPECT_FALSE(bob.has("Fighter"));
}

TEST_P(InScenes, APeerCannotChooseScenesOrTemplatesOrConfuseAnObject) {
    // The games follow loads of Arena only, so Bob's refuses this one, although it comes from the
    // master.
    ann.network.loadLevel("Menu");
    settle();
    EXPECT_THAT(bob.warnings, ElementsAre(HasSubstr("refused to load")));
    enterArena();
    bob.warnings.clear();

    TestClient& mallory = guest("Mallory", "Ann");
    mallory.createObject("Pickup", {}, {});
    mallory.createObject("Unheard", {}, {});
    const ObjectId id = mallory.createObject("Fighter", {}, {1.5f}).value().object.id;
    for (int count = 0; count < 30; ++count, run(0.1))
        mallory.stream(id, {Vec2(1, 1), 2});
    mallory.call({id, "Explode"});
    settle();

    EXPECT_FALSE(bob.has("Pickup"));
    EXPECT_EQ(bob.puppet("Fighter").dataAtWake, std::nullopt);
    EXPECT_EQ(bob.puppet("Fighter").aim, Vec2(0, 0));
    // Thirty unfitting states were sent along with the other oddities, yet three warnings cover it
    // all, so a repeated fault does not fill the log.
    EXPECT_THAT(bob.warnings, SizeIs(3));
}

TEST(OwnServer, AGameWithNoServerNamedPlaysAloneAndSurvivesBeingSuspended) {
    Game game("Solo", std::nullopt);
    const auto play = [&] {
        // Twenty frames of a sixtieth make a third of a second, enough for each request to be
        // answered.
        for (int frame = 0; frame < 20; ++frame)
            game.world.advance(1.0 / 60);
    };
    play();
    game.network.joinRandomRoom();
    play();
    game.network.createRoom({});
    play();
    game.network.subscribeToChat(5);
    play();
    game.network.say("hello");
    game.network.loadLevel("Arena");
    game.world.advance(1.0 / 60);
    const double before = game.network.time();
    // One frame of ten minutes, as after a suspension. Network time must move by less than a
    // second over this and the next play, and the game must not be disconnected.
    game.world.advance(600);
    play();

    EXPECT_THAT(game.diary, ElementsAre("Menu start", "Menu connected", "Menu no match", "Menu joined", "Menu chat",
                                        "Menu hello", "Manager start"));
    EXPECT_TRUE(game.network.isMaster());
    EXPECT_LT(game.network.time() - before, 1);
    EXPECT_THAT(game.warnings, IsEmpty());
}

} // namespace
} // namespace cinder::net
