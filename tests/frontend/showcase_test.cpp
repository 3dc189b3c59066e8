/*
 * Walks the garage and the hero screen of the menu, then tries the carousel, the model preview and
 * the drifting backgrounds in small scenes of their own. The menu tests set the saved choices
 * before opening the menu and compare what is shown or saved afterwards. Many checks depend on how
 * much time has run since the last input, so the waits are part of what is tested.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "frontend/menu_stage.hpp"

namespace cinder::frontend {
namespace {

using namespace testing;

TEST(Showcase, TheGarageStepsThroughItsCarsAndStopsAtTheEnds) {
    MenuStage stage;
    stage.openMenu();
    stage.go("Texnik", MenuStage::transition);
    EXPECT_FALSE(stage.get<Button>("Previous car").interactable);

    // Page 1 is open at first, so four steps reach page 5, where the button must go dead.
    for (int car = 2; car <= 5; ++car)
        stage.go("Next car", 0.05);
    EXPECT_FALSE(stage.get<Button>("Next car").interactable);
    stage.tap("Previous car");
    EXPECT_FALSE(stage.shows("Cars/Page5"));
    // Read straight after the tap, before the slide has had time to run. Two seconds later the
    // model must have come to rest at 0.
    EXPECT_LT(stage["Cars/Page4/Model"].position().x, -700) << "it slides in afresh";
    stage.run(2);
    EXPECT_NEAR(stage["Cars/Page4/Model"].position().x, 0, 0.1);

    stage.go("Car4", MenuStage::transition);
    EXPECT_EQ(stage.prefs().get(saved::chosenCar), 4);
    EXPECT_TRUE(stage.canTap("Play"));
}

TEST(Showcase, OnlyTheChosenCarSaysChosen) {
    MenuStage stage;
    stage.prefs().set(saved::chosenCar, 2);
    stage.openMenu();
    stage.go("Texnik", MenuStage::transition);
    EXPECT_TRUE(stage.shows("Car1/choose"));
    EXPECT_FALSE(stage.shows("Car1/chosen"));
    stage.go("Next car", 0.05);
    EXPECT_TRUE(stage.shows("Car2/chosen"));
    EXPECT_FALSE(stage.shows("Car2/choose"));

    // Choosing Car1 leaves the garage, so it has to be entered again to see the word on the other
    // car.
    stage.go("Previous car", 0.05);
    stage.go("Car1", MenuStage::transition);
    stage.go("Texnik", MenuStage::transition);
    EXPECT_TRUE(stage.shows("Car1/chosen")) << "choosing another car moves the word";
}

TEST(Showcase, OnlyTheChosenHeroSaysChosen) {
    MenuStage stage;
    // Hero5 goes with entry 4 of the table but with the saved number 5: the table counts from 0,
    // the saved choice from 1.
    stage.prefs().set(saved::heroes[4].owned);
    stage.prefs().set(saved::chosenHero, 5);
    stage.openMenu();
    stage.go("Selectheros", MenuStage::transition);
    for (const char* hero : {"Hero1", "Hero5"}) {
        // The string_view makes this compare the text. Two plain char pointers would compare
        // addresses.
        const bool chosen = hero == std::string_view{"Hero5"};
        EXPECT_EQ(stage.shows(fmt::format("{}/chosen", hero)), chosen) << hero;
        EXPECT_NE(stage.shows(fmt::format("{}/choose", hero)), chosen) << hero;
    }
}

TEST(Showcase, ACarouselSnapsToTheNearestItemAndFollowsTheWheel) {
    Stage stage;
    stage.load(R"(
      { name = "Bar", components = { { "Rect" }, { "ScrollBar", value = 0.6 } } },
      { components = { { "SwipeMenu", scrollbar = ref "Bar" } },
        children = { { name = "A" }, { name = "B" }, { name = "C" }, { name = "D" }, { name = "E" } } })");
    Input& input = stage.world.get<Input>();
    // Five items rest at 0, 0.25, 0.5, 0.75 and 1. A held finger keeps the bar at 0.6. On release
    // it goes to 0.5, which is 0.1 away, rather than to 0.75, which is 0.15 away.
    input.touchDown(1, {5, 5});
    stage.run(0.5);
    EXPECT_FLOAT_EQ(stage.get<ScrollBar>("Bar").value(), 0.6f);

    input.touchUp(1);
    stage.run(2);
    EXPECT_NEAR(stage.get<ScrollBar>("Bar").value(), 0.5, 1e-3);
    EXPECT_NEAR(stage["C"].scale().x, 1.2, 1e-3);
    EXPECT_NEAR(stage["D"].scale().x, 0.9, 1e-3);

    // One notch down moves one item on, from 0.5 to 0.75.
    input.turnWheel(-1);
    stage.run(2);
    EXPECT_NEAR(stage.get<ScrollBar>("Bar").value(), 0.75, 1e-3);
}

TEST(Showcase, ThePreviewWrapsBothWaysAndNeedsSomethingToShow) {
    const auto preview = [](const std::string& models) {
        return R"({ name = "Name", components = { { "Text" } } },
                  { name = "Models", children = { )" +
               models + R"( }, components = {
                    { "ModelPreview", modelContainer = ref "Models", currentModelName = ref "Name" } } })";
    };
    Stage stage;
    // An empty container must fail at load, with an error that names the field to correct.
    EXPECT_THAT(stage.loadError(preview("")), HasSubstr("modelContainer"));

    stage.load(preview(R"({ name = "A" }, { name = "B", active = false }, { name = "C", active = false })"));
    stage.frames(1);
    // Starting from A, left wraps to C, right wraps back to A, and another right reaches B.
    for (const auto& [key, name] : {std::pair{Key::left, "C"}, {Key::right, "A"}, {Key::right, "B"}}) {
        stage.press(key);
        EXPECT_EQ(stage.get<Text>("Name").text(), name);
        for (const auto& model : stage["Models"].children())
            EXPECT_EQ(model->shown(), model->name() == name);
    }
}

TEST(Showcase, BackgroundsDriftByTheTimeSinceLaunch) {
    Stage stage;
    // The world is 15 seconds old when the scene loads and 20 when the positions are read, which
    // tells the time since launch from the scene's own 5 seconds.
    stage.run(15);
    stage.load(R"({ name = "Right", position = { 10, 1 }, components = { { "Scroll" } } },
                  { name = "Left", components = { { "ScrollLevel" } } })");
    stage.run(5);
    EXPECT_NEAR(stage["Right"].position().x, 12, 0.01);
    EXPECT_NEAR(stage["Left"].position().x, 298, 0.01);
}

} // namespace
} // namespace cinder::frontend
