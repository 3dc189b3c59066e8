/*
 * Runs playtest command lines from end to end and judges them by exit code, trace, error text and
 * the files they leave. A test puts the scripts and scenes it needs into the fixture's folder with
 * `write`, passes their paths to `execute`, and then reads `out` and `err`. Both hold just the
 * latest run, so a check has to come before the next `execute`.
 */
#include "playtest/playtest_test.hpp"
#include "engine/prefs/save_file.hpp"

namespace cinder {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string showcase = SCENES_DIR "/showcase.lua";

TEST_F(Playtest, EveryWayOfPressingAButtonWorksItAtItsTime) {
    // The three scripts press by widget path, by key and by a point on the screen. The trace must
    // then show Blast at 0.5 s or a fraction later, such as 0.517 but not 0.6, which ties the
    // effect to the press.
    for (const char* line : {"0.5 tap Controls/Fire", "0.5 key Space # a comment", "0.5 touch 1150 620"}) {
        ASSERT_EQ(execute({"run", showcase, "--seconds", "0.6", "--trace", "--input", write("input", line)}), 0) << err;
        EXPECT_THAT(out, testing::ContainsRegex("\n0.5[0-9]+\tshown\tBlast\t")) << line;
    }
    // Without input Blast must stay unshown, or the loop above would also pass for a scene that
    // shows it by itself.
    ASSERT_EQ(execute({"run", showcase, "--seconds", "0.6", "--trace"}), 0) << err;
    EXPECT_THAT(out, Not(HasSubstr("shown\tBlast")));
}

TEST_F(Playtest, ScreenshotsRepeatExactlyAndShowTheInput) {
    const auto shoot = [&](std::string_view input) {
        const std::string file = folder / "shot.png";
        EXPECT_EQ(execute({"run", showcase, "--seconds", "0.5", "--size", "320x180", "--shot", "0.5:" + file, "--input",
                           write("input", input)}),
                  0)
            << err;
        return (std::ostringstream{} << std::ifstream{file}.rdbuf()).str();
    };
    const std::string pushed = shoot("0.1 tap Fire\n0.2 push Stick 1 0 5");
    EXPECT_TRUE(pushed == shoot("0.1 tap Fire\n0.2 push Stick 1 0 5"));
    // Leaving out the push must change the image; otherwise equal shots could merely mean that the
    // input never reaches the picture.
    EXPECT_FALSE(pushed == shoot("0.1 tap Fire"));
}

TEST_F(Playtest, TheMatchOnItsOwnIsAQuickMatchAgainstBots) {
    ASSERT_EQ(execute({"run", "Match", "--seconds", "12", "--trace"}), 0) << err;
    EXPECT_THAT(out, HasSubstr("\tscene\tMatch\t"));
    EXPECT_THAT(out, Not(HasSubstr("\tscene\tLoadingScreen")));
    const std::string_view botWakes = "\ton\tFighter\tAIController";
    int bots = 0;
    for (auto at = out.find(botWakes); at != out.npos; at = out.find(botWakes, at + 1))
        ++bots;
    EXPECT_EQ(bots, 3);
}

TEST_F(Playtest, SavedValuesGetTheTypeThatTheGameReads) {
    ASSERT_EQ(
        execute({"run", write("empty.lua", "return { objects = {} }"), "--seconds", "0", "--data-dir", folder, "--set",
                 "money1=500", "--set", "pl3=120", "--set", "Mp5=02", "--set", "other=1.5", "--set", "Audio=off"}),
        0)
        << err;
    // The values arrive as text and get their type by key: 500 becomes an integer for money1 and
    // 120 a float for pl3, while Mp5 stays text, so the leading zero of 02 survives.
    EXPECT_EQ(readSave(folder / "save.sqlite"),
              (SavedValues{{"money1", 500}, {"pl3", 120.0f}, {"Mp5", "02"}, {"other", 1.5f}, {"Audio", "off"}}));
}

TEST_F(Playtest, AMistakeIsOneLineAndAFailure) {
    const auto running = [&](std::string flag, std::string value) {
        return std::vector<std::string>{"run", showcase, "--seconds", "0.2", flag, value};
    };
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"run", "Nowhere", "--seconds", "1"}, "no scene 'Nowhere'"},
        {{"check", write("bad.lua", "return { objects = { { components = { { 'Nothing' } } } } }")},
         "no kind 'Nothing'"},
        {{"check",
          write("fixed.lua", "return { objects = { { components = { { 'JEEPRUN0', ShootCDTime = 0.45 } } } } }")},
         "ShootCDTime: its kind fires 0.23 s apart"},
        {{"check", write("unposed.lua", R"(return { objects = { { name = "Foe", active = false, components = {
            { "Bar", value = 1 }, { "SoundSource" }, { "AIControlShoot", slider = ref "Foe", Shooter = ref "Foe",
              Bullet = { name = "Shot" }, shootAi1 = "ui/tap" },
            { "Animator", controller = { parameters = { ground = "bool" }, layers = { { start = "stand",
              states = { stand = {} } } } } } } } } })")},
         "Foe: AIControlShoot sets 'OTD', which the animator of Foe lacks"},
        {running("--fast", "1"), "--fast"},
        {running("--size", "wide"), "'wide' is not a size"},
        {running("--set", "pl1=lots"), "'lots' is not a number"},
        {running("--shot", "9:late.png"), "does not reach 9"},
        {running("--shot", "0:" + (folder / "no/folder.png").string()), "cannot write"},
        {running("--input", write("verb", "\n1 jump")), "verb:2: there is no action 'jump'"},
        {running("--input", write("hidden", "0.1 tap Blast")), "no object 'Blast' is shown"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_NE(execute(arguments), 0) << message;
        EXPECT_THAT(err, HasSubstr(message));
        // Exactly one newline means one finished line, so a trail of follow-on errors fails too.
        EXPECT_EQ(std::ranges::count(err, '\n'), 1) << err;
    }
}

} // namespace
} // namespace cinder
