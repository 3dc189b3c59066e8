/*
 * Renders a voice in stages: a raw tone, an envelope for notes, then scaling to the wanted peak.
 * The tone comes from one or two oscillators that keep phase, random state and string history, so
 * samples must be drawn in order. Drive and filters follow, steered by sweeps. A drone skips the
 * envelope and rounds its rates so that it can loop.
 */
#include "synth/voice.hpp"

#include <random>

namespace synth {
namespace {

/// Sweeps are followed this many samples at a time.
constexpr std::size_t controlBlock = 8;

/// Falls from 1 to -60 dB in the given time.
double fall(double time, double seconds) {
    return std::exp(-6.9 * time / seconds);
}

/// What to subtract around a wave's vertical edge so that it does not alias.
double edgeCorrection(double phase, double step) {
    // Within one step of the edge the jump becomes a curve through 0. With step 0.1 and phase 0.05
    // this gives -0.25, which lifts a saw from -0.9 to -0.65.
    if (phase < step)
        return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step)
        return std::pow(1 - (1 - phase) / step, 2);
    return 0;
}

double wrapped(double phase) {
    return phase - std::floor(phase);
}

/// Makes one voice's wave, sample by sample, from its own phase and noise.
class Oscillator {
public:
    Oscillator(const Voice& voice, unsigned seed, double phase) : voice(voice), random(seed), phase(phase) {}

    void restartNoise(unsigned seed) { random.seed(seed); }

    double next(double frequency, double bend) {
        const double step = frequency / sampleRate;
        // The bend, in radians, shifts only where the wave is read; the stored phase runs on, so
        // the pitch does not drift.
        const double at = wrapped(phase + bend / fullTurn);
        phase = wrapped(phase + step);
        switch (voice.wave) {
        case Wave::Sine: return std::sin(fullTurn * at);
        case Wave::Triangle: return 4 * std::abs(wrapped(at + 0.75) - 0.5) - 1;
        case Wave::Saw: return saw(at, step);
        // Two saws `width` apart differ by a constant between edges: width 0.25 gives 0.5 for
        // three quarters of a cycle and -1.5 for the rest, a mean of 0.
        case Wave::Square: return saw(wrapped(at + voice.width), step) - saw(at, step);
        case Wave::Pluck: return pluck(frequency);
        case Wave::Noise: return noise();
        // The first draw passes with a chance of `step`, so about `frequency` clicks sound each
        // second; the second sets the height.
        case Wave::Crackle: return std::abs(noise()) < step ? noise() : 0;
        }
        return 0;
    }

private:
    static double saw(double at, double step) { return 2 * at - 1 - edgeCorrection(at, step); }

    double noise() { return 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1; }

    /// A string: one period of noise that goes round a delay line and loses its treble on each turn.
    double pluck(double frequency) {
        // The averaging below adds half a sample of delay, which is taken off here.
        const double period = std::max(sampleRate / frequency - 0.5, 2.0);
        const auto whole = static_cast<std::size_t>(period);
        const std::size_t played = string.size();
        // The reads below reach `whole + 2` samples back, so that many must exist first.
        if (played < whole + 2)
            return string.emplace_back(0.5 * noise() + 2.0 * static_cast<double>(played) / period - 1);
        // If a cycle lasts 100.25 samples, `period` is 99.75, and the samples 101, 100 and 99 back
        // weigh 0.375, 0.5 and 0.125: a mean delay of 100.25.
        const double fraction = wrapped(period);
        const double* past = &string[played - whole - 2];
        return string.emplace_back(0.5 * (fraction * past[0] + past[1] + (1 - fraction) * past[2]));
    }

    // A reference, so the voice must outlive the oscillator.
    const Voice& voice;
    std::mt19937 random;
    double phase;
    std::vector<double> string;
};

/// A voice without its envelope. With a `period`, everything in it repeats after that many seconds.
Samples tone(const Voice& voice, double frequency, double seconds, double period, unsigned seed) {
    // With a period of 4, a rate of 2.3 becomes 2.25, which makes 9 whole cycles.
    const auto rounded = [&](double rate) { return period > 0 ? std::round(rate * period) / period : rate; };
    const double detuned = std::exp2(voice.detune / 1200);
    Oscillator first(voice, seed, 0), second(voice, seed + 1, 0.37);
    Filter lowpass, highpass, bandpass;
    double pitch = 0, vibrato = 1, tremolo = 1, fmDepth = 0, fmPhase = 0;

    Samples out(samplesIn(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The second round draws the same noise as the first, so its end leads into its start.
        if (period > 0 && i == samplesIn(period))
            first.restartNoise(seed);
        if (i % controlBlock == 0) {
            const double time = static_cast<double>(i) / sampleRate;
            const auto follow = [&](const Sweep& sweep) {
                // Moves by ratio from `from` towards `to`: a sweep from 800 to 200 has reached
                // about 214 after its `seconds`. Without a time of its own it takes the sound's
                // length.
                const double remaining = std::exp(-3 * time / (sweep.seconds > 0 ? sweep.seconds : seconds));
                return sweep ? sweep.to * std::pow(sweep.from / sweep.to, remaining) : 0;
            };
            const auto swing = [&](const Wobble& wobble) { return std::sin(fullTurn * rounded(wobble.rate) * time); };
            pitch = frequency * follow(voice.pitch);
            vibrato = 1 + voice.vibrato.depth * swing(voice.vibrato);
            tremolo = std::max(0.0, 1 - voice.tremolo.depth * (1 - swing(voice.tremolo)) / 2);
            fmDepth = follow(voice.fmDepth);
            lowpass.tune(follow(voice.lowpass), voice.resonance);
            highpass.tune(follow(voice.highpass), 0.7);
            bandpass.tune(follow(voice.bandpass), voice.resonance);
        }
        const double bend = fmDepth > 0 ? fmDepth * std::sin(fullTurn * fmPhase) : 0;
        fmPhase += rounded(pitch * voice.fmRatio) * vibrato / sampleRate;

        // Vibrato is applied after the rounding, which would otherwise turn its swing into steps.
        double sample = first.next(rounded(pitch) * vibrato, bend);
        if (voice.detune != 0)
            sample += 0.7 * second.next(rounded(pitch * detuned) * vibrato, bend);
        if (voice.drive > 0)
            sample = std::tanh(sample * voice.drive);
        if (voice.lowpass)
            sample = lowpass(sample).low;
        if (voice.highpass)
            sample = highpass(sample).high;
        if (voice.bandpass)
            sample = bandpass(sample).band;
        out[i] = static_cast<float>(sample * tremolo);
    }
    return out;
}

// The release multiplies the level it finds by a factor that starts at 1, so letting go early
// makes no jump.
double envelope(const Voice& voice, double time, double held) {
    const double falling = std::max(0.0, time - voice.attack - voice.hold);
    double level = time < voice.attack ? time / voice.attack : 1;
    if (voice.decay > 0)
        level *= voice.sustain + (1 - voice.sustain) * fall(falling, voice.decay);
    if (voice.release > 0 && time > held)
        level *= fall(time - held, voice.release);
    return level;
}

/// Filters change a level in ways that are hard to foresee, so a recipe states the peak that it wants.
Samples scaledToPeak(Samples samples, double peak) {
    // Silence has no peak to divide by and is left as it is.
    if (const float found = peakOf(samples); found > 0)
        amplify(samples, peak / found);
    return samples;
}

} // namespace

Samples playNote(const Voice& voice, double frequency, double seconds, unsigned seed) {
    // Without a release the note ends with its decay, and `seconds` has no effect.
    const double length = voice.release > 0 ? seconds + voice.release : voice.attack + voice.hold + voice.decay;
    Samples out = tone(voice, frequency, length, 0, seed);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(envelope(voice, static_cast<double>(i) / sampleRate, seconds));
    return scaledToPeak(std::move(out), voice.gain);
}

Samples playDrone(const Voice& voice, double seconds, unsigned seed) {
    // The first time round only settles the filters.
    Samples out = tone(voice, 1, 2 * seconds, seconds, seed);
    // Counting from the end keeps exactly `samplesIn(seconds)` samples, even if twice `seconds`
    // rounds differently.
    out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(samplesIn(seconds)));
    return scaledToPeak(std::move(out), voice.gain);
}

} // namespace synth
