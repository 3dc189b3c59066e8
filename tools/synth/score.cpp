/*
 * Reads the text of a tune into notes timed in bars. The text is split into bars, the bars into
 * steps and chords into names, and each step adds notes, lengthens those that still sound, or just
 * lets time pass.
 */
#include "synth/score.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace synth {
namespace {

constexpr double softHit = 0.45;

// A separator at the very end adds no piece, so "a4|" is one bar. Empty text gives none, and so a
// score of 0 bars.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        found.push_back(word);
    return found;
}

double frequencyOf(const std::string& name) {
    // A letter's place in this string is its distance from c in semitones; the spaces stand for
    // the black keys. An empty name becomes '?', which is not found.
    const auto letter = std::string_view("c d ef g a b").find(name.empty() ? '?' : name.front());
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (letter == std::string_view::npos || name.size() != (accidental ? 3 : 2) || !std::isdigit(name.back()))
        throw std::runtime_error("\"" + name + "\" is not a note");
    // Semitones from a4, which is 9 above c4: bb2 gives 11 - 1 - 9 - 24 = -23, about 116.5 Hz.
    const int aboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

} // namespace

Score readScore(const std::string& text) {
    Score score;
    std::size_t sounding = 0; // The notes from this one on are those that a dash holds.
    for (const std::string& bar : split(text, '|')) {
        const std::vector<std::string> steps = words(bar);
        if (steps.empty())
            throw std::runtime_error("bar " + std::to_string(score.bars + 1) + " is empty");
        const double length = 1.0 / static_cast<double>(steps.size());
        double start = score.bars++;
        for (const std::string& step : steps) {
            // A rest also moves this past the last note, so a dash after a rest lengthens nothing.
            if (step != "-")
                sounding = score.notes.size();

            if (step == "-") {
                // Every note of a chord is held, across bar lines too: "a4 - | -" lasts 0.5 + 0.5
                // + 1 = 2 bars.
                for (std::size_t i = sounding; i < score.notes.size(); ++i)
                    score.notes[i].length += length;
            } else if (step == "x" || step == "o") {
                score.notes.push_back({.start = start, .length = length, .gain = step == "o" ? softHit : 1});
            } else if (step != ".") {
                for (const std::string& name : split(step, '+'))
                    score.notes.push_back({.start = start, .length = length, .frequency = frequencyOf(name)});
            }
            start += length;
        }
    }
    return score;
}

} // namespace synth
