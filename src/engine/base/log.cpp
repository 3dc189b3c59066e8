#include "engine/base/log.hpp"

#include <spdlog/spdlog.h>

namespace cinder {

void Log::write(Level level, std::string_view line) {
    if (level == Level::error)
        ++errors;
    if (sink)
        return sink(level, line);

    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    spdlog::log(levels[static_cast<int>(level)], line);
}

} // namespace cinder
