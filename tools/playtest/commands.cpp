/*
 * Turns the command line into one call of a command, with CLI11 doing the parsing. Each subcommand
 * writes its options straight into local variables of execute, and its callback, which runs inside
 * app.parse once those are filled, passes them on and stores the outcome in one shared flag. The
 * variables therefore have to be declared before the parse and outlive it. Whatever a command or
 * the parser throws is printed as one line and ends in the failure code, except a request for
 * help.
 */
#include "playtest/commands.hpp"

#include <CLI/CLI.hpp>

namespace cinder::playtest {
namespace {

// The options are bound by reference and filled during the parse, long after this has returned, so
// they must belong to the caller.
void addSessionFlags(CLI::App& command, SessionOptions& options) {
    command.add_option("--seed", options.seed, "Of the random numbers");
    // Each --set takes one value and may be repeated. Without the last call a list option would
    // swallow the words after it, and in "run --set a=1 Logo" the scene would be taken for another
    // saved value.
    command.add_option("--set", options.savedValues, "A saved value to start with")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    command.add_option("--data-dir", options.settings.saveDir, "Use and keep the save in this folder");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.settings.size = parseSize(text); }, "Of the screen")
        ->type_name("WxH");
    command.add_option("--fps", options.beat.fps, "Frames a second of the display")->check(CLI::Range(10.0, 500.0));
    command.add_option("--jitter", options.beat.jitter, "How unevenly the frames come, as a window's do")
        ->check(CLI::Range(0.0, 0.9));
}

// A template because RunOptions and AutoplayOptions have no common base, only fields of the same
// names.
template <class Options>
void addWatchingFlags(CLI::App& command, Options& options) {
    command.add_option("--shot", options.shots, "Take a screenshot")
        ->type_name("SECONDS:FILE.png")
        ->allow_extra_args(false);
    command.add_flag("--outlines", options.outlines, "Draw colliders and editing marks");
    command.add_flag("--trace", options.trace, "Print what happens");
}

void addAutoplayFlags(CLI::App& command, AutoplayOptions& options) {
    using autoplay::Style;
    // The map is gone when the parse runs, so the --style function below keeps a copy of it.
    // IsMember has turned down unknown names by then, so at() finds its key.
    const std::map<std::string, Style> styles{{"careful", Style::careful},
                                              {"never-fire", Style::neverFire},
                                              {"only-run", Style::onlyRun},
                                              {"stand-still", Style::standStill}};
    command.add_option("scenes", options.scenes, "Scenes' names or Lua files; every mission if there are none");
    addSessionFlags(command, options.session);
    command
        .add_option_function<std::string>(
            "--style", [&options, styles](const std::string& name) { options.style = styles.at(name); }, "Of play")
        ->check(CLI::IsMember(styles));
    command.add_option("--seeds", options.seeds, "Play each on this many seeds")->check(CLI::Range(1, 1000));
    command.add_option("--jobs", options.jobs, "Play this many at once")->check(CLI::Range(1, 256));
    addWatchingFlags(command, options);
    command.add_option("--shots", options.albumDir, "Put screenshots and a contact sheet here")->type_name("DIR");
    command.add_option("--every", options.every, "Seconds between those screenshots")->check(CLI::Range(0.6, 600.0));
    command.add_flag("--explain", options.explain, "Tell what hurt the player also when it won");
}

} // namespace

int execute(std::vector<std::string> arguments, Console console) {
    CLI::App app{"Runs Cinderfront without a display, on a virtual clock.", "playtest"};
    // With exactly one subcommand, just one callback sets the flag below. It starts as false, so
    // an exception on the way leaves a failure.
    app.require_subcommand(1);
    bool passed = false;

    app.add_subcommand("kinds", "List every kind, and the number of scenes that use it")->callback([&] {
        passed = listKinds(console);
    });

    std::vector<std::string> scenes;
    CLI::App& checking = *app.add_subcommand("check", "Load every scene and run it briefly");
    checking.add_option("scenes", scenes, "Only these");
    checking.callback([&] { passed = check(scenes, console); });

    RunOptions options;
    CLI::App& running = *app.add_subcommand("run", "Run one scene");
    running.add_option("scene", options.session.settings.scene, "A scene's name, or a Lua file")->required();
    // Zero is within the range: run then takes frame 1 as its end.
    running.add_option("--seconds", options.seconds, "For how long")->required()->check(CLI::Range(0.0, 1e6));
    addSessionFlags(running, options.session);
    running.add_option("--input", options.inputFile, "Timed taps, keys, touches and virtual inputs")->type_name("FILE");
    addWatchingFlags(running, options);
    running.callback([&] { passed = run(options, console); });

    AutoplayOptions missions;
    CLI::App& playing = *app.add_subcommand("autoplay", "Let a stand-in player play missions");
    addAutoplayFlags(playing, missions);
    playing.callback([&] { passed = playMissions(missions, console); });

    bool onlyFill = false, onlyFrames = false;
    CLI::App& benching = *app.add_subcommand("bench", "Measure the game's speed");
    CLI::Option* fill =
        benching.add_flag("--fill", onlyFill, "Only measure overdraw, and tell where the heaviest mission's goes");
    // Giving both flags is a parse error, so the choice below never has to rank them. With
    // neither, everything is measured.
    benching.add_flag("--frames", onlyFrames, "Only measure the game's own work for a frame, with nothing drawn")
        ->excludes(fill);
    benching.callback([&] {
        passed = bench(console, onlyFill ? Measured::fill : onlyFrames ? Measured::frames : Measured::everything);
    });

    SessionOptions romp;
    // Stays at 30 unless the option is given.
    double minutes = 30;
    CLI::App& romping = *app.add_subcommand("monkey", "Tap, type, pause and resize at random");
    romping.add_option("--minutes", minutes, "For at least how long");
    addSessionFlags(romping, romp);
    romping.callback([&] { passed = monkey(romp, minutes, console); });

    try {
        // CLI11 takes words from the back of a vector, so {"run", "Logo"} has to arrive as
        // {"Logo", "run"}.
        std::ranges::reverse(arguments);
        app.parse(arguments);
    } catch (const CLI::Success& help) {
        // Asking for help is thrown as well. This handler must stand before the general one, which
        // would match it too and report it as a failure.
        return app.exit(help, console.out, console.err);
    } catch (const std::exception& error) {
        console.err << "playtest: " << error.what() << '\n';
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace cinder::playtest
