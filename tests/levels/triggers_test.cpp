/*
 * Moves the hero, the car and weapons in and out of a script's area and checks what the script
 * shows, hides or switches off. The area reaches from 8 to 12, so put at 10 enters it and put at
 * 20 or -10 leaves it. Bars stand for the health that the zone and the arena wait on, and Camera1
 * being on tells whether the view follows.
 */
#include "engine/physics/body.hpp"
#include "level_test.hpp"

namespace cinder {
namespace {

using Triggers = LevelTest;

TEST_F(Triggers, AnAmbushWaitsForTheHeroOnFootAndFiresOnce) {
    load("script('AION6', 'AI1 AI2 AI3 AI4 AI5 AI6', '')");
    // The car is tagged Player2 and goes first, to show that it does not use up the ambush.
    put("Car", 10);
    EXPECT_FALSE(stage["AI1"].shown());
    put("Hero", 10);
    EXPECT_TRUE(stage["AI6"].shown());
    EXPECT_FALSE(stage["Script"].shown());
}

TEST_F(Triggers, AZoneHoldsUntilItsBarIsEmptyAndItsStepsOutliveIt) {
    load("script('AICANVAS2', 'notgo a1 a2 a3 a4 a5 a6 a7', '', { slider = ref 'Foe' })");
    put("Hero", 10);
    EXPECT_TRUE(stage["notgo"].shown());
    // Something else turning the camera back on must not free the view: the zone switches it off
    // again while its bar has anything left.
    stage["Camera"].get("Camera1").switchOn();
    stage.frames(2);
    EXPECT_FALSE(following());

    empty("Foe");
    // The bar goes before another frame is run, so the zone must let go without its bar being
    // there to ask.
    stage["Foe"].remove();
    stage.frames(2);
    EXPECT_TRUE(following());
    EXPECT_FALSE(stage["notgo"].shown());
    stage.run(2);
    EXPECT_THAT(shownAt("a3"), at({1.6}));
}

TEST_F(Triggers, AnEdgeZoneHoldsTheViewForItsOwnTag) {
    load("script('DONTGOCAR', 'STOP', '')");
    put("Hero", 10);
    EXPECT_TRUE(following());
    put("Car", 10);
    EXPECT_FALSE(following());
    put("Car", -10);
    EXPECT_TRUE(following());
    EXPECT_FALSE(stage["STOP"].shown());
}

TEST_F(Triggers, TheFinishWinsOnTheWayOut) {
    load("script('ControlLevel', 'PanelWin Next Restart Exit', 'Buttons Joistik P1 P2')");
    put("Hero", 10);
    EXPECT_FALSE(stage["PanelWin"].shown());
    // Leaving is what wins. It happens a few frames in, so Next at 5.05 comes about five seconds
    // after it.
    put("Hero", 20);
    EXPECT_TRUE(stage["PanelWin"].shown());
    EXPECT_FALSE(stage["Camera"].get("SoundSource").enabled());
    stage.run(6);
    EXPECT_THAT(shownAt("Next"), at({5.05}));
}

struct HeldArena : LevelTest {
    void SetUp() override {
        load(R"(script("Proverkaslide", "panelwin Next Restart Exit",
            "ai Buttons Joistik p1 p2 p3 p4 p5 p6 p7 p8 p9 p10 p11 p12 p13 p14 p15 p16",
            { slider = ref "Foe", slider2 = ref "Life" }))");
        // The foe is beaten from the start, so the times in these tests count from the win: the
        // panel at 3 seconds and Next at 8.
        empty("Foe");
    }
};

TEST_F(HeldArena, IsWonOnceAndStaysWon) {
    stage.run(4);
    empty("Life");
    stage.run(4.5);
    EXPECT_TRUE(stage["panelwin"].shown());
    // At 8.5 seconds both have been shown. A script that kept showing them would add a second time
    // to the lists checked below.
    stage["panelwin"].hide(); // As the next button does.
    stage.run(10);
    EXPECT_THAT(shownAt("panelwin"), at({3}));
    EXPECT_THAT(shownAt("Next"), at({8}));
}

TEST_F(HeldArena, IsLostIfTheHeroFallsBeforeThePanel) {
    // A tenth of a second before the panel is due, which is late enough to catch a win already
    // under way.
    stage.run(2.9);
    empty("Life");
    stage.run(20);
    EXPECT_THAT(shownAt("panelwin"), testing::IsEmpty());
    EXPECT_FALSE(stage["Next"].shown());
    EXPECT_FALSE(stage["ai"].shown());
}

TEST_F(Triggers, ARestartEndsThePause) {
    load(R"(script("NextRestartLevel", "NEXTLEVEL RESTARTLEVEL", "PanelLose PanelPause PanelWin HEALTH"),
        { name = "Press", active = false,
          components = { { "WhenShown", calls = { { call = "RestartLoading", on = ref "Script" } } } } })");
    stage.world.clock.scale = 0;
    // Showing this object stands for pressing the button. The call has to get through although the
    // clock stands still.
    stage["Press"].show();
    stage.frames(1);
    EXPECT_EQ(stage.world.clock.scale, 1);
    EXPECT_TRUE(stage["RESTARTLEVEL"].shown());
}

TEST_F(Triggers, ABoxTakesTheKnifeButNotTheCarsRockets) {
    load(R"({ name = "smoke", active = false }, actor("Rocket", "SckillRocket", 30), actor("Knife", "Knites", 40),
        { name = "Box", position = { 10, 0 }, components = { { "Bocha3", slider = ref "Foe", smoke = ref "smoke" },
            { "BoxCollider", trigger = true, size = { 2, 2 } }, { "Animator", controller = idle, enabled = false } } })");
    // The bar is made with 5 and reads 400 once the rocket has touched the box; the smoke has to
    // wait for the knife.
    put("Rocket", 10);
    EXPECT_EQ(stage.get<Bar>("Foe").value(), 400);
    put("Knife", 10);
    EXPECT_TRUE(stage["smoke"].shown());
    stage.run(2);
    EXPECT_THAT(stage.timesOf("off", "Box", "Animator"), at({1.35}));
}

} // namespace
} // namespace cinder
