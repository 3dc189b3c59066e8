/*
 * Gives a test a folder on disk and captures what a command line prints and returns.
 */
#pragma once

#include "playtest/commands.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace cinder {

/// Runs playtest's command lines, with a folder for their files.
class Playtest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int execute(std::vector<std::string> arguments) {
        std::ostringstream output, errors;
        const int code = playtest::execute(std::move(arguments), {output, errors});
        out = output.str();
        err = errors.str();
        return code;
    }

    std::string write(const std::string& name, std::string_view text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a command gets the path.
        std::ofstream{folder / name} << text;
        return folder / name;
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path folder = testing::TempDir() + "cinderfront-playtest-" + std::to_string(getpid());
    std::string out, err;
};

} // namespace cinder
