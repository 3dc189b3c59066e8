/*
 * Fills each line with as many letters as a given width takes, and records where each letter
 * stands. When a letter goes past the limit, the line is cut at its last break, and the letters
 * after that are measured again from 0.
 */
#include "engine/ui/paragraph.hpp"

#include <algorithm>

namespace cinder {

Paragraph::Paragraph(Fonts& fonts, const std::vector<Letter>& letters, Weight weight, float longestLine)
    : pens(letters.size()) {
    Line line;
    std::optional<Line> upToBreak;
    float pen = 0;
    const auto finish = [&](Line finished, std::size_t next) {
        lines.push_back(finished);
        line = {next, next};
        upToBreak.reset();
        pen = 0;
    };

    while (line.end < letters.size()) {
        const std::size_t i = line.end;
        const char32_t code = letters[i].code;
        if (code == '\n') {
            finish(line, i + 1);
            continue;
        }
        const bool first = i == line.first;
        pens[i] = pen + (first ? 0 : fonts.kerning(letters[i - 1].code, code, weight));
        pen = pens[i] + fonts.advance(code, weight);
        // With advances of 1 and a limit of 4, "ab cd" overflows at d: the line ends after the
        // space with a width of 2, and c starts the next. The first letter is exempt, so each line
        // takes at least one.
        if (pen > longestLine && code != ' ' && !first) {
            brokeWord |= !upToBreak;
            const Line finished = upToBreak.value_or(line);
            finish(finished, finished.end);
            continue;
        }
        ++line.end;
        if (code != ' ') // Spaces at the end of a line take no room.
            line.width = pen;
        if (code == ' ' || (code == '-' && !first && letters[i - 1].code != ' '))
            upToBreak = line;
    }
    lines.push_back(line);
}

float Paragraph::width() const {
    return std::ranges::max(lines, {}, &Line::width).width;
}

} // namespace cinder
