#include "engine/base/log.hpp"

#include "engine/base/markup.hpp"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <unistd.h>

namespace cinder {

void Log::write(Level level, std::string_view line) {
    if (level == Level::error)
        ++errors;
    if (sink)
        return sink(level, line);

    // The process's log is the standard output. Lines in colour tags keep their colours on a terminal, and lose the
    // tags anywhere else, where nobody could read them.
    static const bool toTerminal = isatty(fileno(stdout)) == 1;
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    spdlog::log(levels[static_cast<int>(level)], forTerminal(line, toTerminal));
}

} // namespace cinder
