#include "engine/animation/animator.hpp"
#include "playtest/commands.hpp"
#include "playtest/shipped.hpp"

#include <set>

namespace cinder::playtest {
namespace {

constexpr double secondsEach = 3;

/// Names once each parameter that something sets on an animator that lacks it.
class ParameterCheck {
public:
    explicit ParameterCheck(World& world) : world(world) {}

    void name(std::string_view setter, const Object& animated, std::string_view parameter) {
        if (named.insert(animated.path() + '\n' + std::string{parameter}).second)
            world.log.error("{} sets '{}', which the animator of {} lacks", setter, parameter, animated.path());
    }

    /// What the tables of brains and steps say they set, hidden objects included: a van's stop pose comes long after
    /// the first seconds.
    void readTables(const Object& object) {
        for (const auto& component : object.components())
            component->parametersSet([&](const Object& animated, std::string_view parameter) {
                const Animator* animator = animated.find<Animator>();
                if (animator && !animator->has(parameter))
                    name(object.path() + ": " + component->kindName(), animated, parameter);
            });
        for (const auto& child : object.children())
            readTables(*child);
    }

private:
    World& world;
    std::set<std::string> named;
};

bool checkOne(const std::string& scene, Console console) {
    Session session{{.settings = {.scene = scene}}, console};
    try {
        session.begin();
    } catch (const ContentError& error) {
        session.world.log.error("{}", error.what());
        return false;
    }
    ParameterCheck parameters{session.world};
    parameters.readTables(session.world.root());
    // And what the rest sets while the scene runs.
    session.world.provide(
        std::make_unique<MissingParameters>(MissingParameters{[&](const Object& animated, std::string_view parameter) {
            parameters.name("a script", animated, parameter);
        }}));
    while (session.world.clock.frame < session.frameAt(secondsEach))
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
