#include "playtest/commands.hpp"
#include "playtest/input_script.hpp"
#include "playtest/parse.hpp"

namespace cinder::playtest {
namespace {

/// The files to write, by frame.
std::multimap<long, std::string> planShots(const RunOptions& options) {
    std::multimap<long, std::string> shots;
    for (const std::string& shot : options.shots) {
        const std::size_t colon = shot.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument{fmt::format("--shot: '{}' is not SECONDS:FILE.png", shot)};
        const double seconds = parse<double>(shot.substr(0, colon));
        if (seconds < 0 || seconds > options.seconds)
            throw std::invalid_argument{fmt::format("--shot: the run does not reach {} seconds", seconds)};
        shots.emplace(std::max(Session::frameAt(seconds), 1L), shot.substr(colon + 1));
    }
    return shots;
}

} // namespace

bool run(const RunOptions& options, Console console) {
    std::multimap<long, std::string> shots = planShots(options);
    Session session{options.session, console};
    World& world = session.world;
    InputScript script{world};
    if (!options.inputFile.empty())
        script.load(options.inputFile);
    session.renderer.outlines = options.outlines;
    if (options.trace)
        world.tracer = [&](std::string_view event, std::string_view subject, std::string_view detail) {
            console.out << fmt::format("{:.3f}\t{}\t{}\t{}\n", world.clock.time, event, subject, detail);
        };

    session.begin();
    const long lastFrame = std::max(Session::frameAt(options.seconds), 1L);
    while (world.clock.frame < lastFrame && !world.quitRequested) {
        script.feed();
        session.advance();
        while (const auto shot = shots.extract(world.clock.frame))
            session.screenshot().savePng(shot.mapped());
    }
    for (const auto& [frame, file] : shots)
        world.log.error("the game quit before {} was taken", file);
    return session.end();
}

} // namespace cinder::playtest
