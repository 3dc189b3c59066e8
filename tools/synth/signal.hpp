#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

inline float peakOf(const Samples& samples) {
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

inline void amplify(Samples& samples, double gain) {
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

/// Adds `part` into `mix` from the sample `start` on, and lengthens `mix` if it has to.
inline void mixInto(Samples& mix, const Samples& part, std::size_t start = 0, double gain = 1) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[start + i] += part[i] * static_cast<float>(gain);
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    explicit Filter(double cutoff = 1000, double resonance = 0.7) { tune(cutoff, resonance); }

    void tune(double cutoff, double resonance) {
        slope = std::tan(std::numbers::pi * std::min(cutoff / sampleRate, 0.45));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Bands operator()(double input) {
        const double band = scale * (first + slope * (input - second));
        const double low = second + slope * band;
        // The offset keeps a long silence from decaying into denormal numbers, which are slow.
        first = 2 * band - first + 1e-20;
        second = 2 * low - second;
        return {low, band, input - damping * band - low};
    }

private:
    double slope = 0, damping = 0, scale = 0;
    double first = 0, second = 0;
};

} // namespace synth
