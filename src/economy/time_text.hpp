#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace cinder::economy {

/// ISO 8601 in UTC, whatever the locale: "2030-01-31T18:05:00Z".
std::string toIsoText(std::chrono::sys_seconds time);
/// Nothing for any text that `toIsoText` does not write.
std::optional<std::chrono::sys_seconds> fromIsoText(const std::string& text);

/// "23:59:59". Whole days are left out.
std::string toCountdownText(std::chrono::seconds left);

} // namespace cinder::economy
