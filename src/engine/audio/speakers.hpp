#pragma once

#include <memory>
#include <string>

namespace cinder {

class World;

/// How a sound is heard at one moment.
struct Hearing {
    float gain = 1;
    float pitch = 1;
    float pan = 0; ///< From -1 on the left to 1 on the right.
};

/// A sound device with a fixed number of channels, each of which plays one sound at a time.
class Speakers {
public:
    static constexpr int channelCount = 32;

    virtual ~Speakers() = default;

    virtual void start(int channel, const std::string& sound, bool loop, Hearing hearing) = 0;
    virtual void adjust(int channel, Hearing hearing) = 0;
    virtual void stop(int channel) = 0;
};

/// The system's sound device, of which a process may have one open. If there is none, that is logged and this is null.
std::unique_ptr<Speakers> openSpeakers(World& world);

} // namespace cinder
