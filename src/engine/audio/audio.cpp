/*
 * Keeps a list of voices, one for each playing, and shares the speakers' fixed channels among
 * them. `start` only fills in a voice and appends it. `endFrame` then copies the source's settings
 * into it, counts its time down, gives it a channel or adjusts the one it has, and last drops the
 * effects that ended or got none. The voices themselves note which channel they hold, so the
 * bookkeeping needs no device. A loop out of earshot stays listed without a channel.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/sound_library.hpp"
#include "engine/audio/sound_source.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cinder {
namespace {

/// From the camera: the edge of the widest view, and as far as a sound carries.
constexpr float heardInFull = 32, earshot = 64;
// Reached at `heardInFull` to the side: an offset of 16 gives a pan of 0.3, and 32 or more gives
// 0.6.
constexpr float widestPan = 0.6f;

/// More playings of one effect at once are only louder.
constexpr int mostOfOneSound = 4;

/// What is this near its end outlasts a scene, like the click that left it.
constexpr double longestCarriedOver = 0.6;

} // namespace

Audio::Audio(World& world) : world(world), library(world.get<SoundLibrary>()) {}

template <class Test>
void Audio::stopEach(Test test) {
    std::erase_if(voices, [&](Voice& voice) {
        const bool stops = test(voice);
        // Must come before the erasing, since only the voice knows which channel it holds.
        if (stops)
            releaseChannel(voice);
        return stops;
    });
}

void Audio::playOnce(const Sound& sound, float volume, SoundSource* source) {
    start({.sound = sound.name, .source = source, .volumeScale = volume});
}

void Audio::playOwn(SoundSource& source) {
    // Cutting an effect short would be heard, so only a loop makes way for its next playing.
    stop(source, Stop::loops);
    start({.sound = source.sound.name, .source = &source, .own = true, .loop = source.loop});
}

bool Audio::playsOwn(const SoundSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.own && voice.source.get() == &source; });
}

void Audio::stop(const SoundSource& source, Stop what) {
    stopEach([&](const Voice& voice) { return voice.source.get() == &source && (voice.loop || what != Stop::loops); });
}

// Takes the loudest playing, not the sum, and counts voices that still wait for a channel.
float Audio::gainOf(std::string_view sound) const {
    float gain = 0;
    for (const Voice& voice : voices)
        if (voice.sound == sound)
            gain = std::max(gain, hearing(voice).gain);
    return gain;
}

void Audio::start(Voice voice) {
    if (voice.sound.empty())
        return;
    const SoundSource* source = voice.source.get();
    if (source)
        voice.pitchScale += source->pitchSpread * random.between(-1.f, 1.f);
    // Comes before the distance check, so an effect that is dropped as too far away is traced too.
    if (world.tracer)
        world.tracer("sound", source ? source->object().name() : "", voice.sound);
    voice.secondsLeft = library.secondsOf(voice.sound);
    // Sets the position, which the distance check below needs.
    follow(voice);

    const auto same = [&](const Voice& other) { return !other.loop && other.sound == voice.sound; };
    // An effect that starts out of earshot is dropped for good, while a loop is kept because the
    // camera may come nearer.
    if (!voice.loop && nearness(voice) == 0)
        return;
    if (std::ranges::count_if(voices, same) >= mostOfOneSound) {
        const auto oldest = std::ranges::find_if(voices, same);
        releaseChannel(*oldest);
        voices.erase(oldest);
    }
    // It is first heard at the end of the frame, when the scene has had its chance to mute it.
    voices.push_back(std::move(voice));
}

void Audio::follow(Voice& voice) const {
    const SoundSource* source = voice.source.get();
    // Once the source is gone, the voice keeps the volume, pitch and position it last had.
    if (!source)
        return;
    voice.volume = source->mute ? 0 : source->volume;
    voice.pitch = source->pitch;
    voice.ignoresListener = source->ignoreListener;
    voice.position = source->positional ? std::optional{source->object().position()} : std::nullopt;
}

void Audio::endFrame() {
    for (Voice& voice : voices) {
        follow(voice);
        // Time runs at the sound's own speed: at pitch 2, a clip of 3 seconds is over in 1.5. It
        // stands still until the voice has a channel.
        if (voice.channel != noChannel)
            voice.secondsLeft -= world.clock.realDt * hearing(voice).pitch;
        updateChannel(voice);
    }
    stopEach([](const Voice& voice) { return !voice.loop && (voice.secondsLeft <= 0 || voice.channel == noChannel); });
}

void Audio::updateChannel(Voice& voice) {
    if (voice.loop && nearness(voice) == 0) {
        releaseChannel(voice); // A level is full of fires and engines that are out of earshot.
    } else if (voice.channel != noChannel) {
        if (speakers)
            speakers->adjust(voice.channel, hearing(voice));
    } else if (voice.loop || voice.secondsLeft > 0) {
        voice.channel = takeChannel();
        if (speakers && voice.channel != noChannel)
            speakers->start(voice.channel, voice.sound, voice.loop, hearing(voice));
    }
}

int Audio::takeChannel() {
    for (int channel = 0; channel < Speakers::channelCount; ++channel)
        if (std::ranges::find(voices, channel, &Voice::channel) == voices.end())
            return channel;

    Voice* loser = nullptr;
    for (Voice& voice : voices)
        if (!voice.loop && voice.channel != noChannel && (!loser || voice.secondsLeft < loser->secondsLeft))
            loser = &voice;
    // Loops hold all the channels. An effect is then dropped at the end of the frame, while a loop
    // asks again in the next one.
    if (!loser)
        return noChannel;
    // Keeps the loser from asking for a channel again if `endFrame` reaches it later in the same
    // pass.
    loser->secondsLeft = 0;
    return std::exchange(loser->channel, noChannel);
}

void Audio::releaseChannel(Voice& voice) {
    if (speakers && voice.channel != noChannel)
        speakers->stop(voice.channel);
    voice.channel = noChannel;
}

void Audio::sceneChanged() {
    stopEach([](const Voice& voice) { return !voice.source.get() && voice.secondsLeft > longestCarriedOver; });
}

void Audio::appPaused(bool paused) {
    inBackground = paused;
    for (Voice& voice : voices) // There may be no further frame to do it.
        updateChannel(voice);
}

Vec2 Audio::offsetFromListener(const Voice& voice) const {
    const Object* camera = voice.position ? world.findTagged("MainCamera") : nullptr;
    return camera ? *voice.position - camera->position() : Vec2{0};
}

float Audio::nearness(const Voice& voice) const {
    const Vec2 offset = offsetFromListener(voice);
    // Falls off with the square: at a distance of 48 the share is (64 - 48) / 32 = 0.5, so the
    // nearness is 0.25.
    const float share = std::clamp((earshot - std::hypot(offset.x, offset.y)) / (earshot - heardInFull), 0.f, 1.f);
    return share * share;
}

Hearing Audio::hearing(const Voice& voice) const {
    const bool paused = voice.loop && world.clock.scale == 0;
    // The order matters: the background silences everything, even what ignores the listener, but
    // the pause silences only loops that heed it.
    const float listener = inBackground ? 0 : voice.ignoresListener ? 1 : paused ? 0 : listenerVolume;
    return {.gain = std::max(0.f, voice.volume * voice.volumeScale * listener * nearness(voice)),
            .pitch = std::clamp(voice.pitch * voice.pitchScale, 0.1f, 4.f),
            .pan = widestPan * std::clamp(offsetFromListener(voice).x / heardInFull, -1.f, 1.f)};
}

} // namespace cinder
