#include "playtest/session.hpp"

#include "app/all_kinds.hpp"
#include "app/setup.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/scene/scenes.hpp"

#include <charconv>

namespace cinder::playtest {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc{} && end == last ? std::optional{number} : std::nullopt;
}

void setSavedValue(Prefs& prefs, std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == 0 || equals == std::string_view::npos)
        throw std::invalid_argument{fmt::format("--set: '{}' is not KEY=VALUE", assignment)};
    const std::string_view key = assignment.substr(0, equals), value = assignment.substr(equals + 1);
    if (const auto whole = parse<int>(value))
        prefs.set(IntKey{key}, *whole);
    else if (const auto number = parse<float>(value))
        prefs.set(FloatKey{key}, *number);
    else
        prefs.set(TextKey{key}, value);
}

} // namespace

Session::Session(SessionOptions given, Console console)
    : options(std::move(given)), kinds(allKinds()), world(kinds, installedDataDir(), options.seed) {
    world.log.redirect([&err = console.err](Log::Level level, std::string_view line) {
        if (level != Log::Level::info)
            err << (level == Log::Level::error ? "error: " : "warning: ") << line << '\n';
    });
    setUp(world, options.settings, Outside::standIn);
    for (const std::string& assignment : options.savedValues)
        setSavedValue(world.get<Prefs>(), assignment);
}

void Session::begin() {
    world.get<Scenes>().open(options.settings.scene);
}

bool Session::end() {
    world.quitApp();
    return world.log.errorCount() == 0;
}

const Bitmap& Session::screenshot() {
    renderer.draw();
    return target.bitmap();
}

double parseNumber(std::string_view text) {
    const std::optional<double> number = parse<double>(text);
    if (!number || !std::isfinite(*number))
        throw std::invalid_argument{fmt::format("'{}' is not a number", text)};
    return *number;
}

} // namespace cinder::playtest
