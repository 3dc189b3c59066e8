#pragma once

#include "engine/base/markup.hpp"
#include "engine/render/fonts.hpp"

namespace cinder {

/// Letters broken into lines. All its measures are in ems.
struct Paragraph {
    struct Line {
        std::size_t first = 0, end = 0; ///< Of the letters.
        float width = 0;
    };

    Paragraph() = default;
    /// Breaks at line ends, after spaces and hyphens, and inside a word only if that is longer than a whole line.
    Paragraph(Fonts& fonts, const std::vector<Letter>& letters, Weight weight, float longestLine);

    float width() const;
    float height() const { return 1 + static_cast<float>(lines.size() - 1) * Fonts::lineHeight; }

    std::vector<Line> lines;
    std::vector<float> pens; ///< Where each letter stands in its line.
    bool brokeWord = false;
};

} // namespace cinder
