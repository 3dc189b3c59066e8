#pragma once

#include "synth/signal.hpp"

namespace synth {

/// No rendered sample is larger: 2 dB below full scale.
inline constexpr float ceiling = 0.79f;

/// How loud one channel sounds when both speakers play it, in LUFS.
struct Loudness {
    double overall; ///< Silences are left out.
    double loudest; ///< Of the loudest fifth of a second.
};

Loudness measureLoudness(const Samples& samples);

/// Turns the level down smoothly around every sample that is above the ceiling. The ends of a loop count as joined.
void limit(Stereo& sound, bool loop);

} // namespace synth
