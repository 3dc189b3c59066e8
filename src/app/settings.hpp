#pragma once

#include "engine/render/screen.hpp"

#include <string>

namespace cinder {

/// What the command line can say about a run of the game.
struct Settings {
    std::string scene;   ///< A name or a Lua file; the first scene if empty.
    std::string saveDir; ///< If empty, nothing is saved.
    std::string server;  ///< "HOST:PORT"; if empty, the game runs a room server of its own.
    Vec2 size = Screen::reference;
};

/// From "1280x720". Throws `std::invalid_argument`.
Vec2 parseSize(const std::string& text);

/// The largest size of the same shape that fits within `room`, in whole pixels; the size itself where it fits.
Vec2 fitWithin(Vec2 size, Vec2 room);

/// The folder of `content/` and `sounds/`, which lies beside the program's own wherever that is.
std::string installedDataDir();

/// The game's folder in the user's data folder.
std::string usualSaveDir();

} // namespace cinder
