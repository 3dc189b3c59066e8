/*
 * Turns a source's fields, and its being enabled, ticked and disabled, into calls on `Audio`,
 * which holds the playings and reads volume, pitch and position back from the source. Repeats go
 * through `playOnce`, so `playing` does not count them.
 */
#include "engine/audio/sound_source.hpp"

#include "engine/audio/audio.hpp"
#include "engine/scene/kind.hpp"

#include <cmath>

namespace cinder {

void SoundSource::describe(Kind<SoundSource>& kind) {
    kind.optional("sound", &SoundSource::sound)
        .field("volume", &SoundSource::volume)
        .field("pitch", &SoundSource::pitch)
        .field("pitchSpread", &SoundSource::pitchSpread)
        .field("every", &SoundSource::every)
        .field("loop", &SoundSource::loop)
        .field("playWhenShown", &SoundSource::playWhenShown)
        .field("mute", &SoundSource::mute)
        .field("ignoreListener", &SoundSource::ignoreListener)
        .field("positional", &SoundSource::positional)
        .handler("Play", &SoundSource::play)
        .handler("Stop", &SoundSource::stop);
}

void SoundSource::play() {
    if (live())
        world().get<Audio>().playOwn(*this);
}

void SoundSource::playOnce(const Sound& once, float volumeScale) {
    if (live())
        world().get<Audio>().playOnce(once, volumeScale, this);
}

// Unlike `play`, this does not ask for `live`, so what rings out after hiding can still be
// stopped.
void SoundSource::stop() {
    world().get<Audio>().stop(*this, Audio::Stop::everything);
}

bool SoundSource::playing() const {
    return world().get<Audio>().playsOwn(*this);
}

void SoundSource::enable() {
    sincePlayed = 0;
    if (playWhenShown)
        play();
}

void SoundSource::frame(float dt) {
    if (every <= 0 || (sincePlayed += dt) < every)
        return;
    // Carrying the remainder keeps the beat: with `every` at 0.5, a count of 0.6 leaves 0.1. A
    // frame that spans several intervals still plays once.
    sincePlayed = std::fmod(sincePlayed, every);
    playOnce(sound);
}

void SoundSource::disable() {
    // Not `get`: a world that is closing must not gain a service.
    if (Audio* audio = world().find<Audio>())
        audio->stop(*this, enabled() ? Audio::Stop::loops : Audio::Stop::everything);
}

void addAudioKinds(Kinds& kinds) {
    kinds.add<SoundSource>("SoundSource");
}

} // namespace cinder
