/*
 * Runs a server and several clients together and follows rooms through their life, from listing
 * and joining to master hand-over, chat, the shared clock and a cut line. A request such as
 * joinRoom only starts something: the test then calls settle or runUntil, which lets server and
 * clients exchange messages, and afterwards reads the notices a client heard or its copy of the
 * room. Reading before that wait shows the state before the server's answer, which some tests do
 * on purpose.
 */
#include "net/rig.hpp"

namespace cinder::net {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class Rooms : public OverBothLinks {};
// Runs each TEST_P of Rooms once with false and once with true, so what it expects has to hold
// over either link.
INSTANTIATE_TEST_SUITE_P(Net, Rooms, testing::Bool(), Rooms::linkName);

auto named(const char* name) {
    return Field(&RoomListing::name, name);
}

TEST_P(Rooms, TheLobbyListsEveryVisibleRoomOfItsOwnVersion) {
    TestClient& watcher = connect("Watcher");
    TestClient& stranger = connect("Stranger", "0.2");
    watcher.joinLobby();
    stranger.joinLobby();
    TestClient& ann = host("Ann", 3, Properties(keys::map, 2).set(keys::started, false));
    TestClient& bob = host("Bob");
    guest("Cy", "Ann");
    ASSERT_THAT(watcher.rooms(), ElementsAre(named("Ann"), named("Bob")));
    EXPECT_EQ(watcher.rooms()[0].playerCount, 2);
    // The room was made with map and started, but its listing carries map alone. The count of 2
    // above is Ann with her guest Cy.
    EXPECT_EQ(watcher.rooms()[0].properties, Properties(keys::map, 2));

    ann.setOpen(false);
    bob.setVisible(false);
    stranger.joinRoom("Bob");
    settle();
    ASSERT_THAT(watcher.rooms(), ElementsAre(named("Ann")));
    EXPECT_FALSE(watcher.rooms()[0].open);
    EXPECT_THAT(stranger.rooms(), IsEmpty());
    // Bob's room is hidden by now, yet the watcher enters it by name further down, so it is the
    // other version that keeps the stranger out.
    EXPECT_THAT(stranger.heard<JoinFailed>(), SizeIs(1));

    // The list comes back by itself after a visit to a room, and an empty room ends.
    watcher.joinRoom("Bob");
    settle();
    // Dee's room opens while the watcher is away in Bob's, so the list that comes back has to be
    // fresh and not the one it last saw.
    host("Dee");
    watcher.leaveRoom();
    bob.leaveRoom();
    settle();
    EXPECT_THAT(watcher.rooms(), ElementsAre(named("Ann"), named("Dee")));
    // Bob's hidden room would be absent from the list either way, so it is the server's count that
    // shows it ended.
    EXPECT_EQ(server->roomCount(), 2);
}

TEST_P(Rooms, JoiningFailsWithAReason) {
    host("Full", 1);
    host("Closed").setOpen(false);
    TestClient& late = connect("Late");
    // Takes the result of asking, which must be true, waits until the client is ready again and
    // returns the newest refusal. Each failure has to leave the client fit to ask the next
    // question.
    const auto failure = [&](bool asked) {
        EXPECT_TRUE(asked);
        runUntil([&] { return late.isReady(); });
        return late.heard<JoinFailed>().back().message;
    };
    settle();
    EXPECT_EQ(failure(late.joinRoom("Full")), "That game is full.");
    EXPECT_EQ(failure(late.joinRoom("Closed")), "That game has already started.");
    EXPECT_EQ(failure(late.joinRoom("Gone")), "That game no longer exists.");
    // Two rooms exist here, but one is full and the other closed, so neither counts for a random
    // join.
    EXPECT_EQ(failure(late.joinRandomRoom()), "No open game was found.");
    EXPECT_EQ(failure(late.createRoom({"Full"})), "A room of that name exists.");
    host("Third");
    host("Fourth");
    // Full, Closed, Third and Fourth are the four rooms that this server holds, and a free name
    // does not help the fifth.
    EXPECT_EQ(failure(late.createRoom({"Fifth"})), "The server is full.");
}

TEST_P(Rooms, ARandomJoinFollowsItsFilter) {
    const Properties quick(keys::isInMatchmaking, true);
    // Each of these three rooms misses in its own way: the wrong value, hidden, or without the
    // key. The random join must find none of them, which leaves First free to create a room.
    host("Custom", 4, {keys::isInMatchmaking, false});
    host("Hidden", 4, quick).setVisible(false);
    host("Keyless");
    settle();

    TestClient& first = connect("First");
    first.joinRandomRoom(quick);
    settle();
    ASSERT_TRUE(first.createRoom({.properties = quick}));
    settle();
    TestClient& second = connect("Second");
    second.joinRandomRoom(quick);
    settle();
    EXPECT_FALSE(first.room().name.empty());
    EXPECT_EQ(second.room().name, first.room().name);
}

TEST_P(Rooms, AJoinCanBeCalledOff) {
    TestClient& ann = host("Ann");
    TestClient& bob = connect("Bob");
    for (const char* room : {"Ann", "Gone"}) {
        bob.joinRoom(room);
        // Leaves in the same moment as it asked, before a tick has carried any answer. Whether the
        // room exists or not, the client must end up ready and without a Joined notice.
        bob.leaveRoom();
        settle();
        EXPECT_TRUE(bob.isReady());
    }
    EXPECT_THAT(bob.heard<Joined>(), IsEmpty());
    EXPECT_EQ(ann.room().playerCount(), 1);
}

TEST_P(Rooms, PropertiesMergeAndEchoToEveryoneTheWriterIncluded) {
    TestClient& ann = host("Ann", 4, {keys::map, 1});
    TestClient& bob = guest("Bob", "Ann");
    ann.setRoomProperties({keys::started, true});
    // Nothing is written locally ahead of the server: Ann sees her own change only when its echo
    // arrives.
    EXPECT_FALSE(ann.room().properties.has(keys::started));
    // Ann, as master, may write another player's properties. Bob adds to his own, and the two
    // writes merge to kills 2 and character 3.
    ann.setPlayerProperties(bob.actor(), {keys::kills, 2});
    bob.setPlayerProperties(bob.actor(), {keys::character, 3});
    settle();

    for (TestClient* client : {&ann, &bob}) {
        EXPECT_THAT(client->heard<RoomChange>(),
                    ElementsAre(Field(&RoomChange::changes, Properties(keys::started, true))));
        EXPECT_THAT(client->heard<PlayerChange>(), SizeIs(2));
    }
    // Late joins only now and heard neither change, so the merged result has to come with the
    // room.
    for (TestClient* client : {&ann, &bob, &guest("Late", "Ann")}) {
        EXPECT_EQ(client->room().properties, Properties(keys::map, 1).set(keys::started, true));
        EXPECT_EQ(client->room().player(1)->properties, Properties(keys::kills, 2).set(keys::character, 3));
    }
}

TEST_P(Rooms, TheMasterHandsOverAndItsNumberIsUsedAgain) {
    TestClient& ann = host("Ann");
    TestClient& bob = guest("Bob", "Ann");
    TestClient& cy = guest("Cy", "Ann");
    const ObjectId own = fighter(ann), bot = fighter(ann, true);
    settle();
    EXPECT_FALSE(bob.runs(bot));
    ann.leaveRoom();
    settle();

    EXPECT_TRUE(bob.isMaster());
    EXPECT_TRUE(bob.runs(bot));
    // Ann's own fighter goes with her, while the bot belongs to the room and passes to Bob.
    EXPECT_THAT(cy.heard<DestroyObject>(), ElementsAre(Field(&DestroyObject::id, own)));
    EXPECT_EQ(cy.heard<PlayerLeft>().at(0).player.nickname, "Ann");
    EXPECT_THAT(cy.heard<MasterSwitched>(), SizeIs(1));

    TestClient& dee = guest("Dee", "Ann");
    // The free number 0 goes to the next who joins, but being master does not come with it.
    EXPECT_EQ(dee.actor(), 0);
    EXPECT_FALSE(dee.isMaster());
    EXPECT_EQ(cy.room().players.front().nickname, "Dee");
    // Object ids are not used again as the number is: Dee's first one lies beyond the bot, which
    // still lives under its old id.
    EXPECT_GT(fighter(dee), bot);

    // Anyone may start the clock that the old master never did; the new one may end the old one's bot.
    cy.setRoomProperties({keys::gameStartTime, 5.0});
    EXPECT_TRUE(bob.destroyObject(bot));
    settle();
    EXPECT_EQ(dee.room().properties.get(keys::gameStartTime), 5.0);
    EXPECT_THAT(dee.heard<DestroyObject>(), ElementsAre(Field(&DestroyObject::id, bot)));
}

TEST_P(Rooms, AKickedPlayerIsDisconnected) {
    TestClient& ann = host("Ann");
    TestClient& bob = guest("Bob", "Ann");
    ann.kick(bob.actor());
    settle();
    EXPECT_EQ(bob.heard<Disconnected>().at(0).cause, Cause::kicked);
    EXPECT_EQ(ann.room().playerCount(), 1);
}

TEST_P(Rooms, ChatCarriesLinesAndHistoryWithinItsRoom) {
    TestClient& ann = host("Ann");
    TestClient& other = host("Other");
    ann.subscribeToChat(5);
    other.subscribeToChat(5);
    EXPECT_FALSE(ann.canChat());
    settle();
    // The blank lines come last, so if they were kept, Bob's history of two would not be 2 and 3.
    for (const char* line : {"1", "2", "3", "", "\n"})
        ann.say(line);
    settle();
    TestClient& bob = guest("Bob", "Ann");
    bob.subscribeToChat(2);
    settle();
    bob.say(std::string(5000, 'x'));
    settle();

    const auto says = [](const char* text) { return Field(&ChatLine::text, text); };
    EXPECT_THAT(bob.heard<ChatLines>().at(0).lines, ElementsAre(says("2"), says("3")));
    for (TestClient* client : {&ann, &bob}) {
        const ChatLine last = client->heard<ChatLines>().back().lines.at(0);
        EXPECT_EQ(last.sender, "Bob");
        // An overlong line is cut and not refused: of the 5000 bytes sent, limits::chatBytes
        // arrive.
        EXPECT_THAT(last.text, SizeIs(limits::chatBytes));
    }
    // The one empty notice answers Other's own subscription. A second would mean that talk had
    // leaked in from Ann's room.
    EXPECT_THAT(other.heard<ChatLines>(), ElementsAre(Field(&ChatLines::lines, IsEmpty())));
}

TEST_P(Rooms, EveryoneReadsTheSameClock) {
    TestClient& ann = host("Ann");
    EXPECT_GT(ann.time(), 3600);
    TestClient& bob = guest("Bob", "Ann");
    // A client's clock has to keep close to the server's without ever stepping back between two
    // ticks.
    for (int step = 0; step < 1000; ++step) {
        const double before = bob.time();
        tick();
        ASSERT_GE(bob.time(), before);
    }
    EXPECT_NEAR(ann.time(), server->time(), 0.03);
    EXPECT_NEAR(bob.time(), server->time(), 0.03);
}

class Connection : public Rig {
protected:
    // These tests change link->quality, so they ask for the link outright and run once each, with
    // TEST_F.
    Connection() : Rig(true) {}
};

TEST_F(Connection, OutlastsAVeryPoorLink) {
    TestClient& ann = host("Ann");
    link->quality.loss = 0.2;
    run(600);
    EXPECT_TRUE(ann.inRoom());
}

TEST_F(Connection, ACutLineEndsOnBothSidesAndCanBeDialledAgain) {
    TestClient& ann = host("Ann");
    link->quality.loss = 1;
    // With everything lost, neither side can tell the other, so each has to notice the cut by
    // itself.
    runUntil([&] { return !ann.inRoom() && server->roomCount() == 0; });
    EXPECT_EQ(ann.heard<Disconnected>().at(0).cause, Cause::lost);

    ann.connect(address(), "0.1");
    runUntil([&] { return ann.state() == Client::State::disconnected; });
    // A line that dies after connecting counts as lost, one that never connects as unreachable.
    // The earlier notice is still kept, hence index 1.
    EXPECT_EQ(ann.heard<Disconnected>().at(1).cause, Cause::unreachable);

    link->quality.loss = 0;
    ann.connect(address(), "0.1");
    runUntil([&] { return ann.isReady(); });
}

} // namespace
} // namespace cinder::net
