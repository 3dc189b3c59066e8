/*
 * Converts between UTC times in whole seconds and their text, and writes countdowns in the same
 * clock format.
 */
#include "economy/time_text.hpp"

#include <cstdio>
#include <fmt/format.h>

namespace cinder::economy {

using namespace std::chrono;

std::string toCountdownText(seconds left) {
    // The remainder drops whole days: 25 hours come out as 01:00:00.
    const hh_mm_ss parts{left % days{1}};
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

std::string toIsoText(sys_seconds time) {
    // `floor` rounds down before 1970 as well, so the time since midnight is never negative.
    const sys_days midnight = floor<days>(time);
    const year_month_day date{midnight};
    return fmt::format("{:04}-{:02}-{:02}T{}Z", int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                       toCountdownText(time - midnight));
}

std::optional<sys_seconds> fromIsoText(const std::string& text) {
    int y = 0;
    unsigned m = 0, d = 0, h = 0, min = 0, s = 0;
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u", &y, &m, &d, &h, &min, &s) != 6)
        return {};
    const year_month_day date{year{y}, month{m}, day{d}};
    // Turns away days that the calendar lacks, such as 30 February, before they are converted.
    if (!date.ok())
        return {};
    const sys_seconds time = sys_days{date} + hours{h} + minutes{min} + seconds{s};
    // Writing it back catches a 61st minute, a sign, another zone and whatever trails.
    return toIsoText(time) == text ? std::optional{time} : std::nullopt;
}

} // namespace cinder::economy
