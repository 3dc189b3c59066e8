#include "playtest/commands.hpp"

#include <CLI/CLI.hpp>

namespace cinder::playtest {
namespace {

void addSessionFlags(CLI::App& command, SessionOptions& options) {
    command.add_option("--seed", options.seed, "Of the random numbers");
    command.add_option("--set", options.savedValues, "A saved value to start with")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    command.add_option("--data-dir", options.settings.saveDir, "Use and keep the save in this folder");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.settings.size = parseSize(text); }, "Of the screen")
        ->type_name("WxH");
}

} // namespace

int execute(std::vector<std::string> arguments, Console console) {
    CLI::App app{"Runs Cinderfront without a display, on a virtual clock.", "playtest"};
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
    running.add_option("--seconds", options.seconds, "For how long")->required()->check(CLI::Range(0.0, 1e6));
    addSessionFlags(running, options.session);
    running.add_option("--input", options.inputFile, "Timed taps, keys, touches and virtual inputs")->type_name("FILE");
    running.add_option("--shot", options.shots, "Take a screenshot")
        ->type_name("SECONDS:FILE.png")
        ->allow_extra_args(false);
    running.add_flag("--outlines", options.outlines, "Draw colliders and editing marks");
    running.add_flag("--trace", options.trace, "Print what happens");
    running.callback([&] { passed = run(options, console); });

    try {
        std::ranges::reverse(arguments);
        app.parse(arguments);
    } catch (const CLI::Success& help) {
        return app.exit(help, console.out, console.err);
    } catch (const std::exception& error) {
        console.err << "playtest: " << error.what() << '\n';
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace cinder::playtest
