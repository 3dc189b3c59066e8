#pragma once

#include <chrono>

namespace cinder {

/// The date and time in UTC. Unlike game time it runs on while the game is closed, and the player can set it back.
class WallClock {
public:
    using Time = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;

    virtual Time now() const = 0;
};

/// The machine's own clock.
class SystemWallClock final : public WallClock {
public:
    Time now() const override { return std::chrono::system_clock::now(); }
};

} // namespace cinder
