// Two widgets of the online menu, on their own.

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "match/reading.hpp"
#include "support/stage.hpp"

namespace cinder::match {
namespace {

TEST(Fillbar, ShowsWholeHalfAndEmptySegmentsFromEitherEnd) {
    const std::pair<std::string, std::string> cases[]{
        {"value = 100", "ffff"}, {"value = 0", "eeee"},  {"value = 37", "fhee"},
        {"value = 27", "feee"},  {"value = 48", "ffee"}, {"value = 60, minValue = 36, reverse = true", "eehf"},
    };
    for (const auto& [fields, expected] : cases) {
        Stage stage;
        stage.loadLua(R"(
            local function art(name) return "match/segments/" .. name end
            local bar = { "Fillbar", images = {}, filled = art "filled", half = art "half", empty = art "empty", )" +
                      fields + R"( }
            local segments = {}
            for i = 1, 4 do
              segments[i] = { name = "Segment", components = { { "Image" } } }
              bar.images[i] = ref(segments[i])
            end
            return { objects = { { name = "Bar", components = { bar }, children = segments } } })");
        // One letter per segment, the first after the path prefix, tells filled, half and empty
        // apart. at() throws if a name is no longer than the prefix.
        std::string initials;
        for (const Image* segment : stage["Bar"].findAllWithin<Image>())
            initials += segment->picture.name().at(std::string_view{"match/segments/"}.size());
        EXPECT_EQ(initials, expected) << fields;
    }
}

TEST(SelectorUI, StopsAtItsEndsUnlessItLoops) {
    Stage stage;
    stage.loadLua(R"(
        local w = require "prefabs.widgets"
        local function arrow(name, x) return w.button { name = name, at = { x, 0 }, on_press = { { call = name, on = ref "Pick" } } } end
        return { objects = { w.canvas { name = "Pick", arrow("Prev", -200), arrow("Next", 200), w.label { name = "Name" },
          components = { { "SelectorUI", items = { { name = "a" }, { name = "b" } }, prev = ref "Prev", next = ref "Next",
            nameText = ref "Name" } } } } })");
    stage.frames(1);
    // Prev on the first item and the second Next on the last must change nothing, as this selector
    // is not told to loop.
    for (const auto& [button, expected] : {std::pair{"Prev", "a"}, {"Next", "b"}, {"Next", "b"}, {"Prev", "a"}}) {
        stage.tap(button);
        stage.frames(1);
        EXPECT_EQ(reading(stage["Name"]), expected);
    }
    EXPECT_FALSE(stage.get<Button>("Prev").interactable);
}

} // namespace
} // namespace cinder::match
