/*
 * Runs the autoplay command with arguments, as from a shell, and judges it by its exit code, its
 * result line in out and its explanation in err. Zero means that the mission was won. The missions
 * are either the game's own, given by name, or small Lua pages that a test writes to pose one
 * problem. The last tests check that a seed settles a run completely.
 */
#include "playtest/playtest_test.hpp"

#include <fmt/format.h>

namespace cinder {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

class Autoplay : public Playtest {
protected:
    /// Writes a page of the kit, of that `sort`, and returns its file.
    std::string page(std::string_view sort, std::string_view fields) {
        // The doubled braces come out as single ones, and only the two plain pairs are filled in.
        // The fields are pasted into the table as they stand, so they have to be valid Lua,
        // separated by commas.
        return write("page.lua", fmt::format(R"(
            local kit = require "prefabs.kit"
            local foes, flat, pit, step_up = kit.foes, kit.ground.flat, kit.ground.pit, kit.ground.step_up
            return kit.{} {{ number = 4, name = {{ "A", "A", "A", "A", "A" }}, theme = kit.themes.old_town, {} }})",
                                             sort, fields));
    }
};

TEST_F(Autoplay, GetsPastWhatTheKitPutsInItsWayUnhurt) {
    // The ground is laid end to end and the rest is placed by distance. In the second course the
    // pit runs from 40 to 64, so the lift from 44 to 60 carries the hero over it, and the later
    // one rises 14 to match the step.
    for (const char* course : {
             "ground = { flat(40), pit(8), flat(5), pit(7), flat(60) }, kit.cover(20), kit.crates { at = 80, stack = { "
             "1, 2 } }",
             "ground = { flat(40), pit(24), flat(30), step_up(14), flat(40) }, kit.lift { at = 44, to = 60 },"
             "kit.lift { at = 90, rise = 14, once = true }",
             "ground = { flat(60), step_up(12), flat(40) }, kit.platform(40), kit.platform { at = 52, height = 8 }",
             "ground = { flat(150) }, kit.mine(40), kit.spikes(60), kit.fire { at = 85, every = 4 }, kit.charge(115)",
             "ground = { flat(150) }, kit.gas { at = 50, valve = 44 }, kit.live_wire(80), kit.gate { at = 115, plate = "
             "108 }",
             // The switch is found by its look, behind the hero, where walking on would not throw it.
             "ground = { flat(150) }, kit.fire { at = 60, width = 6, out_at = 2 }",
         }) {
        EXPECT_EQ(execute({"autoplay", page("mission", course), "--explain"}), 0) << course << err;
        // The last column is the health left, so 100 means that nothing hurt the hero on the way.
        EXPECT_THAT(out, testing::EndsWith("\t100\n")) << course << err;
    }
}

TEST_F(Autoplay, FightsInEveryLayoutOfTheControlsAndInTheCar) {
    // The jeep is the barrier's key, so the way is not open until it has been dealt with. It
    // stands still at 80, just behind the barrier at 70.
    const char* guarded = "ground = { flat(130) }, kit.barrier { at = 70, key = foes.jeep { at = 80, speed = 0 } }";
    for (const char* layout : {"SelectedController=3", "SelectedController=1", "SelectedController=2"})
        EXPECT_EQ(execute({"autoplay", page("mission", guarded), "--set", layout}), 0) << layout << err;
    // The same course once more, this time in the car.
    EXPECT_EQ(execute({"autoplay", page("mission", std::string{"driven = true, "} + guarded)}), 0) << err;
}

TEST_F(Autoplay, HoldsAnArenaButNotByStandingStill) {
    const std::string arena = page("survival", R"(location = 1, ground = { flat(70) }, wave = "SLevel15",
        groups = { { foes.rifleman() }, { foes.hook_fighter { from = "left" } }, {} }, leader = foes.helicopter())");
    EXPECT_EQ(execute({"autoplay", arena}), 0) << err;
    // The same arena has to be lost by a player that just stands there, or winning it above would
    // prove little.
    EXPECT_NE(execute({"autoplay", arena, "--style", "stand-still"}), 0);
    EXPECT_THAT(out, HasSubstr("\tlost\t"));
}

TEST_F(Autoplay, SaysAtOnceThatTheMatchIsNoMission) {
    EXPECT_NE(execute({"autoplay", "Match"}), 0);
    EXPECT_THAT(err, HasSubstr("Match is not a mission"));
    // The name must be turned down at once, and not played until the run counts as stuck.
    EXPECT_THAT(out, Not(HasSubstr("stuck")));
}

TEST_F(Autoplay, LosesTheThirdMissionWhenItNeverFiresAndSaysWhy) {
    EXPECT_NE(execute({"autoplay", "Level3", "--style", "never-fire"}), 0);
    // The pattern has to match the whole output, so there is exactly one result line, and it ends
    // with no health left.
    EXPECT_THAT(out, MatchesRegex("Level3\tlost\t[0-9.]+\t0\n"));
    EXPECT_THAT(err, ContainsRegex("Level3, seed 1: lost at -?[0-9]+, -?[0-9]+ while .*; hurt by [A-Z]"));
}

TEST_F(Autoplay, CanDoNothingWhenItsTouchesDoNotGetThrough) {
    // The ground runs from -99 to 999, so nothing in the level stops the hero. The dimmer lies on
    // a canvas of order 99, above the controls, and takes the touches. Autoplay has to play
    // through the screen, so it gets nowhere.
    const std::string covered = write("covered.lua", R"(return { objects = { require("prefabs.player").on_foot {},
        { layer = "Ground", components = { { "EdgeCollider", points = { { -99, 0 }, { 999, 0 } } } } },
        { components = { { "Canvas", order = 99 } }, children = { require("prefabs.widgets").dimmer {} } } } })");
    EXPECT_NE(execute({"autoplay", covered}), 0);
    EXPECT_THAT(err, HasSubstr("stuck at 0, 0 while heading right"));
}

TEST_F(Autoplay, SeedsDifferAndRepeatHoweverManyRunAtOnce) {
    execute({"autoplay", "Level1", "--seeds", "2", "--jobs", "2"});
    // Copied, because the next execute puts its own result into out.
    const std::string both = out;
    execute({"autoplay", "Level1", "--seed", "2"});
    // Seed 2 alone must give the very line that closed the double run, so results come in the
    // order of the seeds, whichever job finishes first.
    EXPECT_THAT(both, testing::EndsWith("\n" + out));
    // The first line belongs to seed 1 and must differ, or the seed would have no effect.
    EXPECT_THAT(both, testing::Not(testing::StartsWith(out)));
}

TEST_F(Autoplay, TheSameSeedGivesTheSameTrace) {
    execute({"autoplay", "Level6", "--trace"});
    const std::string first = out;
    execute({"autoplay", "Level6", "--trace"});
    // Makes sure that there is a trace, since two empty outputs would be equal as well.
    EXPECT_THAT(first, testing::HasSubstr("\tspawned\t"));
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole traces.
    EXPECT_TRUE(out == first);
}

} // namespace
} // namespace cinder
