/*
 * Converts text to numbers, accepting the whole text or nothing; one function reports failure as
 * an empty optional, the other by throwing.
 */
#pragma once

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace cinder::playtest {

/// The number, if the whole text is one.
template <class Number>
std::optional<Number> asNumber(std::string_view text) {
    Number number{};
    const char* last = text.data() + text.size();
    // Reading stops at the first character that does not fit, so "12px" fails the test of the end.
    // "inf" and "nan" are read, but are not finite.
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc{} && end == last && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

/// Throws `std::invalid_argument`.
template <class Number>
Number parse(std::string_view text) {
    if (const std::optional<Number> number = asNumber<Number>(text))
        return *number;
    throw std::invalid_argument{
        fmt::format("'{}' is not a {}number", text, std::is_integral_v<Number> ? "whole " : "")};
}

} // namespace cinder::playtest
