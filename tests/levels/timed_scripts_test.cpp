/*
 * Checks scripts that act by the clock, by a saved choice or by the camera's place. The tests
 * build on the level of LevelTest and read either the trace of when objects were shown or their
 * state after a few frames. Where one stage serves several cases, what an earlier case left behind
 * has to be allowed for.
 */
#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"
#include "level_test.hpp"

namespace cinder {
namespace {

using TimedScripts = LevelTest;

TEST_F(TimedScripts, ShowTheirObjectsOnTime) {
    struct Case {
        const char* kind;
        std::vector<std::pair<const char*, double>> shown;
    };
    const Case cases[] = {
        {"SLevel1", {{"ai2", 10}, {"ai3", 16}, {"ai4", 24}, {"ai5", 29}, {"ai6", 38}}},
        {"SLevel4", {{"ai01", 6}, {"ai02", 10}, {"ai1", 15}, {"ai2", 23}, {"ai3", 31}, {"ai4", 39}, {"ai5", 47}}},
        {"SLevel15", {{"ai1", 10}, {"ai2", 18}, {"ai3", 32}}},
        {"SLevel19", {{"ai0", 7}, {"ai1", 12}, {"ai2", 18}, {"ai3", 29}, {"ai4", 39}, {"ai5", 49}, {"ai6", 60}}},
        {"Onbomb", {{"a1", 0.8}, {"a2", 1.6}, {"a3", 2.4}}},
        {"FlyRaceta07",
         {{"Raceta2", 0.5}, {"Raceta3", 1}, {"Raceta4", 1.5}, {"p1", 3.5}, {"p2", 3.9}, {"p3", 4.3}, {"p4", 4.8}}},
    };
    for (const auto& [kind, shown] : cases) {
        std::string fields;
        for (const auto& [field, time] : shown)
            fields += fmt::format("{} ", field);
        load(fmt::format("script('{}', '{}', '')", kind, fields));
        // The clock runs on from case to case, so times are counted from here. Field names such as
        // ai1 come back in later cases, so the trace is emptied too. The 61 seconds just cover the
        // latest entry, at 60.
        const double start = stage.world.clock.time;
        stage.trace.clear();
        stage.run(61);
        for (const auto& [field, time] : shown)
            EXPECT_THAT(shownAt(field), at({start + time})) << kind << ' ' << field;
    }
}

TEST_F(TimedScripts, ALoaderShowsTheSavedEntryOrTheFirst) {
    load(R"({ name = "1" }, { name = "2" }, { name = "3", active = false },
        { name = "Texts", components = { { "Loadlanguage", languages = { ref "1", ref "2", ref "3" } } } })");
    const auto shown = [&] {
        return fmt::format("{:d}{:d}{:d}", stage["1"].shown(), stage["2"].shown(), stage["3"].shown());
    };
    EXPECT_EQ(shown(), "100");
    // Hiding and showing the loader makes it read the saved choice again.
    const auto reload = [&] {
        stage["Texts"].hide();
        stage["Texts"].show();
    };
    // Choices count from 1, so 3 shows the third entry; 0, 4 and -1 are out of range and fall back
    // to the first.
    for (const auto& [choice, expected] : {std::pair{3, "001"}, {0, "100"}, {4, "100"}, {-1, "100"}, {2, "010"}}) {
        stage.world.get<Prefs>().set(saved::chosenLanguage, choice);
        reload();
        EXPECT_EQ(shown(), expected) << choice;
    }
    // The second entry is still shown from the loop, so "100" proves that the loader fell back to
    // the first.
    stage.world.get<Prefs>().set(TextKey{saved::chosenLanguage.name}, "3");
    reload();
    EXPECT_EQ(shown(), "100") << "a number written as text";
}

TEST_F(TimedScripts, ABackgroundRecyclesOneLayerAFrame) {
    load(R"({ components = { { "BackgroundMoveScript", scrolling = true, backgroundSize = 20 } }, children = {
        { name = "A" }, { name = "B", position = { 20, 0 } }, { name = "C", position = { 40, 0 } } } })");
    // Switched off so that put alone decides where the camera is.
    stage["Camera"].get("Camera1").switchOff();
    put("Camera", 10);
    EXPECT_EQ(stage["C"].position().x, 40);
    put("Camera", 9.9f);
    EXPECT_EQ(stage["C"].position().x, -20);
    put("Camera", 500);
    // put runs two frames. The layers stand at -20, 0 and 20, so in the first frame C goes behind
    // B, to 40, and in the second A goes behind C, to 60.
    EXPECT_EQ(stage["C"].position().x, 40);
    EXPECT_EQ(stage["A"].position().x, 60);
}

} // namespace
} // namespace cinder
