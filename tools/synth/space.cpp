/*
 * Adds space to a sound, a whole buffer at a time. The reverb sends filtered, diffused input into
 * eight delay lines that feed one another, with damping on the way round. The echo has no
 * feedback: it filters one copy again and again and mixes in each pass.
 */
#include "synth/space.hpp"

namespace synth {
namespace {

/// A delay line that turns round in a fixed number of samples.
class Delay {
public:
    explicit Delay(std::size_t length) : line(length) {}

    std::size_t length() const { return line.size(); }
    float oldest() const { return line[position]; }

    // Overwrites the oldest sample, so read `oldest()` first.
    void push(float sample) {
        line[position] = sample;
        if (++position == line.size())
            position = 0;
    }

    /// Smears a sample in time without colouring it.
    float diffuse(float sample) {
        const float out = oldest() - 0.6f * sample;
        // The tiny constant keeps a fading tail out of slow denormal floats.
        push(sample + 0.6f * out + 1e-20f);
        return out;
    }

private:
    Samples line;
    std::size_t position = 0;
};

} // namespace

Stereo reverberate(const Samples& input, double seconds) {
    // Delay lines of unrelated lengths, each fed back into all of the others.
    constexpr std::size_t count = 8;
    std::array<Delay, count> lines{Delay(1031), Delay(1327), Delay(1523), Delay(1871),
                                   Delay(2053), Delay(2399), Delay(2711), Delay(3163)};
    std::array diffusers{Delay(142), Delay(379), Delay(277)};
    std::array<float, count> loss{}, dulled{};
    // A line lasting a tenth of `seconds` loses 6 dB a pass, so long and short lines fade
    // together.
    for (std::size_t n = 0; n < count; ++n)
        loss[n] = static_cast<float>(fromDecibels(-60 * static_cast<double>(lines[n].length()) / sampleRate / seconds));
    Filter rumble(180);

    const std::size_t length = input.size() + samplesIn(seconds);
    Stereo out{Samples(length), Samples(length)};
    for (std::size_t i = 0; i < length; ++i) {
        auto sample = static_cast<float>(rumble(i < input.size() ? input[i] : 0).high);
        for (Delay& diffuser : diffusers)
            sample = diffuser.diffuse(sample);

        float sum = 0;
        for (std::size_t n = 0; n < count; ++n) {
            dulled[n] += 0.5f * (lines[n].oldest() * loss[n] - dulled[n]);
            sum += dulled[n];
            out[n % 2][i] += dulled[n] * (n & 2 ? -0.35f : 0.35f);
        }
        // This mix keeps the lines' total energy, so only loss and damping end the tail. It needs
        // the full sum, hence a second loop.
        for (std::size_t n = 0; n < count; ++n)
            lines[n].push(sample + dulled[n] - sum * 2 / count);
    }
    return out;
}

Stereo echo(const Samples& input, double seconds) {
    Stereo out;
    Samples repeat = input;
    for (std::size_t n = 0; n < 4; ++n) {
        // Each pass dulls the last one further, at gains 1, 0.45, 0.2 and 0.09.
        Filter dull(3500);
        for (float& sample : repeat)
            sample = static_cast<float>(dull(sample).low);
        mixInto(out[n % 2], repeat, samplesIn(seconds) * (n + 1), std::pow(0.45, n));
    }
    return out;
}

} // namespace synth
