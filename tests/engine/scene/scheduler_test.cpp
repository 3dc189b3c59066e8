/*
 * Checks delayed steps and coroutine routines on one Probe that has already started. Steps and
 * routines add letters or words to the same diary as the hooks, so one text shows what ran and in
 * which order.
 */
#include "probe.hpp"

namespace cinder {
namespace {

struct Scheduling : ProbeTest {
    void SetUp() override {
        stage.load(R"({ name = "A", components = { { "Probe" } } })");
        stage.frames(1);
        probe = stage.get<Probe>("A");
        diary.take();
    }

    void noteAfter(float delay, const char* name) {
        // The name is both the key for cancelling and the text written. Only the pointer is
        // captured, so it must outlive the step, as a literal does.
        probe->schedule(delay, name, [this, name] { diary.text += name; });
    }

    Routine tick(Wait wait) {
        for (;;) {
            // Written before the first wait, so starting a routine leaves a mark at once.
            diary.text += "t";
            co_await wait;
        }
    }

    Ref<Probe> probe;
};

TEST_F(Scheduling, StepsRunOnceEachByDueTimeThenByOrder) {
    noteAfter(0.1f, "b");
    noteAfter(0.1f, "c");
    // Due in the same sixth frame as the others, but earlier in time, so it runs first although it
    // was added third.
    noteAfter(0.095f, "a");
    noteAfter(0.1f, "b");
    stage.frames(5);
    EXPECT_EQ(diary.take(), "");
    stage.frames(1);
    EXPECT_EQ(diary.take(), "abcb");
}

TEST_F(Scheduling, OnlyRemovalAndCancellingDropAStep) {
    noteAfter(1, "hidden");
    noteAfter(1, "cancelled");
    noteAfter(3, "removed");
    probe->cancelScheduled("cancelled");
    probe->switchOff();
    stage["A"].hide();
    stage["A"].removeAfter(2);
    // The earlier removal stands: A goes at 2, which also drops the step due at 3.
    stage["A"].removeAfter(5);
    stage.run(4);
    EXPECT_EQ(diary.take(), "A.disable hiddenA.destroy ");
    EXPECT_THAT(stage.timesOf("removed", "A"), testing::ElementsAre(testing::DoubleNear(2, 0.02)));
}

TEST_F(Scheduling, ThePauseHoldsGameTimeOnly) {
    noteAfter(1, "step");
    probe->run(tick(realSeconds(10)));
    stage.run(0.5);
    stage.world.clock.scale = 0;
    stage.run(25);
    // One mark at the start, then at 10 and 20 of the 25.5 real seconds.
    EXPECT_EQ(diary.take(), "ttt");
    stage.world.clock.scale = 0.5f;
    // Half a game second is left, which takes one real second at this scale.
    stage.run(0.95);
    EXPECT_EQ(diary.take(), "");
    stage.run(0.1);
    EXPECT_EQ(diary.take(), "step");
}

TEST_F(Scheduling, ARoutineStartsAtOnceAndEndsWhenStoppedOrHidden) {
    const RoutineId first = probe->run(tick(nextFrame()));
    EXPECT_EQ(diary.take(), "t");
    probe->switchOff();
    stage.frames(2);
    probe->stop(first);
    stage.frames(2);
    EXPECT_EQ(diary.take(), "A.disable tt");

    probe->run(tick(seconds(0.1f)));
    stage["A"].hide();
    // Showing does not revive the routine that hiding ended.
    stage["A"].show();
    stage.run(1);
    EXPECT_EQ(diary.take(), "t");
}

TEST_F(Scheduling, AMissingReferenceEndsARoutine) {
    // The reference is a parameter, not a capture: the coroutine keeps its own copy, while the
    // lambda is gone after this statement.
    probe->run([](Ref<Probe> self) -> Routine {
        co_await nextFrame();
        self->target->show();
        self->note("too far");
    }(probe));
    stage.frames(3);
    EXPECT_EQ(diary.take(), "");
    EXPECT_EQ(stage.takeErrors().size(), 1u);
}

} // namespace
} // namespace cinder
