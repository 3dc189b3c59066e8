#include "engine/ui/bar.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect.hpp"
#include "screen_test.hpp"

namespace cinder {
namespace {

using LayoutTest = ScreenTest;

TEST_F(LayoutTest, TheReferenceScreenAlwaysFitsAndAMovedWidgetKeepsItsShift) {
    show(R"({ name = "Corner", components = { { "Rect", anchor = { 1, 1 }, pivot = { 1, 1 }, size = { 80, 40 } } } })");
    stage["Corner"].setLocalPosition(Vec2{-10, 0});
    const struct {
        Vec2 screen, corner;
        float magnification;
    } cases[] = {{{1280, 720}, {640, 360}, 1}, {{640, 480}, {640, 480}, 0.5f}, {{3360, 1440}, {840, 360}, 2}};
    for (const auto& [screen, corner, magnification] : cases) {
        stage.world.get<Screen>().size = screen;
        stage.frames(1);
        EXPECT_EQ(stage["Corner"].position(), corner - Vec2(10, 0));
        EXPECT_EQ(at("Corner"), screen - Vec2(50, 20) * magnification);
    }
}

TEST_F(LayoutTest, AGridClosesUpAndTakesTheSizeOfItsCells) {
    show(R"(holding(widget("Grid", 0, 0, 0, 0, { "Layout", lineLength = 2, spacing = 10, padding = 5, fit = true }),
                    widget("A", 0, 0, 100, 50), widget("B", 0, 0, 100, 50), widget("C", 0, 0, 100, 50)))");
    EXPECT_EQ(Rect::of(stage["Grid"]).size(), Vec2(220, 120));
    EXPECT_EQ(stage["C"].position(), Vec2(-55, -30));
    stage["A"].hide();
    stage.frames(1);
    EXPECT_EQ(Rect::of(stage["Grid"]).size(), Vec2(220, 60));
    EXPECT_EQ(stage["C"].position(), Vec2(55, 0));
}

struct Surveyor : Component {
    void start() override { seen = object().position(); }
    void frame(float) override {
        if (!object().children().empty())
            object().children().front()->show();
    }
    Vec2 seen{0};
};

TEST(Layout, IsRightBeforeStartEvenForWhatIsShownInMidFrame) {
    Stage stage{[](Kinds& kinds) { kinds.add<Surveyor>("Surveyor"); }};
    stage.load(R"({ position = { 9, 9 }, children = { { components = { { "Canvas" } }, children = {
        { name = "First", components = { { "Surveyor" }, { "Rect", anchor = { 0, 0 } } }, children = {
          { name = "Later", active = false, components = { { "Surveyor" }, { "Rect", offset = { 40, 60 } } } } } } } } } })");
    stage.frames(1);
    EXPECT_EQ(stage.get<Surveyor>("First").seen, Vec2(-640, -360));
    EXPECT_EQ(stage.get<Surveyor>("Later").seen, Vec2(-600, -300));
}

TEST_F(LayoutTest, ACanvasInTheWorldFollowsItsOwnerWithoutMirroring) {
    show("", R"({ name = "Enemy", position = { 10, 0 }, scale = { -1, 1 }, children = {
        { position = { 0, 5 }, components = { { "Canvas", world = true } }, children = { widget("End", 50, 0, 9, 9) } } } })");
    EXPECT_EQ(stage["End"].position(), Vec2(12, 5));
    EXPECT_FALSE(stage["End"].pose().mirrored());
}

TEST_F(LayoutTest, ABarClampsShowsAndOutlivesItsObject) {
    show(R"(widget("Bar", 0, 0, 100, 10, { "Image" }, { "Bar", value = 50, max = 200, fill = ref "Bar" }))");
    const BarRef bar{stage.get<Bar>("Bar")};
    EXPECT_EQ(stage.get<Image>("Bar").fill(), 0.25f);
    bar->setValue(500);
    bar->setMax(80);
    bar->setValue(80);
    EXPECT_EQ(stage.get<Image>("Bar").fill(), 1);
    EXPECT_EQ(stage.timesOf("bar", "Bar").size(), 2u);

    stage["Bar"].remove();
    stage.frames(1);
    EXPECT_EQ(bar->value(), 80);
    bar->setValue(-5);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_THROW(
        BarRef {} -> value(), MissingReference);
}

TEST_F(LayoutTest, WrongDataIsAnError) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ components = { { "Button" } } })", "has no Rect"},
        {R"({ components = { { "Rect" }, { "Button", keys = { "Spcae" } } } })", "no key 'Spcae'"},
        {R"({ components = { { "Canvas" } }, children = { { components = { { "Canvas" } } } } })", "another canvas"},
        {R"(require("prefabs.widgets").label { text = { "One", "Один", "Uno", "Eins" } })", "no translation for Port"},
        {R"(require("prefabs.widgets").label { text = require("text.common").nonsense })", "no text 'nonsense'"},
        {R"(require("prefabs.widgets").button { on_pres = {} })", "no option 'on_pres'"},
    };
    for (const auto& [lua, message] : cases)
        EXPECT_THAT(stage.loadError(lua), testing::HasSubstr(message));
}

} // namespace
} // namespace cinder
