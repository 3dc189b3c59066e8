/*
 * Builds the game's world and steps it frame by frame, drawing a picture when a screenshot is
 * asked for. The constructor prepares the world, `begin` opens the scene, `advance` moves time on
 * by one beat, and `end` quits and reports on the log.
 */
#include "playtest/session.hpp"

#include "app/all_kinds.hpp"
#include "app/setup.hpp"
#include "engine/scene/scenes.hpp"
#include "playtest/saved_values.hpp"

namespace cinder::playtest {

Session::Session(SessionOptions given, Console console)
    : options(std::move(given)), beatRandom(options.seed), kinds(allKinds()),
      world(kinds, installedDataDir(), options.seed) {
    // Redirected ahead of `setUp`, so that warnings and errors from there reach the console too.
    world.log.redirect([&err = console.err](Log::Level level, std::string_view line) {
        if (level != Log::Level::info)
            err << (level == Log::Level::error ? "error: " : "warning: ") << line << '\n';
    });
    setUp(world, options.settings, Outside::standIn);
    for (const std::string& assignment : options.savedValues)
        setSavedValue(world.get<Prefs>(), assignment);
}

void Session::traceTo(std::ostream& out) {
    world.tracer = [this, &out](std::string_view event, std::string_view subject, std::string_view detail) {
        out << fmt::format("{:.3f}\t{}\t{}\t{}\n", world.clock.time, event, subject, detail);
    };
}

void Session::advance() {
    const double late =
        options.beat.jitter > 0 ? std::uniform_real_distribution{-0.5, 0.5}(beatRandom)*options.beat.jitter : 0;
    // Each step adds the new lateness and takes back the last, so the errors do not pile up: 0.2
    // and then -0.1 make steps of 1.2 and 0.7 frames, 1.9 in all.
    world.advance((1 + late - std::exchange(lateness, late)) / options.beat.fps);
}

void Session::begin() {
    world.get<Scenes>().open(options.settings.scene);
}

bool Session::end() {
    world.quitApp();
    return world.log.errorCount() == 0;
}

const Bitmap& Session::screenshot() {
    renderer.draw();
    return target.bitmap();
}

} // namespace cinder::playtest
