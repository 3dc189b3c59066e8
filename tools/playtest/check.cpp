#include "engine/animation/animator.hpp"
#include "playtest/commands.hpp"
#include "playtest/shipped.hpp"

#include <set>

namespace cinder::playtest {
namespace {

constexpr double secondsEach = 3;

/// Names each parameter that a component sets and the animator it sets it on lacks, hidden objects included: a van's
/// stop pose comes long after the first seconds.
void findMissingParameters(const Object& object, World& world, std::set<std::string>& named) {
    for (const auto& component : object.components())
        component->parametersSet([&](const Object& animated, std::string_view parameter) {
            const Animator* animator = animated.find<Animator>();
            if (!animator || animator->has(parameter))
                return;
            const std::string line = fmt::format("{}: {} sets '{}', which the animator of {} lacks", object.path(),
                                                 component->kindName(), parameter, animated.path());
            if (named.insert(line).second)
                world.log.error("{}", line);
        });
    for (const auto& child : object.children())
        findMissingParameters(*child, world, named);
}

bool checkOne(const std::string& scene, Console console) {
    Session session{{.settings = {.scene = scene}}, console};
    try {
        session.begin();
    } catch (const ContentError& error) {
        session.world.log.error("{}", error.what());
        return false;
    }
    std::set<std::string> named;
    findMissingParameters(session.world.root(), session.world, named);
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
