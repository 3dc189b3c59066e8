#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "screen_test.hpp"

namespace cinder {
namespace {

struct TouchTest : ScreenTest {
    void showButtonUnderPopup() {
        show(R"(widget("Play", 0, 0, 200, 80, { "Button", keys = "Escape", onPress = { { show = ref "Played" } } }),
                marker "Played")",
             R"({ name = "Popup", active = false, components = { { "Canvas" }, { "CanvasGroup" } }, children = {
                  widget("Veil", 0, 0, 2000, 2000, { "Image", catchesTouches = true }),
                  widget("Close", 0, 200, 80, 80, { "Button", keys = "Escape", onPress = { { hide = ref "Popup" } } }) } })");
    }

    /// Ten rows of 100 in a view of 300.
    ScrollView& showList() {
        std::string rows;
        for (int row = 1; row <= 10; ++row)
            rows += fmt::format(
                R"(, widget("Row{}", 0, 0, 200, 100, {{ "Button", onPress = {{ {{ show = ref "Chosen" }} }} }}))", row);
        show(R"(marker "Chosen", widget("Bar", 200, 0, 20, 300, { "ScrollBar", direction = "vertical" }),
                holding(widget("List", 0, 0, 200, 300, { "ScrollView", content = ref "Rows", bar = ref "Bar" }),
                  holding(widget("Rows", 0, 0, 0, 0, { "Layout", direction = "vertical", fit = true }))" +
             rows + "))");
        return stage.get<ScrollView>("List");
    }
};

TEST_F(TouchTest, AButtonActsOnlyWhenTheFingerIsLiftedFromIt) {
    showButtonUnderPopup();
    stage.world.clock.scale = 0;
    stage.hold("Play");
    EXPECT_FALSE(marked("Played"));
    stage.release("Play");
    EXPECT_TRUE(marked("Played"));

    const std::function<void()> interruptions[] = {
        [&] {
            stage.hands.drag(stage["Play"], {0, 100});
        },
        [&] { input.loseFocus(); },
        [&] { stage["Play"].hide(), stage["Play"].show(); },
        [&] { stage.get<Button>("Play").interactable = false; },
    };
    for (const auto& interrupt : interruptions) {
        stage.hold("Play");
        interrupt();
        stage.release("Play");
        EXPECT_FALSE(marked("Played"));
    }
}

TEST_F(TouchTest, WhatIsCoveredTakesNeitherTouchesNorKeys) {
    showButtonUnderPopup();
    stage["Popup"].show();
    EXPECT_THROW(stage.tap("Play"), OutOfReach);
    stage.press(Key::escape);
    EXPECT_FALSE(stage["Popup"].shown());
    EXPECT_FALSE(marked("Played"));

    stage["Popup"].show();
    stage.get<CanvasGroup>("Popup").blocksInput = false;
    stage.press(Key::escape);
    EXPECT_TRUE(marked("Played"));
    EXPECT_TRUE(stage["Popup"].shown());

    stage.get<CanvasGroup>("Popup").blocksInput = true;
    stage["Popup"].setScale(Vec2{0});
    stage.tap("Play");
    EXPECT_TRUE(marked("Played"));
}

TEST_F(TouchTest, AToggleChangesOver) {
    show(R"(widget("Bots", 0, 0, 80, 80, { "Toggle", on = true, mark = ref "Tick" }), marker "Tick")");
    EXPECT_TRUE(stage["Tick"].shown());
    stage.tap("Bots");
    EXPECT_FALSE(stage.get<Toggle>("Bots").isOn());
    EXPECT_FALSE(stage["Tick"].shown());
}

TEST_F(TouchTest, ADragScrollsInsteadOfPressingAndGlidesOn) {
    const ScrollView& list = showList();
    EXPECT_EQ(stage["Row1"].position(), Vec2(0, 100));
    for (int frame = 0; frame < 6; ++frame) {
        stage.hands.drag(stage["Row2"], {0, 15});
        stage.frames(1);
    }
    const float atRelease = list.value();
    stage.release("Row2");
    stage.run(3);
    EXPECT_FALSE(marked("Chosen"));
    EXPECT_GT(list.value(), atRelease + 0.1f);
    EXPECT_EQ(stage.get<ScrollBar>("Bar").value(), list.value());
}

TEST_F(TouchTest, AListClipsTouchesAndFollowsItsBarAndTheWheel) {
    showList();
    EXPECT_EQ(stage.world.get<Widgets>().catcherAt(at("Row4")), nullptr);
    stage.get<ScrollBar>("Bar").setValue(1);
    stage.frames(1);
    EXPECT_EQ(stage["Row10"].position(), Vec2(0, -100));

    input.moveMouse(at("List"));
    input.turnWheel(30);
    stage.run(2);
    EXPECT_EQ(stage["Row1"].position(), Vec2(0, 100)) << "it springs back from beyond the end";
    stage.tap("Row9");
    EXPECT_TRUE(marked("Chosen"));
}

} // namespace
} // namespace cinder
