#pragma once

#include "app/settings.hpp"
#include "engine/render/bitmap_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

#include <ostream>

namespace cinder::playtest {

/// Where a command prints: the lines that scripts read to `out`, the log and any remarks to `err`.
struct Console {
    std::ostream& out;
    std::ostream& err;
};

struct SessionOptions {
    Settings settings;
    std::uint64_t seed = 1;
    std::vector<std::string> savedValues; ///< "KEY=VALUE"
};

/// One run of the real game, with no display and on a virtual clock. Its log goes to the console.
class Session {
public:
    static constexpr double frameTime = 1.0 / 60;

    Session(SessionOptions options, Console console);

    /// Prints what happens from now on.
    void traceTo(std::ostream& out);
    /// Opens the scene. Throws `ContentError`.
    void begin();
    void advance() { world.advance(frameTime); }
    /// Quits the game, and returns whether it got by without a logged error.
    bool end();

    /// The frame nearest to that many seconds from the beginning, pauses included.
    static long frameAt(double seconds) { return std::lround(seconds / frameTime); }

    const Bitmap& screenshot();

private:
    SessionOptions options;
    Kinds kinds;
    BitmapTarget target;

public:
    World world;
    Renderer renderer{world, target};
};

} // namespace cinder::playtest
