/*
 * Confronts the server with peers that ask for what is not theirs, send nonsense, flood it or fall
 * silent. Most of them are raw peers, which send a request just as the test wrote it, so the
 * answer depends on the server's own checks. A forbidden request is refused and reaches nobody
 * else, while a peer that breaks the protocol is dropped with a cause in the log. Ann, who hosts
 * the room, is the yardstick: afterwards her room must still work.
 */
#include "net/rig.hpp"

namespace cinder::net {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Safety : public OverBothLinks {
protected:
    // Ann comes first, so she is player 0 and master, and the start time makes hers a running
    // match. The ids below are made from her, so she has to be declared before them.
    TestClient& ann = host("Ann", 4, {keys::gameStartTime, 5.0});
    ObjectId anns = fighter(ann), bot = fighter(ann, true);

    /// The room goes on as if nothing had happened.
    void expectUndisturbed() {
        // The value gets into Ann's copy only by way of the server, so finding it there shows that
        // the server still answers her.
        ann.setRoomProperties({keys::draw, true});
        settle();
        EXPECT_TRUE(ann.room().properties.has(keys::draw));
        // Ann must be alone again, so a test that brought in guests can call this only once they
        // have been dropped.
        EXPECT_EQ(ann.room().playerCount(), 1);
    }
};
INSTANTIATE_TEST_SUITE_P(Net, Safety, testing::Bool(), Safety::linkName);

TEST_P(Safety, APlayerCanDoOnlyWhatIsItsToDo) {
    host("Elsewhere");
    RawPeer& mallory = rawGuest("Ann");
    const int self = 1;
    // The first id of the range that the server gave this player. The fighter made with it is
    // legitimate, so the later rows that use it fail for what they ask and not because the object
    // is unknown.
    const ObjectId own = mallory.heard<Joined>().at(0).firstId;
    mallory.send(CreateObject{own, "Fighter"});
    settle();
    ann.notices.clear();

    // Each row is meant to break one rule. Emote, for example, comes once with a bool in place of
    // its number, and once with a proper number but a target that would have it kept for later
    // players.
    const std::pair<const char*, Request> attempts[] = {
        {"kick", Kick{0}},
        {"close", SetOpen{false}},
        {"hide", SetVisible{false}},
        {"load a level", LoadLevel{"Match"}},
        {"make a room object", CreateObject{own + 1, "Fighter", true}},
        {"use an id again", CreateObject{own, "Fighter"}},
        {"use another's id", CreateObject{anns + 5, "Fighter"}},
        {"write another's properties", PlayerChange{0, {keys::kills, 9}}},
        {"write its own score", PlayerChange{self, Properties(keys::character, 2).set(keys::otherScore, 9)}},
        {"write an unknown key", PlayerChange{self, {keys::map, 9}}},
        {"write a key with the wrong type", PlayerChange{self, {Key<bool>{"kills"}, true}}},
        {"write the master's key", RoomChange{{keys::rankings, {"Mallory"}}}},
        {"end a running match", RoomChange{{keys::gameStartTime, 0.0}}},
        {"stream another's object", ObjectState{anns}},
        {"stream a room object", ObjectState{bot}},
        {"destroy another's object", DestroyObject{anns}},
        {"destroy a room object", DestroyObject{bot}},
        {"shoot for another", RemoteCall{anns, "MeleeAttack"}},
        {"hurt in another's name", RemoteCall{anns, "Hurt", Target::all, {0, 99, false}}},
        {"hurt in a bot's name", RemoteCall{anns, "Hurt", Target::all, {botId(0, 4), 99, false}}},
        {"teleport another", RemoteCall{3, "TriggerPortal", Target::all, {0}}},
        {"grant itself a weapon", RemoteCall{own, "GrabWeapon", Target::allViaServer, {1, -1}}},
        {"call with the wrong arguments", RemoteCall{own, "Emote", Target::all, {true}}},
        {"have an emote kept", RemoteCall{own, "Emote", Target::allKept, {1}}},
        {"hurt a portal", RemoteCall{3, "Hurt", Target::allKept, {self, 1, false}}},
        {"make up a call", RemoteCall{own, "QuitMatch"}},
        {"hear another room's chat", Subscribe{"Elsewhere", 5}},
        {"talk unsubscribed", Publish{"hello"}},
    };
    for (const auto& [what, request] : attempts) {
        mallory.notices.clear();
        mallory.send(request);
        settle();
        // Exactly one refusal each also shows that the peer is still connected, as the next row
        // needs.
        EXPECT_THAT(mallory.heard<Refused>(), SizeIs(1)) << what;
        // Ann must hear nothing at all of the attempt. The exchange empties her notices for the
        // next row in the same step.
        EXPECT_THAT(std::exchange(ann.notices, {}), IsEmpty()) << what;
    }
}

TEST_P(Safety, ObjectsAreBoundedAndTheCreatorLearnsWhichFailed) {
    TestClient& bob = guest("Bob", "Ann");
    ObjectId last = 0;
    // The <= makes one more than the limit. Bob gets an id for that one too, and learns that it
    // failed when the server tells him to destroy it.
    for (int count = 0; count <= limits::objectsPerPlayer; ++count)
        last = fighter(bob);
    settle();
    EXPECT_THAT(ann.heard<ObjectCreated>(), SizeIs(limits::objectsPerPlayer));
    EXPECT_EQ(bob.heard<DestroyObject>().at(0).id, last);
}

TEST_P(Safety, AMisbehavingPeerIsDroppedWithALoggedReason) {
    const std::pair<Cause, std::function<void(RawPeer&)>> offences[] = {
        {Cause::rubbish, [](RawPeer& peer) { peer.sendBytes("GET / HTTP/1.1"); }},
        {Cause::rubbish, [](RawPeer& peer) { peer.send(JoinLobby{}); }},
        {Cause::rubbish, [](RawPeer& peer) { peer.sendBytes(std::string(20'000, '\x91')); }},
        {Cause::outdated,
         [](RawPeer& peer) {
             peer.send(Hello{protocolRevision + 1, "0.1"});
         }},
        {Cause::stalled, [](RawPeer&) {}},
        {Cause::flooding,
         [](RawPeer& peer) {
             // This peer introduces itself and joins properly, so it is the 500 messages that get
             // it dropped and not their order.
             peer.send(Hello{.version = "0.1"});
             peer.send(JoinRoom{"Mallory", "Ann"});
             for (int count = 0; count < 500; ++count)
                 peer.send(Publish{"spam"});
         }},
    };
    for (const auto& [cause, offend] : offences) {
        // Cleared for each offence, so that the reason found below belongs to this peer and not to
        // an earlier one.
        log.clear();
        RawPeer& peer = rawPeer();
        offend(peer);
        runUntil([&] { return peer.closedBy.has_value(); });
        EXPECT_EQ(peer.closedBy, cause);
        EXPECT_THAT(log, HasSubstr("dropped: " + std::string(describe(cause))));
    }
    expectUndisturbed();
}

TEST_P(Safety, AHalfOpenConnectionDoesNotKeepItsPlace) {
    // One flush sends the opening bytes, and after that nothing drives this end, so the server has
    // to give the place up by itself.
    const auto abandoned = dial(server->address(), clock);
    abandoned->flush();
    run(8);
    EXPECT_THAT(log, HasSubstr("never finished connecting"));
    expectUndisturbed();
}

TEST_P(Safety, APeerThatStopsReadingCannotPileUpMemory) {
    rawGuest("Ann");
    // Taken out of rawPeers but kept alive here, the peer stays connected while nobody reads for
    // it. The calls that Ann sends for 7 seconds then pile up on the server's side.
    const RawPeer deaf = std::move(rawPeers.back());
    rawPeers.pop_back();
    for (const double end = now + 7; now < end; tick())
        for (int count = 0; count < 20; ++count)
            ann.call({bot, "Emote", Target::all, {1}});
    EXPECT_THAT(log, HasSubstr(describe(Cause::tooSlow)));
    expectUndisturbed();
}

TEST_P(Safety, AMasterWithARoomFullOfBusyBotsIsNotTakenForAFlood) {
    std::vector<ObjectId> bots(limits::players);
    std::ranges::generate(bots, [&] { return fighter(ann, true); });
    const glm::vec2 place{10.1f, 20.2f};
    // A round every 0.055 seconds is about 18 a second, and with three messages for each bot that
    // makes some 54 a second per bot. This is heavy but honest traffic, so the flood limit has to
    // lie above it.
    for (const double end = now + 30; now < end; run(0.055)) {
        for (const ObjectId id : bots) {
            ann.stream(id, {place, place, place, true, false, 0.5f});
            ann.call({id, "Shoot", Target::all, {glm::vec3(place, 0), place, place}});
            ann.call({id, "Hurt", Target::allKept, {4, 1, true}});
        }
    }
    expectUndisturbed();
}

} // namespace
} // namespace cinder::net
