/*
 * Turns tagged text into coloured letters, writes and escapes such tags, and converts between
 * UTF-8 and code points. Parsing eats the text from the front: `parseMarkup` tries a tag first and
 * falls back on `takeLetter`, and each step shortens the same view until nothing is left.
 * `forTerminal` builds on that parse and writes the letters back with `toUtf8`. Nothing is kept
 * between calls.
 */
#include "engine/base/markup.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

namespace cinder {
namespace {

constexpr char32_t replacement = 0xfffd;
constexpr std::string_view opening = "<color=#", closing = "</color>";
constexpr std::pair<std::string_view, Colour> namedColours[] = {
    {"<color=red>", {1, 0.3f, 0.25f}},
    {"<color=magenta>", {1, 0.35f, 1}},
};

long byte(float channel) {
    // Clamping first keeps the result within two hex digits. 0.5 gives 127.5, which rounds to 128.
    return std::lround(glm::clamp(channel, 0.0f, 1.0f) * 255);
}

/// Takes the first letter off a text that is not empty.
char32_t takeLetter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    // The leading one bits tell the length in bytes: none for ASCII, three for 0xe2. A single one
    // marks a continuation byte that has no lead before it.
    const int length = std::countl_one(first);
    if (length == 0)
        return first;
    if (length == 1 || length > 4)
        return replacement;

    char32_t code = first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the letter off stays in the text, so the next call reads it as the
        // start of a letter of its own.
        if (text.empty() || (text[0] & 0xc0) != 0x80)
            return replacement;
        // Each byte adds six bits: e2 82 ac goes from 0x2 to 0x82 to 0x20ac.
        code = code << 6 | (text[0] & 0x3f);
        text.remove_prefix(1);
    }
    // Refuses a code written in more bytes than it needs: c0 80 would give 0, which is below 0x80.
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code < 0xe000;
    return code < leastOfLength[length] || code > 0x10ffff || surrogate ? replacement : code;
}

/// Takes an opening tag off the text, if it starts with a sound one.
std::optional<Colour> takeOpening(std::string_view& text) {
    for (const auto& [tag, colour] : namedColours)
        if (text.starts_with(tag)) {
            text.remove_prefix(tag.size());
            return colour;
        }
    if (!text.starts_with(opening))
        return std::nullopt;
    const char* const digits = text.data() + opening.size();
    std::uint32_t rgba = 0;
    const char* const end = std::from_chars(digits, text.data() + text.size(), rgba, 16).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    // `from_chars` stops at the first character that is no hex digit, so the count alone turns
    // away a missing number and one too long for 32 bits.
    if ((count != 6 && count != 8) || !text.substr(opening.size() + count).starts_with('>'))
        return std::nullopt;

    text.remove_prefix(opening.size() + count + 1);
    // Six digits carry no alpha, so the colour is made opaque: ff8000 becomes 0xff8000ff.
    if (count == 6)
        rgba = rgba << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Colour{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

std::vector<Letter> parseMarkup(std::string_view text) {
    std::vector<Letter> letters;
    // The bottom entry stands for text outside the tags. It is never popped, so `back()` always
    // has something to return, and a closing tag with nothing to close is shown as letters.
    std::vector<std::optional<Colour>> colours{std::nullopt};
    while (!text.empty()) {
        if (const std::optional<Colour> colour = takeOpening(text)) {
            colours.push_back(colour);
        } else if (text.starts_with(closing) && colours.size() > 1) {
            text.remove_prefix(closing.size());
            colours.pop_back();
        } else {
            // In "<<color=red>" the second "<" keeps `takeOpening` from matching. One "<" is
            // dropped, the other becomes a letter, and "color=red>" follows as plain text.
            if (text.starts_with("<<"))
                text.remove_prefix(1);
            letters.push_back({takeLetter(text), colours.back()});
        }
    }
    return letters;
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    // Going byte by byte is enough, as no byte of a longer UTF-8 letter equals "<".
    for (const char byte : text)
        escaped.append(byte == '<' ? 2 : 1, byte);
    return escaped;
}

std::string coloured(std::string_view text, Colour colour) {
    return fmt::format("{}{:02X}{:02X}{:02X}{:02X}>{}{}", opening, byte(colour.r), byte(colour.g), byte(colour.b),
                       byte(colour.a), text, closing);
}

namespace {

// A name or a line of chat within a log line could otherwise move the cursor, retitle the window or clear the screen.
bool isControl(char32_t code) {
    // A tab stays, but a line break counts as a control, so one text cannot pass for several log
    // lines.
    return (code < 0x20 && code != '\t') || (code >= 0x7f && code < 0xa0);
}

} // namespace

std::string forTerminal(std::string_view text, bool inColour) {
    // Bytes of 0x80 and up also begin the slow path, since they may encode a control character.
    const bool hasControls =
        std::ranges::any_of(text, [](char byte) { return isControl(static_cast<unsigned char>(byte)); });
    if (text.find("<color=") == std::string_view::npos && !hasControls)
        return std::string{text};
    std::string shown;
    std::optional<Colour> current;
    for (Letter letter : parseMarkup(text)) {
        if (isControl(letter.code))
            letter.code = U'\uFFFD';
        // A code is written only where the colour changes, not for each letter.
        if (inColour && letter.colour != current) {
            shown += letter.colour ? fmt::format("\x1b[38;2;{};{};{}m", byte(letter.colour->r), byte(letter.colour->g),
                                                 byte(letter.colour->b))
                                   : "\x1b[39m";
            current = letter.colour;
        }
        shown += toUtf8({&letter.code, 1});
    }
    // Without this the last colour would run on into whatever the terminal shows next.
    if (current)
        shown += "\x1b[39m";
    return shown;
}

std::u32string fromUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty())
        letters += takeLetter(text);
    return letters;
}

std::string toUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t code : letters) {
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr char32_t leads[] = {0, 0xc0, 0xe0, 0xf0};
        // For 0x20ac two bytes follow, so the lead is 0xe0 | 0x2, and the loop adds 0x82 and 0xac.
        text += static_cast<char>(leads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return text;
}

} // namespace cinder
