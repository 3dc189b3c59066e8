#include "synth/loudness.hpp"

#include <numeric>

namespace synth {
namespace {

constexpr std::size_t block = sampleRate / 20;
constexpr std::size_t blocksInMoment = 4;

/// The mean power of every fifth of a second, weighted as the ear does: less of the deep bass, more of the treble.
std::vector<double> momentaryPowers(const Samples& samples) {
    Filter bass(60, 0.5), treble(1500, 0.5);
    std::vector<double> blocks(samples.size() / block + blocksInMoment);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double sample = bass(samples[i]).high;
        const double weighted = 1.585 * sample - 0.585 * treble(sample).low;
        blocks[i / block] += weighted * weighted / (block * blocksInMoment);
    }
    std::vector<double> moments;
    for (auto first = blocks.begin(); blocks.end() - first >= static_cast<std::ptrdiff_t>(blocksInMoment); ++first)
        moments.push_back(std::accumulate(first, first + blocksInMoment, 0.0));
    return moments;
}

double lufs(double power) {
    return 10 * std::log10(2 * power + 1e-12) - 0.7;
}

} // namespace

Loudness measureLoudness(const Samples& samples) {
    std::vector<double> moments = momentaryPowers(samples);
    const double loudest = std::ranges::max(moments);
    std::erase_if(moments, [&](double power) { return power < loudest / 100; });
    const double mean = std::accumulate(moments.begin(), moments.end(), 0.0) / static_cast<double>(moments.size());
    return {.overall = lufs(mean), .loudest = lufs(loudest)};
}

void limit(Stereo& sound, bool loop) {
    const std::size_t length = sound[0].size();
    Samples gains(length);
    for (std::size_t i = 0; i < length; ++i)
        gains[i] = ceiling / std::max({ceiling, std::abs(sound[0][i]), std::abs(sound[1][i])});

    // Each dip in the gain is widened: backwards, so that it comes in time, and forwards, so that it leaves gently.
    const auto widen = [&](auto first, auto last, float seconds) {
        const float recovery = 1 / (seconds * sampleRate);
        float gain = 1;
        for (int lap = 0; lap < (loop ? 2 : 1); ++lap)
            for (auto it = first; it != last; ++it)
                *it = gain = std::min(*it, gain + (1 - gain) * recovery);
    };
    widen(gains.rbegin(), gains.rend(), 0.002f);
    widen(gains.begin(), gains.end(), 0.02f);

    for (Samples& channel : sound)
        for (std::size_t i = 0; i < length; ++i)
            channel[i] *= gains[i];
}

} // namespace synth
