/*
 * Turns the command line into a `Settings`, hands it to `play` and reports an exception as one
 * message on stderr with a failing exit code.
 */
#include "app/game.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace cinder;

    Settings settings{.saveDir = usualSaveDir()};
    CLI::App app{"A side-view action shooter.", "cinderfront"};
    app.add_option("--scene", settings.scene, "Begin in this scene")->type_name("NAME");
    app.add_option("--data-dir", settings.saveDir, "Keep the save in this folder")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--server", settings.server, "Play online on this server")->type_name("HOST:PORT");
    // `parseSize` throws from inside `app.parse`, so a bad size ends in the general handler below.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { settings.size = parseSize(text); }, "Of the window")
        ->type_name("WxH");

    try {
        app.parse(argc, argv);
        play(settings);
    } catch (const CLI::Success& help) {
        // A request for help also derives from `std::exception`, so this handler has to come
        // first; it exits with 0.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "cinderfront: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
