#pragma once

#include <string>
#include <vector>

/// What a sound is made of. docs/sound.md describes the same for the authors of recipes.
namespace synth {

/// A value that holds still, or glides from one to another: quickly at first, then settling.
struct Sweep {
    double from = 0;
    double to = from;
    double seconds = 0; ///< 0: as long as the voice sounds.

    explicit operator bool() const { return from > 0; }
};

/// A slow oscillation, of pitch or of level.
struct Wobble {
    double rate = 0;  ///< Hz.
    double depth = 0; ///< A fraction of the value.
};

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Crackle };

/// One oscillator with its filters and its envelope.
struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch{1};     ///< Hz, or a multiple of the note that is played. For a crackle, pops a second.
    double width = 0.5; ///< The share of a square wave's cycle that is high.
    double detune = 0;  ///< Cents. Adds a second oscillator this far above the first.
    double fmRatio = 0; ///< A sine at this multiple of the pitch bends the wave...
    Sweep fmDepth;      ///< ...by this many radians.
    Wobble vibrato;
    Wobble tremolo;

    double drive = 0; ///< Gain into a soft clipper, ahead of the filters.
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    double resonance = 0.7;

    double at = 0;
    double attack = 0.001;
    double hold = 0;
    double decay = 0;   ///< Seconds to fall silent, or to the sustain level.
    double sustain = 0; ///< The level that a held note keeps.
    double release = 0; ///< Seconds to fall silent once the note ends. 0: it rings out.
    double gain = 1;    ///< The level of its peak.

    /// A voice with no end drones through the whole of a loop.
    bool drones() const { return decay == 0 && release == 0; }
};

/// One instrument and what it plays.
struct Track {
    std::vector<Voice> instrument;
    std::string notes; ///< See score.hpp. Repeats until the longest track ends.
    double level = 0;  ///< Its loudness while it plays, in dB against the other tracks.
    double pan = 0;    ///< -1 is left and 1 is right.
    double reverb = 0;
    double echo = 0;
};

/// An effect is made of layers, and a tune of tracks.
struct Recipe {
    std::vector<Voice> layers;
    double reverb = 0;  ///< How much of the layers goes to the room.
    double seconds = 0; ///< The length of a loop of layers.

    std::vector<Track> tracks;
    double tempo = 120; ///< Beats a minute, four to the bar.

    bool loop = false;
    double room = 1;       ///< Seconds for the reverberation to die.
    double loudness = -20; ///< LUFS: of a loop as a whole, otherwise of the loudest moment.
};

} // namespace synth
