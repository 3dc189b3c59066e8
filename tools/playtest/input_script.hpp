#pragma once

#include "engine/scene/world.hpp"

namespace cinder::playtest {

/// Timed taps, keys, touches and virtual inputs, read from a file: see docs/playtest.md.
class InputScript {
public:
    InputScript() = default;
    /// Throws `std::invalid_argument`, naming the file and the line.
    explicit InputScript(const std::string& file);

    /// Feeds the world what its next frame is to see. Reaching for an object that is not shown is a logged error.
    void feed(World& world);

private:
    using Action = std::function<void(World&)>;
    class Line;

    void read(Line line);

    std::multimap<long, Action> actions; ///< By the number of frames that have gone before.
    std::int64_t nextFinger = 1000;      ///< Each tap has a finger of its own.
};

} // namespace cinder::playtest
