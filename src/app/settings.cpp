/*
 * Checks and derives values for `Settings`, and finds the folders for the game's data and its
 * saves.
 */
#include "app/settings.hpp"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace cinder {

Vec2 parseSize(const std::string& text) {
    constexpr int least = 64, most = 8192;
    std::istringstream stream{text};
    int width = 0, height = 0;
    char by = 0;
    stream >> width >> by >> height;
    // Reading the height must reach the end of the text, so "1280x720p" is refused; "1280x" leaves
    // the height at 0 and fails the range instead.
    if (!stream.eof() || by != 'x' || std::min(width, height) < least || std::max(width, height) > most)
        throw std::invalid_argument{
            fmt::format("'{}' is not a size such as 1280x720, from {} to {}", text, least, most)};
    return {width, height};
}

Vec2 fitWithin(Vec2 size, Vec2 room) {
    if (size.x <= room.x && size.y <= room.y)
        return size;
    // The side that runs out of room takes all of it, exactly.
    if (size.x * room.y > size.y * room.x)
        return {room.x, std::floor(size.y * room.x / size.x)};
    // Here the height runs out first: 1280x720 in a room of 1366x700 becomes floor(1280 * 700 /
    // 720) = 1244 by 700.
    return {std::floor(size.x * room.y / size.y), room.y};
}

std::string installedDataDir() {
    // Goes up from the program's file to its folder and then to the prefix: /usr/bin/cinderfront
    // gives /usr/share/cinderfront.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/cinderfront";
}

std::string usualSaveDir() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path{value ? value : ""};
    };
    // An unset variable reads as an empty path, which is not absolute, so it falls back to the
    // home folder just as a relative one does.
    const std::filesystem::path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "cinderfront";
}

} // namespace cinder
