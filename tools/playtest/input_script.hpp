#pragma once

#include "engine/input/virtual_inputs.hpp"
#include "engine/ui/hands.hpp"
#include "playtest/session.hpp"

namespace cinder::playtest {

/// Timed taps, keys, touches and virtual inputs, read from a file: see docs/playtest.md.
class InputScript {
public:
    InputScript(World& world, const Beat& beat);
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    /// Throws `std::invalid_argument`, naming the file and the line.
    void load(const std::string& file);
    /// Feeds the world what its next frame is to see. Reaching for what a player could not touch is a logged error.
    void feed();

private:
    using Action = std::function<void()>;
    class Line;

    void read(Line line);

    World& world;
    Beat beat;
    Input& input;
    VirtualInputs& virtualInputs;
    Hands hands;
    std::multimap<long, Action> actions;      ///< By the number of frames that have gone before.
    Input::TouchId lastFinger = Input::mouse; ///< Counts down, clear of the hands' own.
};

} // namespace cinder::playtest
