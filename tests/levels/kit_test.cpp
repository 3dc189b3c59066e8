/*
 * Loads small missions written with the Lua kit and plays them by keyboard and taps, to check that
 * the kit rejects pages that cannot be finished and that its pieces work in play. A test splices
 * its page into a mission, runs the stage until the hero arrives somewhere or a panel appears, and
 * then reads objects, bars, saved values or the stage's log. Waits are in game time and have
 * limits, so a mission that gets stuck fails its test instead of hanging it.
 */
#include "common/saved_keys.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/bar.hpp"
#include "support/stage.hpp"

#include <fstream>
#include <sstream>

namespace cinder {
namespace {

using testing::HasSubstr;

// The page comes after the defaults in the same table, so a ground or number of its own replaces
// theirs, and its unnamed entries are the mission's pieces. It can use the locals foes, flat, pit,
// step_up and step_down. With builder "survival" the same text makes an arena.
std::string mission(std::string_view page, std::string_view builder = "mission") {
    return fmt::format(R"(
        local kit = require "prefabs.kit"
        local foes, flat, pit, step_up, step_down = kit.foes, kit.ground.flat, kit.ground.pit, kit.ground.step_up,
          kit.ground.step_down
        return kit.{} {{ number = 1, name = {{ "A", "B", "C", "D", "E" }}, theme = kit.themes.old_town,
          ground = {{ flat(150) }}, {} }})",
                       builder, page);
}

struct KitTest : testing::Test {
    void hold(Key key) { stage.world.get<Input>().keyDown(key); }
    void letGo(Key key) { stage.world.get<Input>().keyUp(key); }
    Vec2 hero() { return stage["Hero"].position(); }
    // Runs right and reports whether the hero got there in time; a false result is how a test
    // shows that something holds him back. The key is let go either way, so later movement is not
    // his own running.
    bool runTo(float x, double seconds = 15) {
        hold(Key::d);
        const bool arrived = stage.runUntil([&] { return hero().x >= x; }, seconds);
        letGo(Key::d);
        return arrived;
    }
    // Looks in the log and not at the object, so a panel that was shown and hidden again still
    // counts, as does one shown before the call.
    bool appears(const char* name, double seconds) {
        return stage.runUntil([&] { return !stage.timesOf("shown", name).empty(); }, seconds);
    }

    Stage stage;
};

TEST(KitSamples, EveryHelperLoadsAndPlaysWithoutAnError) {
    std::ostringstream samples;
    // Wrapping the samples in a function turns the file's own return value into the local samples,
    // so that more Lua can follow it in the same chunk.
    samples << "local samples = (function() " << std::ifstream{KIT_SAMPLES}.rdbuf() << " end)()\n";
    Stage counter;
    // The number of samples is known only to Lua, so it comes out as the x of an object made for
    // the purpose.
    counter.loadLua(samples.str() + "return { objects = { { name = 'Count', position = { #samples, 0 } } } }");
    const auto count = static_cast<int>(counter["Count"].position().x);
    // An empty list would skip the loop below and pass without testing anything.
    ASSERT_GT(count, 0);

    for (int number = 1; number <= count; ++number) {
        SCOPED_TRACE(fmt::format("sample {}", number));
        Stage stage;
        stage.loadLua(fmt::format("{}return samples[{}]()", samples.str(), number));
        // Running and firing sets everything off, and kills some enemies before their scripts have done with them.
        stage.world.get<Input>().keyDown(Key::d);
        stage.world.get<Input>().keyDown(Key::j);
        stage.run(stage.has("Waves") ? 1 : 16);
    }
}

TEST(KitChecks, ADeadEndIsAnErrorAtLoad) {
    // An empty message means that the page must load. Several cases come in pairs around a limit:
    // a pit of 8 can be jumped and one of 10 cannot, while a pit of 16, from 40 to 56, passes with
    // a platform at 48. On wheels even a pit of 5 needs a bridge.
    constexpr std::pair<const char*, const char*> cases[] = {
        {"ground = { flat(40), pit(8), flat(40), step_up(4), flat(40) }", ""},
        {"ground = { flat(40), pit(10), flat(60) }", "a dead end from x = 0 to 40"},
        {"ground = { flat(40), pit(16), flat(60) }, kit.platform { at = 48, width = 4, height = 1 }", ""},
        {"ground = { flat(40), step_up(6), flat(60) }", "a dead end"},
        {"ground = { flat(40), step_up(6), flat(60) }, kit.cover(37)", ""},
        {"ground = { flat(40), step_down(6), flat(5), step_up(6), flat(60) }", "a dead end from x = 40 to 45"},
        {"kit.wall { at = 40, height = 9 }", "a dead end"},
        {"driven = true, ground = { flat(40), pit(5), flat(60) }", "needs a bridge"},
        {"driven = true, ground = { flat(40), step_up(2), flat(60) }", "cannot climb at x = 40"},
        {"kit.combat_zone { at = 30 }", "combat_zone at 30: it needs a `key`"},
        {"kit.combat_zone { at = 30, key = foes.sniper(90) }", "its key must be from x = 31 to 75"},
        {"kit.combat_zone { at = 30, key = foes.sniper() }", "does not move"},
        {"kit.combat_zone { at = 30, key = foes.pillbox(60) }", "cannot be destroyed"},
        {"kit.combat_zone { at = 30, key = foes.guard() }, kit.cover(80)", "is stopped at"},
        {"kit.barrel { at = 30, hight = 2 }", "no option 'hight'"},
        {"number = 39", "the story has missions 1 to 38, and `number = 39` is none of them"},
        {"number = 0", "`number = 0` is none of them"},
        {"number = 38", ""},
    };
    for (const auto& [page, message] : cases) {
        std::string error;
        try {
            Stage{}.loadLua(mission(page));
        } catch (const ContentError& thrown) {
            error = thrown.what();
        }
        // An empty string is a substring of any error, so pages that should load need a comparison
        // of their own.
        if (*message)
            EXPECT_THAT(error, HasSubstr(message)) << page;
        else
            EXPECT_EQ(error, "") << page;
    }
}

TEST_F(KitTest, AZoneHoldsTheHeroAndShowsBothFencesOnAnyScreenUntilItsKeyFalls) {
    for (const float width : {960.f, 1280.f, 1680.f}) {
        SCOPED_TRACE(width);
        // The width is set before the load, so the zone is laid out for the screen it is tested
        // on.
        stage.world.get<Screen>().size = {width, 720};
        stage.loadLua(mission("kit.combat_zone { at = 30, key = foes.scout { at = 50, speed = 0 } }"));
        const auto view = [&] { return Camera::main(stage.world)->visible(); };
        runTo(34);
        stage.run(2);
        EXPECT_LT(view().min.x, 30);
        // Seven seconds of running must not bring him to 77, and the view then has to reach past
        // 76 to show the far fence. The scout has speed 0 and stays alive, so the zone remains
        // shut.
        EXPECT_FALSE(runTo(77, 7));
        EXPECT_GT(view().max.x, 76);
        EXPECT_LT(view().min.x, 50);

        // Emptying the bar kills the scout without a shot, so what follows depends on the key
        // alone: the way opens and the camera moves on.
        stage.get<Bar>("Scout/Bar").setValue(0);
        EXPECT_TRUE(runTo(100));
        EXPECT_GT(view().max.x, 110);
        EXPECT_TRUE(stage["Go"].active());
    }
}

TEST_F(KitTest, ABossBehindItsForceFieldCannotBeHitUntilItsEscortFalls) {
    stage.loadLua(mission(R"((function()
      local boss, works = foes.fortress { at = 80, speed = 0 }, require "prefabs.works"
      return { boss, kit.phase { of = boss, left = 0.5, works.shield_up { over = boss, foes.scout(60) } } }
    end)())"));
    // The phase starts at half health, so 1300 leaves the boss open to hits and 1250 closes the
    // shield. Both numbers depend on his full health and must change with it.
    const auto hittableAfter = [&](const char* bar, float health) {
        stage.get<Bar>(bar).setValue(health);
        stage.run(0.1);
        return stage["Fortress/HitBox"].shown();
    };
    EXPECT_TRUE(hittableAfter("Fortress/Bar", 1300));
    EXPECT_FALSE(hittableAfter("Fortress/Bar", 1250));
    EXPECT_TRUE(hittableAfter("Scout/Bar", 0));
}

TEST_F(KitTest, ALiftThatGoesOnceKeepsTheHeroOnBoardAndNeverLetsHimBackDown) {
    stage.loadLua(
        mission("ground = { flat(40), step_up(10), flat(60) }, kit.lift { at = 36, rise = 10, once = true }"));
    runTo(36);
    // Holding left for the whole ride tries to walk him off the lift; ending at a height of 10
    // shows that he was kept on.
    hold(Key::a);
    stage.run(5);
    EXPECT_NEAR(hero().y, 10, 0.3);
    letGo(Key::a);
    EXPECT_TRUE(runTo(60));
}

TEST_F(KitTest, PlatesWorkForAsLongAsTheHeroStandsOnThem) {
    stage.loadLua(mission(R"(ground = { flat(50), pit(24), flat(60) },
        kit.gate { at = 30, plate = 20 }, kit.lift { at = 54, to = 70, weighted = true })"));
    runTo(19.5);
    stage.run(2.5);
    ASSERT_TRUE(runTo(53));
    // No key is held after runTo, so the way from 53 to beyond 68, over the pit from 50 to 74, is
    // the lift's work under his weight.
    EXPECT_TRUE(stage.runUntil([&] { return hero().x > 68; }, 4));
    EXPECT_NEAR(hero().y, 0, 0.3);
}

TEST_F(KitTest, EveryExplosiveKillsWhoeverStandsBehindIt) {
    for (const char* prop : {"barrel", "fuel_drum", "dynamite_box"}) {
        stage.loadLua(mission(fmt::format("kit.{}(26), foes.scout {{ at = 31, speed = 0 }}", prop)));
        // Fetched while the scout still stands, so that the check after the blast needs no search
        // by name.
        const BarRef life{stage.get<Bar>("Scout/Bar")};
        hold(Key::j);
        EXPECT_TRUE(stage.runUntil([&] { return !stage["Prop/Intact"].active(); }, 3)) << prop;
        // Firing stops as soon as the prop breaks, so that the scout's death is owed to the blast
        // and not to further bullets.
        letGo(Key::j);
        stage.run(0.1);
        EXPECT_EQ(life->value(), 0) << prop;
    }
}

TEST_F(KitTest, TheLessonsFitTheirBoardsInEveryLanguage) {
    for (int language = 1; language <= 5; ++language) {
        // The language is saved before the scene opens, so that its texts are laid out in it from
        // the start.
        stage.world.get<Prefs>().set(saved::chosenLanguage, language);
        for (const char* scene : {"Level1", "Level2", "Level5", "Level7"}) {
            stage.open(scene);
            stage.frames(2);
            EXPECT_THAT(stage.overflowingTexts(), testing::IsEmpty()) << scene << ", language " << language;
        }
    }
}

TEST_F(KitTest, EveryAirdropFliesOffAgain) {
    stage.loadLua(mission("kit.airdrop { at = 45, foes.scout() }, kit.airdrop { at = 55, foes.scout() }"));
    ASSERT_TRUE(runTo(30));
    // Both helicopters have the same name, so two hidings in the log mean that each has left.
    EXPECT_TRUE(stage.runUntil([&] { return stage.timesOf("hidden", "TransportHelicopter").size() == 2; }, 15));
}

TEST_F(KitTest, AWinLeadsToTheNextMission) {
    stage.loadLua(mission("kit.finish(30)"));
    hold(Key::d);
    ASSERT_TRUE(appears("Next", 10));
    EXPECT_THAT(stage.overflowingTexts(), testing::IsEmpty());
    stage.run(0.5);
    stage.tap("PanelWin/Next");
    EXPECT_TRUE(stage.runUntil([&] { return !stage.timesOf("scene", "Level2").empty(); }, 6));
}

TEST_F(KitTest, AFallIsALossAndCanBeRestarted) {
    stage.loadLua(mission("ground = { flat(20), pit(7), flat(40) }"));
    // He runs without jumping, so the pit of 7 at x = 20, which he could have cleared, takes him.
    hold(Key::d);
    ASSERT_TRUE(appears("Restart", 12));
    stage.tap("PanelLose/Restart");
    EXPECT_TRUE(stage.runUntil([&] { return !stage.timesOf("scene", "Level1").empty(); }, 6));
}

TEST_F(KitTest, AMissionWithNoHeroCanBePausedAndRestarted) {
    stage.loadLua(mission(""));
    stage.frames(1);
    stage["Hero"].hide();
    stage.run(1);
    stage.press(Key::escape);
    stage.run(0.5);
    stage.tap("Pause panel/Restart");
    EXPECT_TRUE(stage.runUntil([&] { return !stage.timesOf("scene", "Level1").empty(); }, 6));
}

TEST_F(KitTest, NobodyTurnsUpOnTheHeroInAnArena) {
    // Jumper and Kneeler are placed at 31 and 28, close to the hero, and must end up more than 7
    // away. Far, at 50, is distant enough to stay where the page put it.
    stage.loadLua(mission(R"(location = 1, ground = { flat(60) }, wave = "SLevel1011", groups = { {}, {}, {} },
        leader = foes.rifleman(), opening = { foes.para_rifleman { at = 31, name = "Jumper" },
          foes.kneeling_gunner { at = 28, name = "Kneeler" }, foes.kneeling_gunner { at = 50, name = "Far" } })",
                          "survival"));
    stage.run(2.5);
    // The distance is taken from the body inside each enemy, which can be somewhere else than the
    // named object around it.
    for (const char* name : {"Jumper", "Kneeler"})
        EXPECT_GT(std::abs(stage[name].findAllWithin<Body>().at(0)->object().position().x - hero().x), 7) << name;
    EXPECT_NEAR(stage["Far"].position().x, 50, 0.1);
}

TEST_F(KitTest, AnArenaIsWonWhenItsLeaderFallsAndThenPaysAndLeadsOn) {
    // The groups are empty, so the leader is the only enemy whose fall can decide the arena.
    stage.loadLua(mission(R"(location = 1, ground = { flat(60) }, wave = "SLevel1011", groups = { {}, {}, {} },
        leader = foes.rifleman())",
                          "survival"));
    stage.run(28);
    // Nothing has been fired in 28 s, so a panel here would mean that the arena was won with no
    // fight.
    EXPECT_FALSE(stage["PanelWin"].active());
    hold(Key::j);
    ASSERT_TRUE(appears("Next", 16));
    letGo(Key::j);
    stage.run(1);
    stage.tap("PanelWin/Next");
    stage.run(1);
    EXPECT_FALSE(stage["PanelWin"].active());
    EXPECT_TRUE(stage.runUntil([&] { return !stage.timesOf("scene", "Survival1_2").empty(); }, 6));
    EXPECT_EQ(stage.world.get<Prefs>().get(saved::lastSurvivalMission[0]), 2);
    EXPECT_EQ(stage.world.get<Prefs>().get(saved::coins), 10);
}

} // namespace
} // namespace cinder
