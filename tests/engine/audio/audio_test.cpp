#include "engine/audio/audio.hpp"

#include "engine/audio/sound_source.hpp"
#include "support/stage.hpp"

namespace cinder {
namespace {

using testing::HasSubstr;

/// Remembers what each channel is playing.
struct WatchedSpeakers final : Speakers {
    struct Channel {
        std::string sound;
        Hearing hearing;
    };
    std::array<Channel, channelCount> channels;

    void start(int channel, const std::string& sound, bool, Hearing hearing) override {
        channels.at(channel) = {sound, hearing};
    }
    void adjust(int channel, Hearing hearing) override { channels.at(channel).hearing = hearing; }
    // Clearing the channel takes its name away too, so `playing` no longer counts the sound.
    void stop(int channel) override { channels.at(channel) = {}; }
};

class Sounds : public testing::Test {
protected:
    Sounds() {
        auto device = std::make_unique<WatchedSpeakers>();
        // `Audio` takes ownership of the device on the next line, so the plain pointer is kept
        // first, for looking only.
        speakers = device.get();
        audio.connect(std::move(device));
    }

    long playing(std::string_view sound) const {
        return std::ranges::count(speakers->channels, sound, &WatchedSpeakers::Channel::sound);
    }

    /// What comes out of the speakers a frame later.
    Hearing heard(std::string_view sound) {
        stage.frames(1);
        const auto found = std::ranges::find(speakers->channels, sound, &WatchedSpeakers::Channel::sound);
        // A sound on no channel reads as gain 0, just like one playing silently. Tests that need
        // to tell the two apart use `playing`.
        return found == speakers->channels.end() ? Hearing{.gain = 0} : found->hearing;
    }

    SoundSource& source(std::string_view name) { return stage.get<SoundSource>(name); }

    Stage stage;
    Audio& audio = stage.world.get<Audio>();
    WatchedSpeakers* speakers;
};

// The two loops differ in what governs them: Music ignores the listener and plays at full volume,
// while Car follows the listener and has volume 0.5.
constexpr std::string_view musicAndEngine = R"(
    { name = "Music", components = { { "SoundSource", sound = "music/menu", loop = true, playWhenShown = true,
                                       ignoreListener = true } } },
    { name = "Car", components = { { "SoundSource", sound = "vehicles/car", loop = true, playWhenShown = true,
                                     volume = 0.5 } } })";

TEST_F(Sounds, TheListenerMuteAndPausesSetTheLevel) {
    stage.load(musicAndEngine);
    source("Car").pitch = 1.5f;
    EXPECT_EQ(heard("vehicles/car").gain, 0.5f);
    EXPECT_EQ(heard("vehicles/car").pitch, 1.5f);

    // Stopping the game clock silences Car, and so does the listener's volume, which Music
    // ignores. Each is tried after the one before is undone, except that the listener stays at 0
    // while Music is checked.
    stage.world.clock.scale = 0;
    EXPECT_EQ(heard("vehicles/car").gain, 0);
    stage.world.clock.scale = 1;
    audio.listenerVolume = 0;
    EXPECT_EQ(heard("vehicles/car").gain, 0);
    EXPECT_EQ(heard("music/menu").gain, 1);

    source("Music").mute = true;
    EXPECT_EQ(heard("music/menu").gain, 0);
    // Muting silences the source without stopping it, so it can go on when unmuted.
    EXPECT_TRUE(source("Music").playing());
    source("Music").mute = false;
    // Pausing the whole application silences even a source that ignores the listener.
    stage.world.pauseApp(true);
    EXPECT_EQ(heard("music/menu").gain, 0);
}

TEST_F(Sounds, SwitchingOffStopsEverythingButRemovalLetsABlastRingOut) {
    stage.load(musicAndEngine);
    source("Music").playOnce({"music/win"});
    source("Car").playOnce({"blasts/big"});
    stage.frames(1);
    source("Music").switchOff();
    // Switching a source off ends both its loop and its one-off sound. Removing the object ends
    // its loop but lets the blast finish, still at the 0.5 volume of the source that is gone.
    stage["Car"].remove();
    stage.run(1);
    EXPECT_EQ(playing("music/menu") + playing("music/win") + playing("vehicles/car"), 0);
    EXPECT_EQ(heard("blasts/big").gain, 0.5f);
    stage.run(3);
    EXPECT_EQ(playing("blasts/big"), 0);

    source("Music").switchOn();
    EXPECT_EQ(heard("music/menu").gain, 1);
}

TEST_F(Sounds, OnlyAClickOutlastsItsScene) {
    stage.load(musicAndEngine);
    source("Music").playOnce({"music/win"});
    source("Music").playOnce({"ui/tap"});
    // Loading an empty scene removes both sources. The tap goes on, while the win sound, started
    // in the same way, stops with the loop.
    stage.load("");
    EXPECT_EQ(heard("ui/tap").gain, 1);
    EXPECT_EQ(playing("music/menu") + playing("music/win"), 0);
}

TEST_F(Sounds, APositionalLoopFadesWithDistanceAndComesBack) {
    stage.load(R"({ name = "Camera", tag = "MainCamera" }, { name = "Fire", position = { 100, 0 }, components = {
        { "SoundSource", sound = "world/fire", loop = true, playWhenShown = true, positional = true } } })");
    stage.run(10);
    // At 100 units the loop doesn't hold a channel at all, so moving the camera closer has to
    // start it again. At 45 units it is partly faded, and at 20 it is at full gain.
    EXPECT_EQ(playing("world/fire"), 0);
    stage["Camera"].setPosition(Vec2{55, 0});
    EXPECT_THAT(heard("world/fire").gain, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
    stage["Camera"].setPosition(Vec2{120, 0});
    EXPECT_EQ(heard("world/fire").gain, 1);
    // The camera is now to the right of the fire, so the sound comes from the left.
    EXPECT_LT(heard("world/fire").pan, 0);
}

TEST_F(Sounds, ACrowdOfEffectsNeverCutsTheMusicOrTheNewestSound) {
    stage.load(musicAndEngine);
    for (const char* name : {"small", "grenade", "rocket", "barrel", "vehicle", "big", "napalm", "plasma"})
        for (int i = 0; i < 20; ++i)
            audio.playOnce({std::string{"blasts/"} + name});
    stage.frames(1);
    EXPECT_EQ(playing(""), 0) << "every channel is taken";
    // Of the 20 requests for this name four are left playing, so one repeated effect can't fill
    // the channels.
    EXPECT_EQ(playing("blasts/big"), 4);

    audio.playOnce({"hero/death"});
    EXPECT_EQ(heard("hero/death").gain, 1);
    // The death sound found a channel although none was free, and it was not taken from either
    // loop.
    EXPECT_EQ(playing("music/menu") + playing("vehicles/car"), 2);
}

TEST_F(Sounds, ABurstRepeatsOnlyWhileItIsShown) {
    stage.load(R"({ name = "Flash", components = {
        { "SoundSource", sound = "guns/scar", playWhenShown = true, every = 0.1 } } })");
    stage.run(0.95);
    stage["Flash"].hide();
    stage.run(1);
    // One shot at the start and then one every 0.1 s up to 0.9 makes 10; the second spent hidden
    // adds none.
    EXPECT_EQ(stage.timesOf("sound", "Flash").size(), 10);
}

TEST_F(Sounds, AnUnknownSoundIsAMistakeInTheScene) {
    // The second name leads out of the sounds folder and back to a sound used above. It is refused
    // all the same, so names can't be paths with steps upwards.
    for (const std::string name : {"guns/trumpet", "../sounds/guns/scar"})
        EXPECT_THAT(stage.loadError("{ components = { { 'SoundSource', sound = '" + name + "' } } }"), HasSubstr(name));
}

// In a process of its own, so that the sound library is started afresh with the machine's own device, or none.
TEST(SoundDevice, OpeningOneWritesNothingToTheErrorStream) {
    EXPECT_EXIT(
        {
            Stage stage;
            openSpeakers(stage.world);
            std::exit(0);
        },
        testing::ExitedWithCode(0), testing::IsEmpty());
}

TEST(SoundDevice, WithoutOneTheGameRunsOn) {
    // OpenAL Soft reads this variable when it starts, so it must be set before the speakers are
    // opened.
    setenv("ALSOFT_DRIVERS", "none", 1);
    Stage stage;
    auto speakers = openSpeakers(stage.world);
    EXPECT_EQ(speakers, nullptr);
    stage.world.get<Audio>().connect(std::move(speakers));
    stage.load(musicAndEngine);
    stage.frames(2);
    // With no device connected, the source still keeps track of its loop, so game code that asks
    // gets the usual answer.
    EXPECT_TRUE(stage.get<SoundSource>("Music").playing());
}

} // namespace
} // namespace cinder
