/*
 * Drives the pause menu through a small scene by key and by tap, and checks that the clock, the
 * panel, the controls and the music agree on whether the game is paused. The fixture's start loads
 * that scene anew, so a second call within one test serves as the next scene, with the same world
 * behind it. Two further tests each load a single component without the fixture.
 */
#include "engine/audio/audio.hpp"
#include "engine/input/virtual_inputs.hpp"
#include "engine/ui/image.hpp"
#include "frontend/menu_stage.hpp"

namespace cinder::frontend {
namespace {

using namespace testing;

class Pause : public Test {
protected:
    void start() {
        stage.load(R"(
          { name = "Camera", tag = "MainCamera", components = {
            { "Camera" }, { "SoundSource", sound = "music/desert", loop = true, playWhenShown = true } } },
          { name = "Controls" },
          { name = "Ending", active = false, components = { { "SoundSource", sound = "music/win" } } },
          require "prefabs.menus.pause" {
            controls = ref "Controls", camera = ref "Camera", dead = ref "Ending", win = ref "Ending" })");
        stage.frames(2);
    }
    bool musicHeard() {
        // The frame comes first so that a switch tapped just before can take effect. Asking
        // therefore also advances the stage.
        stage.frames(1);
        return stage.world.get<Audio>().gainOf("music/desert") > 0;
    }
    void expectPaused(bool paused) {
        EXPECT_EQ(stage.world.clock.scale, paused ? 0 : 1);
        EXPECT_EQ(stage.shows("Pause panel"), paused);
        // Comparing two bools for inequality demands the opposite: when paused is true, the
        // controls must be hidden and, below, the music silent.
        EXPECT_NE(stage.shows("Controls"), paused);
        EXPECT_NE(musicHeard(), paused);
    }

    MenuStage stage;
};

TEST_F(Pause, EscapeTogglesItAndComingBackToTheAppFindsItPaused) {
    start();
    // The second press resumes, so the game is running when the app goes to the background below.
    for (const bool paused : {true, false}) {
        stage.press(Key::escape);
        expectPaused(paused);
    }
    stage.world.pauseApp(true);
    stage.world.pauseApp(false);
    expectPaused(true);
    stage.tap("Resume");
    expectPaused(false);
}

TEST_F(Pause, RestartingAndLeavingEndIt) {
    start();
    stage.tap("Pause button");
    stage.go("Restart");
    EXPECT_THAT(stage.timesOf("scene", "Text"), SizeIs(2));
    expectPaused(false);

    stage.tap("Pause button");
    stage.go("Exit");
    EXPECT_EQ(stage.scene(), "MainMenu");
    // A scale left at 0 by the pause would open the main menu with time standing still.
    EXPECT_EQ(stage.world.clock.scale, 1);
}

TEST_F(Pause, EachSoundSwitchSilencesItsOwnSoundsAlsoInTheNextScene) {
    // Held by reference, so each check below reads the current volume.
    const float& effects = stage.world.get<Audio>().listenerVolume;
    start();
    // Settings/Music takes the listener volume to 0 and leaves the music playing. The music itself
    // is silenced by Settings/Audio.
    for (const char* tap : {"Pause button", "Settings/Music", "Resume"})
        stage.tap(tap);
    EXPECT_EQ(effects, 0);
    EXPECT_TRUE(musicHeard());

    start();
    EXPECT_EQ(stage.get<Image>("Settings/Music").picture.name(), "ui/icons/sound_off");
    EXPECT_TRUE(musicHeard());
    // The first tap turns the effects back on, the second turns the music off. No Resume follows,
    // so the next start replaces a paused scene.
    for (const char* tap : {"Pause button", "Settings/Music", "Settings/Audio"})
        stage.tap(tap);

    start();
    EXPECT_EQ(effects, 1);
    EXPECT_FALSE(musicHeard());
    // The Ending object is inactive, yet its source must be off too, or the win music would ignore
    // the switch.
    EXPECT_FALSE(stage["Ending"].get("SoundSource").enabled());
    for (const char* tap : {"Pause button", "Settings/Audio", "Resume"})
        stage.tap(tap);
    EXPECT_TRUE(musicHeard());
}

TEST(Exitrestart, LeavesOnEscapeUnlessItCountsAsPaused) {
    for (const std::string paused : {"true", "false"}) {
        MenuStage stage;
        stage.load(R"({ components = { { "Exitrestart", sceneID = 0, isPaused = )" + paused + " } } }");
        stage.back();
        EXPECT_EQ(stage.scene() == "Logo", paused == "false");
    }
}

TEST(Buttongun, ClicksOnceForEachPressOfTheWeaponButton) {
    Stage stage;
    stage.load(
        R"({ name = "A", components = { { "SoundSource" }, { "Buttongun", myFx = ref "A", click = "ui/tap" } } })");
    stage.world.get<VirtualInputs>().setButton("weapon1", true);
    // The button stays down for all five frames, so one sound shows that the press counts and not
    // the holding.
    stage.frames(5);
    EXPECT_EQ(std::ranges::count(stage.trace, "sound", &Stage::Event::event), 1);
}

} // namespace
} // namespace cinder::frontend
