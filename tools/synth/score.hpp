#pragma once

#include <string>
#include <vector>

namespace synth {

/// Times are in bars.
struct Note {
    double start = 0;
    double length = 0;
    double frequency = 1; ///< Hz. 1 for a drum, whose voices name their own pitches.
    double gain = 1;
};

/// A recipe's notes, laid out in time.
struct Score {
    std::vector<Note> notes;
    int bars = 0;
};

/// Reads bars separated by `|`. The steps of a bar, separated by spaces, share its time evenly. A step is a note
/// (`a4`, `f#3`, `bb2`), a chord (`c4+e4+g4`), a drum hit (`x`, or `o` for a soft one), a rest (`.`), or `-`, which
/// holds the step before. Throws std::runtime_error on anything else.
Score readScore(const std::string& text);

} // namespace synth
