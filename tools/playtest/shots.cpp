/*
 * Turns each request into a frame number up front, then saves the picture when the session's clock
 * shows that frame. Requests leave the map as they are taken, so what remains at the end was
 * missed.
 */
#include "playtest/shots.hpp"

#include "playtest/parse.hpp"

namespace cinder::playtest {

Shots::Shots(const std::vector<std::string>& wanted, const Beat& beat, double latest) {
    for (const std::string& shot : wanted) {
        const std::size_t colon = shot.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument{fmt::format("--shot: '{}' is not SECONDS:FILE.png", shot)};
        const double seconds = parse<double>(shot.substr(0, colon));
        if (seconds < 0 || seconds > latest)
            throw std::invalid_argument{fmt::format("--shot: the run does not reach {} seconds", seconds)};
        // At 60 frames a second, 0.5 seconds is frame 30. Zero seconds becomes frame 1, the first
        // that can be over when `takeDue` is called.
        files.emplace(std::max(Session::frameAt(seconds, beat), 1L), shot.substr(colon + 1));
    }
}

void Shots::takeDue(Session& session) {
    // `extract` removes one entry at a time, so the loop serves several files that want the same
    // frame.
    while (const auto shot = files.extract(session.world.clock.frame))
        session.screenshot().savePng(shot.mapped());
}

void Shots::reportMissed(Session& session) const {
    for (const auto& [frame, file] : files)
        session.world.log.error("the run ended before {} was taken", file);
}

} // namespace cinder::playtest
