#pragma once

#include "engine/base/math.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A text may hold <color=#rrggbb>, <color=#rrggbbaa>, <color=red> or <color=magenta>, and </color>; they nest.
// "<<" is one "<", and so is a "<" that begins no tag.

namespace cinder {

struct Letter {
    char32_t code = 0;
    std::optional<Colour> colour; ///< From a tag.
};

std::vector<Letter> parseMarkup(std::string_view text);

/// Makes text from outside, such as a name or a line of chat, show just as it was typed.
std::string escapeMarkup(std::string_view text);
/// Wraps text, which is not escaped here, in a colour tag.
std::string coloured(std::string_view text, Colour colour);

/// For a log: the colours of the tags as a terminal's colour codes, or the text alone where `inColour` is false.
/// Control characters become U+FFFD, so that no text from outside can drive the terminal. A plain text comes back as it
/// is.
std::string forTerminal(std::string_view text, bool inColour);

/// Whatever is not valid becomes U+FFFD.
std::u32string fromUtf8(std::string_view text);
std::string toUtf8(std::u32string_view letters);

} // namespace cinder
