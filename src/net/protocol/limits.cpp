#include "net/protocol/limits.hpp"

#include <bit>

namespace cinder::net {
namespace {

/// The length in bytes of the printable character that starts the text, or 0 if none does.
std::size_t printableLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead >= 0x20 && lead != 0x7f;
    if (length == 1 || length > 4 || length > text.size())
        return 0;

    char32_t code = lead & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3f);
    }
    // Below these lie the overlong forms and the second block of control characters.
    constexpr char32_t lowest[] = {0xa0, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code >= lowest[length - 2] && code <= 0x10ffff && !surrogate ? length : 0;
}

} // namespace

bool isPlainText(std::string_view text) {
    return plainText(text, text.size()).size() == text.size();
}

std::string plainText(std::string_view text, std::size_t maxBytes) {
    std::string plain;
    while (!text.empty()) {
        const std::size_t length = printableLength(text);
        if (plain.size() + length > maxBytes)
            break;
        plain += text.substr(0, length);
        text.remove_prefix(length > 0 ? length : 1);
    }
    return plain;
}

} // namespace cinder::net
