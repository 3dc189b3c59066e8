/*
 * Turns a recipe into finished samples. Layers or tracks are first summed into a `Mix`, whose dry
 * sound is stereo while its sends to the room and the echo are mono. `render` adds the effects,
 * removes the offset, and then either folds the tail of a loop over its start or trims the tail of
 * a single sound. Mastering comes after that, so that it measures what will really be heard.
 */
#include "synth/render.hpp"

#include "synth/loudness.hpp"
#include "synth/score.hpp"
#include "synth/space.hpp"
#include "synth/voice.hpp"

#include <map>
#include <stdexcept>

namespace synth {
namespace {

/// The sum of everything so far, and what of it goes to the room and to the echo.
struct Mix {
    Stereo dry;
    Samples reverb, echo;
    std::size_t loopLength = 0;
};

void addEffect(Stereo& mix, const Stereo& part) {
    mixInto(mix[0], part[0]);
    mixInto(mix[1], part[1]);
}

// Four beats of 60 / tempo seconds: at a tempo of 120 a bar lasts 2 seconds.
double secondsInBar(const Recipe& recipe) {
    return 240 / recipe.tempo;
}

// Seeds follow a voice's place in the list (2, 4, 6...), so they are the same on every call. A
// drone is as long as the loop, so it is refused where there is none, which includes the
// instruments of tracks.
Samples playTogether(const std::vector<Voice>& voices, double frequency, double seconds, bool loop) {
    Samples out;
    unsigned seed = 0;
    for (const Voice& voice : voices) {
        seed += 2;
        if (voice.drones() && !loop)
            throw std::runtime_error("a voice needs a decay or a release, unless it is a layer of a loop");
        mixInto(out, voice.drones() ? playDrone(voice, seconds, seed) : playNote(voice, frequency, seconds, seed),
                samplesIn(voice.at));
    }
    return out;
}

Mix mixLayers(const Recipe& recipe) {
    // A frequency of 1 leaves the pitches of layers as plain Hz, since a pitch is a multiple of
    // the note.
    const Samples layers = playTogether(recipe.layers, 1, recipe.seconds, recipe.loop);
    Mix mix{.dry = {layers, layers}, .loopLength = samplesIn(recipe.seconds)};
    if (recipe.reverb > 0)
        mixInto(mix.reverb, layers, 0, recipe.reverb);
    return mix;
}

// Repeats the score until `bars` are full. `score.bars` must be above 0, or the loop would not
// end; `mixTracks` checks that first.
Samples playTrack(const Track& track, const Score& score, int bars, double barSeconds) {
    Samples out;
    std::map<std::pair<double, double>, Samples> played; // Music repeats itself: each note is worked out once.
    for (int firstBar = 0; firstBar < bars; firstBar += score.bars) {
        for (const Note& note : score.notes) {
            // The gain is not part of the key, because it is applied when mixing: a soft and a
            // hard hit of equal length share their samples.
            Samples& samples = played[{note.frequency, note.length}];
            if (samples.empty())
                samples = playTogether(track.instrument, note.frequency, note.length * barSeconds, false);
            mixInto(out, samples, samplesIn((firstBar + note.start) * barSeconds), note.gain);
        }
    }
    // Sets the track's loudness whatever its voices' gains: one that measures -14 and has level -6
    // is raised by 8 dB.
    amplify(out, fromDecibels(track.level - measureLoudness(out).overall));
    return out;
}

Mix mixTracks(const Recipe& recipe) {
    std::vector<Score> scores;
    for (const Track& track : recipe.tracks)
        scores.push_back(readScore(track.notes));
    // The longest track sets the length, and the others must fit it a whole number of times: 4
    // bars repeat twice in 8, but 3 are refused.
    const int bars = std::ranges::max(scores, {}, &Score::bars).bars;

    Mix mix{.loopLength = samplesIn(bars * secondsInBar(recipe))};
    for (std::size_t n = 0; n < scores.size(); ++n) {
        if (scores[n].bars == 0 || bars % scores[n].bars != 0)
            throw std::runtime_error("track " + std::to_string(n + 1) + " has " + std::to_string(scores[n].bars) +
                                     " bars, which do not fill the tune's " + std::to_string(bars));
        const Track& track = recipe.tracks[n];
        const Samples samples = playTrack(track, scores[n], bars, secondsInBar(recipe));
        // The squares of the two gains add up to 2 at any pan, which keeps the power steady: 1 and
        // 1 in the middle, 0 and 1.41 at the far right.
        mixInto(mix.dry[0], samples, 0, std::sqrt(1 - track.pan));
        mixInto(mix.dry[1], samples, 0, std::sqrt(1 + track.pan));
        if (track.reverb > 0)
            mixInto(mix.reverb, samples, 0, track.reverb);
        if (track.echo > 0)
            mixInto(mix.echo, samples, 0, track.echo);
    }
    return mix;
}

void removeOffset(Samples& samples) {
    Filter rumble(25);
    for (float& sample : samples)
        sample = static_cast<float>(rumble(sample).high);
}

/// Whatever rings on past the end of a loop is heard over its start.
void wrapRound(Samples& samples, std::size_t length) {
    // With a length of 100, sample 230 is added to sample 30, so a tail longer than the loop goes
    // round several times. The length must not be 0. A shorter sound is filled up with silence.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// Cuts off the tail that nobody can hear, which would only keep one of the game's voices busy.
void trimTail(Stereo& sound) {
    // A 700th of the peak is about 57 dB below it.
    const float inaudible = peakOf(sound[0]) / 700;
    std::size_t length = sound[0].size();
    while (length > 0 && std::max(std::abs(sound[0][length - 1]), std::abs(sound[1][length - 1])) <= inaudible)
        --length;
    const std::size_t fade = std::min(length, samplesIn(0.01));
    for (Samples& channel : sound) {
        channel.resize(length);
        // Runs backwards from the last sample, which is multiplied by 0, so the cut ends in
        // silence without a click.
        for (std::size_t i = 0; i < fade; ++i)
            channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

Samples middleOf(const Stereo& sound) {
    Samples middle;
    for (const Samples& channel : sound)
        mixInto(middle, channel, 0, 0.5);
    return middle;
}

void master(Stereo& sound, const Recipe& recipe) {
    // Limiting takes some of the loudness away again, so a second round makes most of it up.
    for (int round = 0; round < 2; ++round) {
        const Loudness found = measureLoudness(middleOf(sound));
        for (Samples& channel : sound)
            amplify(channel, fromDecibels(recipe.loudness - (recipe.loop ? found.overall : found.loudest)));
        // Limiting is the last step of each round, so the ceiling wins where it conflicts with the
        // wanted loudness.
        limit(sound, recipe.loop);
    }
}

} // namespace

std::vector<Samples> render(const Recipe& recipe) {
    // Equal means that both are empty or both are filled, and neither can be rendered.
    if (recipe.layers.empty() == recipe.tracks.empty())
        throw std::runtime_error("a sound is made either of layers or of tracks");
    // `wrapRound` divides by the loop's length, so it may not round to 0 samples.
    if (recipe.loop && recipe.tracks.empty() && samplesIn(recipe.seconds) == 0)
        throw std::runtime_error("a loop of layers needs its length in seconds");

    Mix mix = recipe.tracks.empty() ? mixLayers(recipe) : mixTracks(recipe);
    Stereo& sound = mix.dry;
    if (!mix.reverb.empty())
        addEffect(sound, reverberate(mix.reverb, recipe.room));
    // The echo's delay is three sixteenths of a bar, 0.375 seconds at a tempo of 120.
    if (!mix.echo.empty())
        addEffect(sound, echo(mix.echo, secondsInBar(recipe) * 3 / 16));

    // The extra 0.2 seconds let the filter in `removeOffset` settle after the last sample. In a
    // loop, that too is wrapped over the start.
    const std::size_t length = std::max(sound[0].size(), sound[1].size()) + samplesIn(0.2);
    for (Samples& channel : sound) {
        channel.resize(length);
        removeOffset(channel);
        if (recipe.loop)
            wrapRound(channel, mix.loopLength);
    }
    if (!recipe.loop)
        trimTail(sound);
    master(sound, recipe);

    if (std::ranges::any_of(recipe.tracks, [](const Track& track) { return track.pan != 0; }))
        return {std::move(sound[0]), std::move(sound[1])};
    return {middleOf(sound)};
}

} // namespace synth
