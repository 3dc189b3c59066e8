/*
 * Renders recipes to samples and checks them by measurement: pitch by self-similarity, loops by
 * the step at their seam, and levels by loudness and peak. The early tests render small recipes
 * written in place, while the last walks the shipped recipe files and compares the recordings that
 * the game loads with what their recipes ask for.
 */
#include "engine/audio/sound_library.hpp"
#include "engine/content/lua_reader.hpp"
#include "support/stage.hpp"
#include "synth/loudness.hpp"
#include "synth/reader.hpp"
#include "synth/render.hpp"
#include "synth/score.hpp"

#include <filesystem>
#include <numeric>

namespace synth {
namespace {

Samples rendered(const std::string& recipe) {
    return render(readRecipe(cinder::readLuaText("", "return " + recipe, "recipe"))).front();
}

TEST(Score, StepsShareTheirBarAndADashHoldsAcrossBars) {
    // Times are in bars. The first bar has three steps of 1/3 and the second two of 1/2, so the
    // chord starts at 2/3 and the dash stretches it across the bar line to 1/3 + 1/2.
    const Score score = readScore("a4 . bb3+f#5 | - o");
    EXPECT_EQ(score.bars, 2);
    ASSERT_EQ(score.notes.size(), 4);
    EXPECT_DOUBLE_EQ(score.notes[0].frequency, 440);
    EXPECT_NEAR(score.notes[1].frequency, 233.08, 0.01);
    EXPECT_NEAR(score.notes[2].frequency, 739.99, 0.01);
    EXPECT_DOUBLE_EQ(score.notes[2].start, 2.0 / 3);
    EXPECT_DOUBLE_EQ(score.notes[2].length, 1.0 / 3 + 0.5);
    EXPECT_DOUBLE_EQ(score.notes[3].start, 1.5);
}

TEST(Synth, EveryWaveIsInTune) {
    for (const std::string wave : {"sine", "triangle", "saw", "square", "pluck"}) {
        const Samples note = rendered("{ tracks = { { { wave = '" + wave + "', decay = 2 }, 'a4' } } }");
        // Eleven cycles of 440 Hz take 1102.5 samples, so that is the shift at which the note best matches itself.
        const auto match = [&](int shift) {
            // Starting at sample 4000 leaves out the attack. The largest shift, 1149, reads up to
            // sample 9148, so the note has to last longer than that.
            return std::inner_product(&note[4000], &note[8000], &note[4000 + shift], 0.0);
        };
        // The range is narrower than one cycle of about 100 samples, so just one true match lies
        // within it. The best shift is a whole number, so a tolerance of 1 admits 1102 and 1103.
        int best = 1060;
        for (int shift = best; shift < 1150; ++shift)
            best = match(shift) > match(best) ? shift : best;
        EXPECT_NEAR(best, 1102.5, 1) << wave;
    }
}

TEST(Synth, ADroneThatDoesNotFitItsLoopStillHasNoSeam) {
    const Samples loop = rendered("{ loop = true, seconds = 1, layers = { pitch = 50.25, tremolo = { 1.3, 0.5 } } }");
    // Hiding the seam must not lengthen or shorten the loop.
    ASSERT_EQ(loop.size(), sampleRate);
    EXPECT_LT(std::abs(loop.front() - loop.back()), peakOf(loop) / 50);
}

TEST(Synth, AMistakeInARecipeIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"{ layers = { decay = 1, lowpas = 300 } }", "lowpas"},
        {"{ layers = { decay = -1 } }", "decay"},
        {"{ layers = { pitch = 300 } }", "needs a decay"},
        {"{ tracks = { { { decay = 1 }, 'c4 h4' } } }", "h4"},
        {"{ tracks = { { { decay = 1 }, 'x | x | x' }, { { decay = 1 }, 'x | x' } } }", "track 2"},
    };
    for (const auto& [recipe, message] : cases)
        EXPECT_THAT([&] { rendered(recipe); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
}

void checkRendering(const Recipe& recipe, const cinder::Recording& recording) {
    // The channels are interleaved, so stepping by their number picks out the first one. Dividing
    // by 32767 brings 16-bit samples to the range of `ceiling`.
    Samples left;
    for (std::size_t i = 0; i < recording.samples.size(); i += recording.channels)
        left.push_back(recording.samples[i] / 32767.f);
    ASSERT_FALSE(left.empty());

    const Loudness loudness = measureLoudness(left);
    // A loop is judged by its loudness as a whole, and a sound that plays once by its loudest
    // part.
    EXPECT_NEAR(recipe.loop ? loudness.overall : loudness.loudest, recipe.loudness, 1.5);
    EXPECT_LE(peakOf(left), ceiling + 0.001f);
    EXPECT_NEAR(std::accumulate(left.begin(), left.end(), 0.0) / left.size(), 0, 0.001) << "an offset";

    // A loop's seam is a step like any other near it, and anything else begins and ends in silence.
    float largestStep = 0;
    // For a sound that does not loop the condition fails at once, which leaves the step at 0 and
    // the limit below at 0.001. A loop is read 199 steps deep from both ends, so it needs at least
    // 200 samples.
    for (std::size_t i = 1; i < 200 && recipe.loop; ++i)
        largestStep =
            std::max({largestStep, std::abs(left[i] - left[i - 1]), std::abs(left.rbegin()[i] - left.rbegin()[i - 1])});
    EXPECT_LE(std::abs(left.front() - left.back()), 1.5f * largestStep + 0.001f);
}

TEST(ShippedSounds, AreAsLoudAsTheirRecipesSayAndNeitherClipNorClick) {
    cinder::Stage stage;
    const std::string content = stage.world.contentDir();
    for (const auto& file : std::filesystem::directory_iterator{content + "/sounds"}) {
        if (file.is_directory())
            continue;
        const cinder::Value recipes = cinder::readLuaFile(content, file.path());
        for (const auto& [key, recipe] : recipes.asTable().fields) {
            // A sound is named after its file and its key: `tap` in `ui.lua` is `ui/tap`.
            const std::string name = file.path().stem() / key;
            SCOPED_TRACE(name);
            checkRendering(readRecipe(recipe), stage.world.get<cinder::SoundLibrary>().load(name));
        }
    }
}

} // namespace
} // namespace synth
