#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace cinder {

/// A world's log. An error is a fault in the game or its content, and fails tests and play tests; trouble that comes
/// from outside (a full disk, a bad peer) is a warning.
class Log {
public:
    enum class Level { info, warning, error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::error, fmt::format(format, std::forward<Args>(args)...));
    }

    int errorCount() const { return errors; }

    /// Sends lines somewhere other than the process's log.
    void redirect(Sink to) { sink = std::move(to); }

private:
    void write(Level level, std::string_view line);

    Sink sink;
    int errors = 0;
};

} // namespace cinder
