#include "playtest/commands.hpp"
#include "playtest/shipped.hpp"

namespace cinder::playtest {
namespace {

constexpr double secondsEach = 3;

bool checkOne(const std::string& scene, Console console) {
    Session session{{.settings = {.scene = scene}}, console};
    try {
        session.begin();
    } catch (const ContentError& error) {
        session.world.log.error("{}", error.what());
        return false;
    }
    while (session.world.clock.frame < Session::frameAt(secondsEach))
        session.advance();
    return session.end();
}

} // namespace

bool check(const std::vector<std::string>& named, Console console) {
    bool allPassed = true;
    for (const std::string& scene : named.empty() ? shippedScenes() : named) {
        const bool passed = checkOne(scene, console);
        console.out << scene << '\t' << (passed ? "ok" : "failed") << std::endl;
        allPassed = allPassed && passed;
    }
    return allPassed;
}

} // namespace cinder::playtest
