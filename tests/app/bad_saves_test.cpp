#include "frontend/menu_stage.hpp"

#include <map>
#include <variant>

// A save that was damaged or edited by hand may hold any value under any key. The game must neither break nor show
// nothing on it, must keep the rest of the save, and must not store such a value again as if it were sound.

namespace cinder {
namespace {

using namespace testing;

/// A value that a damaged or hand-edited save may hold under any key: a number that may lie outside the key's range, or
/// a value of another type.
using Bad = std::variant<int, std::string>;

/// Every key of the save, with a sound value of its own type.
struct Key {
    std::string name;
    SavedValue good;
    bool isChoice = false; ///< The number of a chosen button, which must be one of the buttons.
};

std::vector<Key> everyKey() {
    std::vector<Key> keys;
    saved::forEachKey([&](auto key) {
        using Type = decltype(key);
        if constexpr (std::is_same_v<Type, IntKey>)
            keys.push_back({std::string{key.name}, key.fallback + 1, key.name.starts_with("Selected")});
        else if constexpr (std::is_same_v<Type, FlagKey>)
            keys.push_back({std::string{key.name}, key.marker});
        else if constexpr (std::is_same_v<Type, FloatKey>)
            keys.push_back({std::string{key.name}, key.fallback + 0.25f});
        else
            keys.push_back({std::string{key.name}, std::string{"on"}});
    });
    return keys;
}

/// The bad value as a value of the key's own type where it can be one, so that it is out of range rather than of
/// another type.
SavedValue spoiled(const Key& key, const Bad& bad) {
    if (const int* number = std::get_if<int>(&bad); number && std::holds_alternative<float>(key.good))
        return static_cast<float>(*number);
    return std::visit([](const auto& value) { return SavedValue{value}; }, bad);
}

/// Whether the game must read that value as if the key were missing.
bool readsAsMissing(const Key& key, const SavedValue& value) {
    return key.good.index() != value.index() || key.isChoice;
}

void put(Prefs& prefs, const std::string& name, const SavedValue& value) {
    if (const int* number = std::get_if<int>(&value))
        prefs.set(IntKey{name}, *number);
    else if (const float* real = std::get_if<float>(&value))
        prefs.set(FloatKey{name}, *real);
    else
        prefs.set(TextKey{name}, std::get<std::string>(value));
}

std::string asText(const SavedValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

SavedValue held(const Prefs& prefs, const std::string& name) {
    if (prefs.has(IntKey{name}))
        return prefs.get(IntKey{name});
    if (prefs.has(FloatKey{name}))
        return prefs.get(FloatKey{name});
    if (prefs.has(TextKey{name}))
        return prefs.get(TextKey{name});
    return std::string{"(missing)"};
}

bool isLanguage(const Object& object) {
    return std::ranges::count(saved::languageMarks, object.name(),
                              [](const saved::ButtonMark& mark) { return mark.key.name; }) > 0;
}

/// The translated labels that show none of their languages.
std::vector<std::string> wordlessLabels(Stage& stage) {
    std::vector<std::string> wordless;
    stage.world.root().forEachWithin([&](Object& object) {
        if (!object.shown() || !object.find("Loadlanguage"))
            return;
        const auto languages = [&](auto&& which) { return std::ranges::count_if(object.children(), which); };
        if (languages([](const auto& child) { return isLanguage(*child); }) > 0 &&
            languages([](const auto& child) { return isLanguage(*child) && child->shown(); }) == 0)
            wordless.push_back(object.path());
    });
    return wordless;
}

/// What a player sees of a run through the menu's screens and into a mission, with the save that it leaves.
struct Seen {
    std::map<std::string, SavedValue> saved; ///< And "written KEY", the last value that the run stored under it.
    std::vector<std::string> shownInMission;
};

Seen play(const std::vector<std::pair<std::string, SavedValue>>& save) {
    frontend::MenuStage stage;
    for (const auto& [name, value] : save)
        put(stage.prefs(), name, value);
    stage.trace.clear();
    stage.openMenu();
    if (stage.shows("Rating")) // After enough starts.
        stage.go("Not now");
    EXPECT_THAT(wordlessLabels(stage), IsEmpty()) << "the main screen";
    // The screens that read saved values, by the taps that lead to each. A tap that ends in "!" starts a transition.
    for (const std::vector<std::string_view>& route : {std::vector<std::string_view>{"Option"},
                                                       {"Selectheros!"},
                                                       {"Arsenal", "Oneguns"},
                                                       {"Arsenal", "Twoguns"},
                                                       {"Arsenal", "Sckills"},
                                                       {"RewardButton"},
                                                       {"Monetsz"},
                                                       {"Headquarters"},
                                                       {"Play", "PanelStory!", "Chapter1"},
                                                       {"Play", "Survival!", "Location1"}}) {
        for (const std::string_view tap : route) {
            const bool slow = tap.ends_with('!');
            stage.go(slow ? tap.substr(0, tap.size() - 1) : tap,
                     slow ? frontend::MenuStage::transition : frontend::MenuStage::popUp);
        }
        EXPECT_THAT(wordlessLabels(stage), IsEmpty()) << route.back();
        for (std::size_t depth = 0; depth < route.size(); ++depth)
            stage.back();
    }

    stage.open("Level1");
    stage.run(2);
    EXPECT_THAT(wordlessLabels(stage), IsEmpty()) << "the mission";
    Seen run;
    stage.world.root().forEachWithin([&](Object& object) {
        if (object.shown())
            run.shownInMission.push_back(object.path());
    });
    for (const Key& key : everyKey())
        run.saved[key.name] = held(stage.prefs(), key.name);
    for (const Stage::Event& event : stage.trace)
        if (event.event == "saved")
            run.saved["written " + event.subject] = event.detail;
    return run;
}

class BadSave : public TestWithParam<Bad> {};

// Every other key holds a sound value, so that the run shows both what the bad ones read as and that the sound ones
// are kept. Each half of the keys takes its turn at being bad. A value that is merely odd, such as 99 coins, is in the
// save of both runs; one that must read as missing is missing from the run that the bad one is held to.
TEST_P(BadSave, ReadsAsMissingAndKeepsTheRest) {
    const std::vector<Key> keys = everyKey();
    for (std::size_t half = 0; half < 2; ++half) {
        std::vector<std::pair<std::string, SavedValue>> missing, bad;
        std::vector<bool> mustReadAsMissing(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const SavedValue value = i % 2 == half ? spoiled(keys[i], GetParam()) : keys[i].good;
            mustReadAsMissing[i] = i % 2 == half && readsAsMissing(keys[i], value);
            bad.emplace_back(keys[i].name, value);
            if (!mustReadAsMissing[i])
                missing.emplace_back(keys[i].name, value);
        }
        const Seen expected = play(missing), actual = play(bad);
        EXPECT_EQ(actual.shownInMission, expected.shownInMission) << "half " << half;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string& name = keys[i].name;
            if (!mustReadAsMissing[i]) {
                EXPECT_EQ(asText(actual.saved.at(name)), asText(expected.saved.at(name))) << name;
            } else if (const auto written = actual.saved.find("written " + name); written != actual.saved.end()) {
                EXPECT_NE(asText(written->second), asText(bad[i].second)) << name << " was stored again";
            }
        }
    }
}

std::string nameOf(const TestParamInfo<Bad>& test) {
    if (const int* number = std::get_if<int>(&test.param))
        return (*number < 0 ? "Minus" : "Number") + std::to_string(std::abs(*number));
    return "Text";
}

INSTANTIATE_TEST_SUITE_P(Values, BadSave, Values(Bad{0}, Bad{99}, Bad{-1}, Bad{"abc"}), nameOf);

} // namespace
} // namespace cinder
