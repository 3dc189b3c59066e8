#include "support/stage.hpp"

#include "app/all_kinds.hpp"
#include "app/setup.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/text.hpp"
#include "services/house_adverts.hpp"
#include "services/local_profile.hpp"
#include "services/stand_ins.hpp"

namespace cinder {

std::string testDataDir() {
    return CINDERFRONT_DATA_DIR;
}

Stage::Stage(const std::function<void(Kinds&)>& addKinds, std::uint64_t seed, std::unique_ptr<Web> web)
    : kinds(allKinds()), world(kinds, testDataDir(), seed) {
    if (addKinds)
        addKinds(kinds);
    world.provide<Web>(web ? std::move(web) : std::make_unique<StandInWeb>());
    world.provide<Links>(std::make_unique<StandInLinks>(world.log));
    world.provide<Clipboard>(std::make_unique<StandInClipboard>());
    world.provide<WallClock>(std::make_unique<StandInWallClock>());
    world.provide<Adverts>(std::make_unique<HouseAdverts>(world));
    world.provide<SignIn>(std::make_unique<LocalProfile>(world, standInNames(world)));
    // This callback and the tracer write to members declared before `world`, which are therefore
    // destroyed after it, so neither can outlive its list.
    world.log.redirect([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::error)
            errors.emplace_back(line);
    });
    world.tracer = [this](std::string_view event, std::string_view subject, std::string_view detail) {
        trace.push_back({world.clock.time, std::string{event}, std::string{subject}, std::string{detail}});
    };
}

Stage::~Stage() {
    // Errors fetched with `takeErrors` have left the list by now, so just the unexpected ones fail
    // the test.
    for (const std::string& error : errors)
        ADD_FAILURE() << "logged: " << error;
}

void Stage::load(std::string_view objects) {
    // The newline before the closing braces keeps them out of a Lua comment that ends `objects`.
    loadLua(fmt::format("return {{ objects = {{ {}\n}} }}", objects));
}

void Stage::loadLua(std::string_view lua) {
    world.get<Scenes>().openText(lua);
}

void Stage::open(const std::string& scene) {
    world.get<Scenes>().open(scene);
}

std::string Stage::loadError(std::string_view objects) {
    try {
        load(objects);
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

void Stage::frames(int count) {
    for (int i = 0; i < count; ++i)
        world.advance(frameTime);
}

void Stage::run(double seconds) {
    // Rounding keeps a quotient that lands just below a whole number from losing a frame: 0.1 s is
    // 6 frames even if the division gives 5.999.
    frames(static_cast<int>(std::lround(seconds / frameTime)));
}

bool Stage::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time, and one that comes true just at the deadline still counts.
    for (const double end = world.clock.realTime + seconds; !condition(); frames(1))
        if (world.clock.realTime >= end)
            return false;
    return true;
}

Object& Stage::operator[](std::string_view path) {
    Object* object = world.root().findBelow(path);
    if (!object)
        throw std::out_of_range{fmt::format("the scene has no object '{}'", path)};
    return *object;
}

void Stage::tap(std::string_view widget) {
    hands.tap(hands.shown(widget));
    frames(1);
}

void Stage::hold(std::string_view widget) {
    hands.hold(hands.shown(widget));
    frames(1);
}

void Stage::push(std::string_view stick, Vec2 deflection) {
    hands.push(hands.shown(stick), deflection);
    frames(1);
}

void Stage::release(std::string_view widget) {
    // The widget may have been hidden since the finger went down, so a release falls back to the
    // object of that name whether shown or not.
    const Object* shown = hands.findShown(widget);
    hands.release(shown ? *shown : (*this)[widget]);
    frames(1);
}

void Stage::press(Key key) {
    hands.press(key);
    frames(1);
}

std::vector<std::string> Stage::overflowingTexts() {
    std::vector<std::string> paths;
    for (const Text* text : world.root().findAllWithin<Text>())
        if (text->live() && text->overflows())
            paths.push_back(text->object().path());
    return paths;
}

std::vector<double> Stage::timesOf(std::string_view event, std::string_view subject, std::string_view detail) const {
    std::vector<double> times;
    for (const Event& entry : trace)
        if (entry.event == event && entry.subject == subject && (detail.empty() || entry.detail == detail))
            times.push_back(entry.time);
    return times;
}

} // namespace cinder
