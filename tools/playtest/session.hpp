#pragma once

#include "app/settings.hpp"
#include "engine/render/bitmap_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

#include <ostream>
#include <random>

namespace cinder::playtest {

/// Where a command prints: the lines that scripts read to `out`, the log and any remarks to `err`.
struct Console {
    std::ostream& out;
    std::ostream& err;
};

/// The display's frames. A real window's come unevenly: with `jitter`, each frame ends up to half that many frames
/// early or late, at random, while the clock keeps to the rate over any longer time.
struct Beat {
    double fps = 60;
    double jitter = 0;
};

struct SessionOptions {
    Settings settings;
    Beat beat;
    std::uint64_t seed = 1;
    std::vector<std::string> savedValues; ///< "KEY=VALUE"
};

/// One run of the real game, with no display and on a virtual clock. Its log goes to the console.
class Session {
public:
    Session(SessionOptions options, Console console);

    /// Prints what happens from now on.
    void traceTo(std::ostream& out);
    /// Opens the scene. Throws `ContentError`.
    void begin();
    /// Runs the next frame of the beat.
    void advance();
    /// Quits the game, and returns whether it got by without a logged error.
    bool end();

    /// The frame nearest to that many seconds from the beginning, pauses included.
    long frameAt(double seconds) const { return frameAt(seconds, options.beat); }
    static long frameAt(double seconds, const Beat& beat) { return std::lround(seconds * beat.fps); }

    const Bitmap& screenshot();

private:
    SessionOptions options;
    std::mt19937_64 beatRandom; ///< Apart from the game's, whose draws do not hang on the beat.
    double lateness = 0;        ///< Of the last frame, in frames.
    Kinds kinds;
    BitmapTarget target;

public:
    World world;
    Renderer renderer{world, target};
};

} // namespace cinder::playtest
