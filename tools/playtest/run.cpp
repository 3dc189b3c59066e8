#include "engine/scene/scenes.hpp"
#include "match/lobby/connector.hpp"
#include "playtest/commands.hpp"
#include "playtest/input_script.hpp"
#include "playtest/shots.hpp"

namespace cinder::playtest {
namespace {

/// The match needs a room, so on its own it is reached as the menu's quick match reaches it: against bots, in the look
/// that the menu's picker has made known.
void begin(Session& session, const std::string& scene) {
    if (scene != "Match")
        return session.begin();
    session.world.get<Scenes>().open("MainMenu");
    session.advance();
    session.world.single<match::Connector>()->findMatch();
}

} // namespace

bool run(const RunOptions& options, Console console) {
    Shots shots{options.shots, options.session.beat, options.seconds};
    Session session{options.session, console};
    World& world = session.world;
    InputScript script{world, options.session.beat};
    if (!options.inputFile.empty())
        script.load(options.inputFile);
    session.renderer.outlines = options.outlines;
    if (options.trace)
        session.traceTo(console.out);

    begin(session, options.session.settings.scene);
    const long lastFrame = std::max(session.frameAt(options.seconds), 1L);
    while (world.clock.frame < lastFrame && !world.quitRequested) {
        script.feed();
        session.advance();
        shots.takeDue(session);
    }
    shots.reportMissed(session);
    return session.end();
}

} // namespace cinder::playtest
