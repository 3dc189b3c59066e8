/*
 * Runs the room server until a signal asks it to stop. Options are read into `ServerSettings`, the
 * log is attached, and then the `Server` is built and run; the signal handler and the loop share
 * only the `stopping` flag.
 */
#include "net/server/server.hpp"

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>

namespace {
// A signal can interrupt the loop anywhere, and a write to this type is among the few things a
// handler may do.
volatile std::sig_atomic_t stopping = 0;
}

int main(int argc, char** argv) {
    using namespace cinder::net;

    ServerSettings settings{.address = {"0.0.0.0"}};
    CLI::App app("Rooms and chat for Cinderfront's online matches.");
    app.add_option("--bind", settings.address.host, "The IPv4 address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_option("--port", settings.address.port, "The UDP port; 0 takes any free one")
        ->type_name("N")
        ->capture_default_str();
    app.add_option("--connections-per-address", settings.connectionsPerAddress,
                   "How many connections one IP address may hold; the rest are refused")
        ->type_name("N")
        ->check(CLI::Range(1, settings.maxPeers))
        ->capture_default_str();
    app.add_option("--rooms-per-address", settings.roomsPerAddress,
                   "How many rooms may be open that players from one IP address made")
        ->type_name("N")
        ->check(CLI::Range(1, settings.maxRooms))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto log = spdlog::stderr_logger_st("server");
    // The line goes in as an argument, not as the format, so braces in it are printed as they are.
    // `log` is captured by reference and outlives the server, which is local to the try block.
    settings.log = [&](const std::string& line) { log->info("{}", line); };
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { stopping = 1; });

    try {
        Server server(settings, steadyClock());
        log->info("listening on {}", server.address().text());
        server.runUntil([] { return stopping != 0; });
        log->info("stopping with {} players in {} rooms", server.peerCount(), server.roomCount());
    } catch (const std::exception& error) {
        log->error("{}", error.what());
        return 1;
    }
}
