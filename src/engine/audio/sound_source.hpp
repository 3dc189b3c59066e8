#pragma once

#include "engine/audio/sound.hpp"
#include "engine/scene/component.hpp"

namespace cinder {

class Kinds;

/// Plays sounds from an object, while it is live. Changes to its fields are heard from the next frame on.
///
/// Switching it off stops all that it plays. When its object is hidden or removed a loop stops, but anything else rings
/// out, so that a blast outlasts what blew up.
class SoundSource : public Component {
public:
    static void describe(Kind<SoundSource>& kind);

    /// Starts its own sound from the beginning. An earlier playing rings out, unless it is a loop.
    void play();
    /// Plays a sound once, on top of whatever is playing.
    void playOnce(const Sound& once, float volumeScale = 1);
    void stop();
    /// Whether its own sound is playing. This is the same with and without a sound device.
    bool playing() const;

    void enable() override;
    void frame(float dt) override;
    void disable() override;

    Sound sound;
    float volume = 1;
    float pitch = 1;
    float pitchSpread = 0; ///< Each playing is up to this share higher or lower.
    float every = 0;       ///< Plays again after so many game seconds for as long as it is live: a gun's burst.
    bool loop = false;
    bool playWhenShown = false; ///< Plays each time it becomes live, which switching it on also makes it.
    bool mute = false;
    bool ignoreListener = false;
    bool positional = false; ///< Comes from its side of the screen, and fades away beyond the edge.

private:
    float sincePlayed = 0;
};

void addAudioKinds(Kinds& kinds);

} // namespace cinder
