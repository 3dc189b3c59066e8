#pragma once

#include "playtest/autoplay/style.hpp"
#include "playtest/session.hpp"

// Each command is a file of its own, and returns whether all went well. It may throw instead.
namespace cinder::playtest {

/// Runs a command line, without the program's name, and returns the exit code.
int execute(std::vector<std::string> arguments, Console console);

bool listKinds(Console console);

/// Every scene if none is named.
bool check(const std::vector<std::string>& scenes, Console console);

struct RunOptions {
    SessionOptions session;
    double seconds = 0;
    std::string inputFile;
    std::vector<std::string> shots; ///< "SECONDS:FILE.png"
    bool outlines = false, trace = false;
};
bool run(const RunOptions& options, Console console);

struct AutoplayOptions {
    SessionOptions session;
    std::vector<std::string> scenes; ///< Every mission if there are none.
    autoplay::Style style = autoplay::Style::careful;
    unsigned seeds = 1, jobs = 1;
    std::vector<std::string> shots; ///< "SECONDS:FILE.png"
    std::string albumDir;
    double every = 5; ///< Seconds between the album's screenshots.
    bool outlines = false, trace = false, explain = false;
};
bool playMissions(const AutoplayOptions& options, Console console);

/// What `bench` measures: all of its figures, or only the fill and where the heaviest mission's goes, or only the
/// game's own work for a frame.
enum class Measured : std::uint8_t { everything, fill, frames };
bool bench(Console console, Measured what);

/// Random input through the menus, missions and matches.
bool monkey(const SessionOptions& options, double minutes, Console console);

} // namespace cinder::playtest
