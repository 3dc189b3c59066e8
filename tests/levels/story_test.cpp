// The shipped stories, sat through and skipped.
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "support/stage.hpp"

#include <set>

namespace cinder {
namespace {

using testing::IsEmpty;

// A stage that can sit through a story. watchUntil steps it in quarter seconds and looks at the
// children of "Frame" whose names begin with "Line ", so renaming those objects or moving them
// deeper would hide them from the checks.
class Theatre : public Stage {
public:
    const std::string& scene() { return world.get<Scenes>().currentName(); }
    bool reaches(const std::string& name, double seconds) {
        return runUntil([&] { return scene() == name; }, seconds);
    }

    /// Plays on until `end` is shown. Every line must have its turn, alone, and fit in every language.
    void watchUntil(std::string_view end, double seconds) {
        std::set<std::string> unseen;
        for (const auto& child : (*this)["Frame"].children())
            if (child->name().starts_with("Line "))
                unseen.insert(child->name());
        // Without any lines the checks below would pass on nothing. A failed ASSERT returns only
        // from this method, and the calling test goes on.
        ASSERT_FALSE(unseen.empty());

        // The time counts steps of 0.25 and starts from 0 on each call. A line shown for less than
        // one step can fall between two looks and stay in unseen.
        for (double time = 0; !(*this)[end].shown(); time += 0.25) {
            ASSERT_LT(time, seconds);
            int speaking = 0;
            for (const auto& child : (*this)["Frame"].children()) {
                if (!child->name().starts_with("Line ") || !child->shown())
                    continue;
                ++speaking;
                unseen.erase(child->name());
            }
            // None speaking is allowed, as between two lines.
            EXPECT_LE(speaking, 1) << "at " << time;
            expectEveryLanguageFits();
            run(0.25);
        }
        EXPECT_THAT(unseen, IsEmpty());
    }

private:
    void expectEveryLanguageFits() {
        // The translations are shown and not hidden again, so from here on they overlap; only the
        // fit of their texts is judged.
        showTranslations((*this)["Frame"]);
        EXPECT_THAT(overflowingTexts(), IsEmpty());
    }

    void showTranslations(Object& object) {
        // An object whose first child is named "USA" holds one child per language, and all of
        // those are shown. Other objects are searched further down. The line itself is not shown
        // by this, which keeps the count of speakers right.
        const bool translated = !object.children().empty() && object.children().front()->name() == "USA";
        for (const auto& child : object.children())
            translated ? child->show() : showTranslations(*child);
    }
};

struct Intro {
    std::string scene, next;
};

class Intros : public testing::TestWithParam<Intro> {};

TEST_P(Intros, PlayEveryLineAndLeadOn) {
    Theatre stage;
    stage.open(GetParam().scene);
    stage.watchUntil("Loading", 50);
    EXPECT_TRUE(stage.reaches(GetParam().next, 5));
}

TEST_P(Intros, CanBeSkippedOrLeftFromThePause) {
    for (const bool early : {true, false}) {
        Theatre stage;
        stage.open(GetParam().scene);
        stage.run(early ? 1 : 8);
        if (early) {
            stage.tap("Skip");
        } else {
            // In a story's pause menu, Restart leads on to the next scene just as Skip does,
            // instead of playing the intro again.
            stage.tap("Pause button");
            stage.run(0.5);
            stage.tap("Restart");
        }
        EXPECT_TRUE(stage.reaches(GetParam().next, 5)) << early;
    }
}

// The scene names the test, so it must be unique and consist of letters, digits and underscores,
// as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Story, Intros,
                         testing::Values(Intro{"IntroLevel1", "Level1"}, Intro{"IntroLevel4", "Level4"},
                                         Intro{"IntroLevel7", "Level7"}, Intro{"IntroLevel11", "Level11"},
                                         Intro{"IntroLevel16", "Level16"}, Intro{"IntroLevel21", "Level21"},
                                         Intro{"IntroLevel31", "Level31"}, Intro{"Epilogue", "MainMenu"}),
                         [](const auto& intro) { return intro.param.scene; });

TEST(Endings, PlayToTheWinPanelWhoseButtonsLeadToTheNextStory) {
    struct Ending {
        std::string piece, number, button, next;
    };
    for (const auto& [piece, number, button, next] :
         {Ending{"departure", "10", "Next", "IntroLevel11"}, Ending{"finale", "38", "Exit", "Epilogue"}}) {
        SCOPED_TRACE(piece);
        Theatre stage;
        // Builds a small mission of 40 flat units with the ending at 16. The number is kept as a
        // string because it is pasted into the Lua text.
        stage.loadLua("local kit = require 'prefabs.kit' return kit.mission { number = " + number +
                      ", name = 'Last', theme = kit.themes.desert, ground = { kit.ground.flat(40) },"
                      " require('prefabs.story." +
                      piece + "') { at = 16 } }");
        stage.run(0.5);
        // Move stays pushed until it is released, so the hero walks by himself into the ending,
        // which shows the frame.
        stage.push("Move", {1, 0});
        ASSERT_TRUE(stage.runUntil([&] { return stage["Frame"].shown(); }, 3));
        stage.release("Move");
        stage.watchUntil("PanelWin", 37);
        EXPECT_EQ(Camera::main(stage.world)->object().name(), "Story camera");

        stage.run(6);
        stage.tap("Prize/Take");
        stage.run(2);
        stage.tap("PanelWin/" + button);
        EXPECT_TRUE(stage.reaches(next, 5));
    }
}

} // namespace
} // namespace cinder
