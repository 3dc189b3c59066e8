#pragma once

#include "engine/audio/sound.hpp"
#include "engine/audio/speakers.hpp"
#include "engine/scene/world.hpp"

namespace cinder {

class SoundLibrary;
class SoundSource;

/// The listener, and all that is playing: `world().get<Audio>()`. Without speakers it does the same in silence.
///
/// Sounds run in real time. Loops that heed the listener (engines, alarms) fall silent in the pause. When the channels
/// run out, the effect that is nearest to its end gives way; a loop never does.
class Audio : public System {
public:
    explicit Audio(World& world);

    /// The game calls `connect(openSpeakers(world))` before its first scene.
    void connect(std::unique_ptr<Speakers> device) { speakers = std::move(device); }

    /// Scales every sound whose source does not ignore the listener. It lasts across scenes.
    float listenerVolume = 1;

    /// Plays a sound once. With no source it is heard as it is, like a button's click.
    void playOnce(const Sound& sound, float volume = 1, SoundSource* source = nullptr);

    /// How loud a sound is being played at the moment, or 0. For tests.
    float gainOf(std::string_view sound) const;

    void endFrame() override;
    void sceneChanged() override;
    void appPaused(bool paused) override;

private:
    friend class SoundSource;

    enum class Stop { loops, everything };
    static constexpr int noChannel = -1;

    /// One playing of a sound. It follows its source for as long as that is there.
    struct Voice {
        std::string sound;
        Ref<SoundSource> source;
        bool own = false; ///< It is the source's own sound.
        bool loop = false;
        float volumeScale = 1, pitchScale = 1;
        double secondsLeft = 0;
        int channel = noChannel;

        // As last seen on the source.
        float volume = 1, pitch = 1;
        bool ignoresListener = false;
        std::optional<Vec2> position;
    };

    void playOwn(SoundSource& source);
    bool playsOwn(const SoundSource& source) const;
    void stop(const SoundSource& source, Stop what);

    void start(Voice voice);
    void follow(Voice& voice) const;
    void updateChannel(Voice& voice);
    int takeChannel();
    void releaseChannel(Voice& voice);
    template <class Test>
    void stopEach(Test test);

    Vec2 offsetFromListener(const Voice& voice) const;
    float nearness(const Voice& voice) const;
    Hearing hearing(const Voice& voice) const;

    World& world;
    SoundLibrary& library;
    std::unique_ptr<Speakers> speakers;
    std::vector<Voice> voices; ///< Oldest first.
    Random random{1};          ///< Its own, so that adding a sound never changes how a run plays out.
    bool inBackground = false;
};

} // namespace cinder
