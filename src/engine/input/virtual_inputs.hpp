#pragma once

#include "engine/scene/world.hpp"

namespace cinder {

/// The named axes and buttons that the on-screen controls feed and the game reads: `world().get<VirtualInputs>()`.
/// A name that nothing feeds reads as at rest.
class VirtualInputs : public System {
public:
    /// From -1 to 1: the sum of what its feeders give.
    float axis(std::string_view name) const;
    /// A press counts as held in its frame, however short it was.
    bool held(std::string_view name) const;
    /// True in exactly one frame per press.
    bool pressed(std::string_view name) const;

    // Several controls may feed one name, so each says who it is. A script or a test need not. An empty name is
    // ignored.

    void setAxis(std::string_view name, float value, const void* feeder = nullptr);
    void setButton(std::string_view name, bool down, const void* feeder = nullptr);

    void endFrame() override { presses.clear(); }

private:
    /// Only what is not at rest is listed, which is never much.
    struct Feed {
        std::string name;
        const void* feeder;
        float value;
    };

    /// Returns whether this takes the feeder out of its rest.
    static bool feed(std::vector<Feed>& feeds, std::string_view name, float value, const void* feeder);

    std::vector<Feed> axes, buttons;
    std::vector<std::string> presses;
};

} // namespace cinder
