#include "frontend/menu_stage.hpp"
#include "support/raw_save.hpp"

#include <bit>
#include <cmath>
#include <map>
#include <ranges>
#include <unistd.h>
#include <variant>

// A save that was damaged or edited by hand may hold any value under any key. The game must neither break nor show
// nothing on it, must keep the rest of the save, and must not store such a value again as if it were sound.

namespace cinder {
namespace {

using namespace testing;
namespace fs = std::filesystem;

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

using Save = std::vector<std::pair<std::string, SavedValue>>;

/// Puts a save straight into the game's preferences.
std::function<void(Prefs&)> inMemory(const Save& save) {
    return [save](Prefs& prefs) {
        for (const auto& [name, value] : save)
            put(prefs, name, value);
    };
}

/// `prepare` gives the game its save.
Seen play(const std::function<void(Prefs&)>& prepare) {
    frontend::MenuStage stage;
    prepare(stage.prefs());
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
    stage.prefs().save();
    return run;
}

class BadSave : public TestWithParam<Bad> {};

// Every other key holds a sound value, so that the run shows both what the bad ones read as and that the sound ones
// are kept. Each half of the keys takes its turn at being bad. A value that is merely odd, such as 99 coins, is in the
// save of both runs; one that must read as missing is missing from the run that the bad one is held to.
TEST_P(BadSave, ReadsAsMissingAndKeepsTheRest) {
    const std::vector<Key> keys = everyKey();
    for (std::size_t half = 0; half < 2; ++half) {
        Save missing, bad;
        std::vector<bool> mustReadAsMissing(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const SavedValue value = i % 2 == half ? spoiled(keys[i], GetParam()) : keys[i].good;
            mustReadAsMissing[i] = i % 2 == half && readsAsMissing(keys[i], value);
            bad.emplace_back(keys[i].name, value);
            if (!mustReadAsMissing[i])
                missing.emplace_back(keys[i].name, value);
        }
        const Seen expected = play(inMemory(missing)), actual = play(inMemory(bad));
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

/// A value that another program, a hand edit or another version may leave in the file under any key.
struct Stored {
    std::string_view name;
    std::string_view sql;        ///< Held as it is, whatever the key's type; or empty, for a number
    double number = 0;           ///< that goes in as the key's own type where it can be: floats as our four bytes,
    std::string_view whole = {}; ///< and the others as this.
};

void PrintTo(const Stored& stored, std::ostream* out) {
    *out << stored.name;
}

/// The SQL that stores it under that key.
std::string literal(const Key& key, const Stored& stored) {
    if (!stored.sql.empty())
        return std::string{stored.sql};
    if (!std::holds_alternative<float>(key.good))
        return std::string{stored.whole};
    std::string hex = "x'";
    for (const auto byte : std::bit_cast<std::array<std::uint8_t, 4>>(static_cast<float>(stored.number)))
        hex += fmt::format("{:02x}", byte);
    return hex + "'";
}

/// A maximum health, a medkit's healing, the car's speed or its gun's magazine.
bool isPositiveStat(const Key& key) {
    return key.name.starts_with("pl") || key.name.ends_with("medictake") || key.name == "car1" ||
           key.name == "car1ss" || key.name == "jeepgun1";
}

/// What the game must read it as: nothing, if it must read as missing.
std::optional<SavedValue> readAs(const Key& key, const Stored& stored) {
    const bool isWhole = std::holds_alternative<int>(key.good) && !key.isChoice;
    if (stored.sql == "'abc'" && std::holds_alternative<std::string>(key.good))
        return SavedValue{"abc"};
    if (stored.sql == "99" && isWhole)
        return 99;
    if (!stored.sql.empty())
        return std::nullopt;
    if (std::holds_alternative<float>(key.good)) {
        const auto real = static_cast<float>(stored.number);
        if (isPositiveStat(key) && !(real > 0 && std::isfinite(real)))
            return std::nullopt;
        return real;
    }
    if (!isWhole || stored.whole == "NULL" || stored.whole.starts_with("9e"))
        return std::nullopt;
    // Counts stop at the ends of 32 bits.
    const auto whole =
        static_cast<int>(std::clamp<long long>(std::stoll(std::string{stored.whole}), INT32_MIN, INT32_MAX));
    return isPositiveStat(key) && whole <= 0 ? std::nullopt : std::optional<SavedValue>{whole};
}

/// What one of the two shows and the other does not.
std::vector<std::string> differences(std::vector<std::string> one, std::vector<std::string> other) {
    std::ranges::sort(one), std::ranges::sort(other);
    std::vector<std::string> found;
    std::ranges::set_symmetric_difference(one, other, std::back_inserter(found));
    return found;
}

class DamagedFile : public TestWithParam<Stored> {
protected:
    ~DamagedFile() override { fs::remove_all(folder); }

    /// A sound save of `save`, in which `damage` then changes values behind the game's back.
    void write(const Save& save, const std::vector<std::pair<std::string, std::string>>& damage) {
        SavedValues values;
        for (const auto& [name, value] : save)
            values.insert_or_assign(name, value);
        writeSave(file, values);
        std::string sql = "BEGIN;";
        // A null goes only into a table without the rule that refuses it, as another version's may be.
        if (std::ranges::count(damage | std::views::values, "NULL") > 0)
            sql += "CREATE TABLE old AS SELECT * FROM prefs; DROP TABLE prefs;"
                   "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs SELECT * FROM old;"
                   "DROP TABLE old;";
        for (const auto& [name, value] : damage)
            sql += fmt::format("UPDATE prefs SET value = {} WHERE key = {};", value, sqlText(name));
        editSave(file, sql + "COMMIT");
    }

    std::function<void(Prefs&)> fromFile() const {
        return [this](Prefs& prefs) { prefs.open(file); };
    }

    const fs::path folder = fs::temp_directory_path() / ("cinderfront-damaged-" + std::to_string(getpid()));
    const fs::path file = folder / "save.sqlite";
};

// As above, but the values are in the file, of every type that it can hold. Neither the whole save nor any sound value
// may be lost, the hero must live, and what the game saves must be what it read.
TEST_P(DamagedFile, ReadsAsMissingForItsOwnKeyAlone) {
    const std::vector<Key> keys = everyKey();
    for (std::size_t half = 0; half < 2; ++half) {
        Save sound, expected;
        std::vector<std::pair<std::string, std::string>> damage;
        std::vector<std::optional<SavedValue>> readsAs(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            sound.emplace_back(keys[i].name, keys[i].good);
            readsAs[i] = i % 2 == half ? readAs(keys[i], GetParam()) : keys[i].good;
            if (i % 2 == half)
                damage.emplace_back(keys[i].name, literal(keys[i], GetParam()));
            if (readsAs[i])
                expected.emplace_back(keys[i].name, *readsAs[i]);
        }
        write(sound, damage);
        const Seen wanted = play(inMemory(expected)), actual = play(fromFile());
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-1")) << "the whole save was set aside";
        EXPECT_THAT(differences(actual.shownInMission, wanted.shownInMission), IsEmpty()) << "half " << half;
        const SavedValues kept = readSave(file);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string& name = keys[i].name;
            if (!readsAs[i])
                continue;
            EXPECT_EQ(asText(actual.saved.at(name)), asText(wanted.saved.at(name))) << name;
            const auto saved = kept.find(name);
            EXPECT_EQ(saved == kept.end() ? "(missing)" : asText(saved->second), asText(actual.saved.at(name)))
                << name << " did not reach the file";
        }
        fs::remove_all(folder);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedFile,
                         Values(Stored{"Integer", "99"}, Stored{"Real", "2.0"}, Stored{"Text", "'abc'"},
                                Stored{"ShortBlob", "x'010203'"}, Stored{"Null", "NULL"},
                                Stored{"Past32Bits", "", 2147483648.0, "2147483648"},
                                Stored{"Below32Bits", "", -2147483649.0, "-2147483649"},
                                Stored{"Past63Bits", "", 9223372036854775807.0, "9223372036854775807"},
                                Stored{"NotANumber", "", std::nan(""), "NULL"},
                                Stored{"Infinite", "", INFINITY, "9e999"}, Stored{"Zero", "", 0, "0"},
                                Stored{"Minus100", "", -100, "-100"}),
                         [](const TestParamInfo<Stored>& test) { return std::string{test.param.name}; });

} // namespace
} // namespace cinder
