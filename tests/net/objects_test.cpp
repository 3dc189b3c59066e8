/*
 * Checks what each member of a room hears when another creates objects, makes calls, streams state
 * or loads a level. Ann hosts, Bob and Cy join her, and the tests act through one client, let the
 * rig run, then compare the notices that the others have gathered. Each test runs over a perfect
 * link and a lossy one, so reliable messages must arrive complete and in order on both, while
 * streams may lose some.
 */
#include "net/rig.hpp"

#include <numeric>

namespace cinder::net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Objects : public OverBothLinks {
protected:
    // The order of these members matters, as they are initialised from top to bottom: the room
    // must exist before the guests join it, and all three are in before any fighter is made.
    TestClient& ann = host("Ann");
    TestClient& bob = guest("Bob", "Ann");
    TestClient& cy = guest("Cy", "Ann");
    ObjectId anns = fighter(ann), bobs = fighter(bob), bot = fighter(ann, true);

    // Lets news of the three fighters reach everyone, so that it cannot mix with what a test does.
    Objects() { settle(); }

    /// One argument of each call that the client has heard.
    static std::vector<int> arguments(const TestClient& client, int index = 0) {
        std::vector<int> found;
        for (const Called& called : client.heard<Called>())
            found.push_back(std::get<int>(called.call.arguments.at(index)));
        return found;
    }
};
INSTANTIATE_TEST_SUITE_P(Net, Objects, testing::Bool(), Objects::linkName);

TEST_P(Objects, CopiesGetTheOwnerPlaceAndCreationData) {
    const Values data{glm::vec2{3, 4}, 1};
    bob.createObject("Grenade", {1, 2}, data);
    settle();
    // Cy has already heard of the three fighters, so the newest notice is the grenade's.
    const ObjectCreated made = cy.heard<ObjectCreated>().back();
    EXPECT_EQ(made.owner, bob.actor());
    EXPECT_EQ(made.object.name, "Grenade");
    EXPECT_EQ(made.object.position, glm::vec2(1, 2));
    EXPECT_EQ(made.object.data, data);
    EXPECT_THAT(bob.heard<ObjectCreated>(), SizeIs(2)) << "only the master's two";
}

TEST_P(Objects, EachTargetReachesItsAudienceAndNamesTheSender) {
    ann.call({anns, "Emote", Target::all, {1}});
    ann.call({bobs, "UpdateOthers", Target::others, {2, 0}});
    ann.call({bobs, "GrabWeapon", Target::allViaServer, {3, -1}});
    ann.call({bobs, "Hurt", Target::allKept, {botId(0, 4), 0, true}});
    // Ann's calls must have arrived before Bob makes his, or the order expected below would not be
    // certain.
    settle();
    bob.call({7, "TriggerPortal", Target::all, {bob.actor()}});
    settle();
    // Ann hears only the call that went by way of the server and the one from Bob, whose actor
    // number is 1. Her other calls do not come back to her as notices.
    EXPECT_THAT(arguments(ann), ElementsAre(3, 1));
    EXPECT_THAT(arguments(cy), ElementsAre(1, 2, 3, 4, 1));
    EXPECT_EQ(cy.heard<Called>().front().sender, ann.actor());
    EXPECT_EQ(cy.heard<Called>().back().sender, bob.actor());
}

TEST_P(Objects, CallsArriveOnceAndInOrder) {
    std::vector<int> sent(300);
    std::iota(sent.begin(), sent.end(), 0);
    for (const int number : sent) {
        // This target also returns the call to Ann, so all three lists can be compared with what
        // was sent.
        ann.call({bobs, "GrabWeapon", Target::allViaServer, {number, -1}});
        tick();
    }
    settle();
    for (TestClient* client : {&ann, &bob, &cy})
        EXPECT_EQ(arguments(*client), sent);
    // Over the lossy link, this makes sure that enough packets were really lost for the test to
    // mean something.
    EXPECT_TRUE(!link || link->dropped() > 50);
}

// Of the four hits, 10 alone is left for the latecomer: 20 was not sent as kept, 30 goes with the
// destroyed bot, and 40 goes when Cy leaves.
TEST_P(Objects, KeptCallsReachLatecomersButGoWithTheirObjectOrSender) {
    ann.call({bobs, "Hurt", Target::allKept, {ann.actor(), 10, false}});
    ann.call({bobs, "Hurt", Target::all, {ann.actor(), 20, false}});
    ann.call({bot, "Hurt", Target::allKept, {ann.actor(), 30, false}});
    cy.call({bobs, "Hurt", Target::allKept, {cy.actor(), 40, false}});
    ann.destroyObject(bot);
    cy.leaveRoom();
    settle();
    TestClient& late = guest("Late", "Ann");
    EXPECT_THAT(late.heard<ObjectCreated>(), SizeIs(2));
    EXPECT_THAT(arguments(late, 1), ElementsAre(10));
}

TEST_P(Objects, KeptCallsAreBoundedButStillRelayed) {
    for (int hit = 0; hit < 100; ++hit)
        ann.call({bobs, "Hurt", Target::allKept, {ann.actor(), hit, false}});
    settle();
    // Bob was there and hears all 100, while the latecomer gets no more than the server keeps for
    // one object.
    EXPECT_THAT(bob.heard<Called>(), SizeIs(100));
    EXPECT_THAT(guest("Late", "Ann").heard<Called>(), SizeIs(limits::keptCallsPerObject));
}

TEST_P(Objects, StreamsCarryTheirSentTimeAndNeverGoBack) {
    // She is in a room of her own, so nothing of Bob's stream may reach her.
    TestClient& outsider = host("Outsider");
    std::vector<double> sentAt;
    for (int number = 0; number < 100; ++number) {
        sentAt.push_back(bob.time());
        bob.stream(bobs, {number});
        run(1.0 / streamsPerSecond);
    }
    settle();

    const std::vector<ObjectState> states = cy.heard<ObjectState>();
    // Lost states are not made up for, so the lossy link is only asked for 60 of the 100.
    EXPECT_GE(states.size(), link ? 60 : 100);
    int last = -1;
    for (const ObjectState& state : states) {
        const int number = std::get<int>(state.values.at(0));
        // Compares with the number before and stores the new one in the same step. Going from 4 to
        // 6 passes, as a gap is allowed, but 6 to 4 or a repeated 6 fails.
        EXPECT_GT(number, std::exchange(last, number));
        // The number carried in the state finds its own send time, so lost states do not shift the
        // comparison.
        EXPECT_NEAR(state.sentAt, sentAt[number], 0.02);
    }
    EXPECT_THAT(bob.heard<ObjectState>(), IsEmpty());
    EXPECT_THAT(outsider.notices, SizeIs(2)) << "only Connected and Joined";
}

TEST_P(Objects, ASlowLoaderGetsWhatItMissedInOrder) {
    ann.loadLevel("Match");
    runUntil([&] { return !bob.heard<LoadLevel>().empty(); });
    bob.holding = true;
    // Clears everything up to the level load, so that the list checked at the end holds only what
    // came while Bob was not listening.
    bob.notices.clear();
    runUntil([&] { return !ann.heard<LoadLevel>().empty(); });
    const ObjectId fresh = fighter(ann);
    ann.call({fresh, "Emote", Target::all, {1}});
    ann.setRoomProperties({keys::started, true});
    ann.stream(fresh, {1});
    run(20);
    // The change waits with the other notices, so Bob's view of the room must not run ahead of
    // what he has taken.
    EXPECT_FALSE(bob.room().properties.has(keys::started));

    bob.holding = false;
    // One tick is enough, since the rig takes notices until none are left.
    tick();
    using testing::_, testing::VariantWith;
    // Ann's stream is absent: it was sent while Bob was holding, and only the reliable messages
    // wait for him.
    EXPECT_THAT(bob.notices,
                ElementsAre(VariantWith<ObjectCreated>(_), VariantWith<Called>(_), VariantWith<RoomChange>(_)));
    // The latecomer is told of one object only, the fighter made after the load. The earlier ones
    // are gone with the old level, and the emote was not a kept call.
    EXPECT_THAT(guest("Late", "Ann").notices,
                ElementsAre(_, VariantWith<Joined>(_), VariantWith<LoadLevel>(_), VariantWith<ObjectCreated>(_)));
}

} // namespace
} // namespace cinder::net
