#pragma once

#include "engine/render/screen.hpp"
#include "engine/ui/widgets.hpp"
#include "support/stage.hpp"

namespace cinder {

/// A stage with one canvas. In its Lua, `widget(name, x, y, w, h, components...)` is a rectangle and
/// `marker(name)` a hidden object for calls to show.
struct ScreenTest : testing::Test {
    Stage stage;
    Input& input = stage.world.get<Input>();

    void show(std::string_view widgets, std::string_view others = "") {
        stage.loadLua(fmt::format(R"(
            local function widget(name, x, y, w, h, ...)
              return {{ name = name, components = {{ {{ "Rect", offset = {{ x, y }}, size = {{ w, h }} }}, ... }} }}
            end
            local function holding(object, ...) object.children = {{ ... }} return object end
            local function marker(name) return {{ name = name, active = false }} end
            return {{ objects = {{ {{ components = {{ {{ "Canvas" }} }}, children = {{ {} }} }}, {} }} }})",
                                  widgets, others));
        stage.frames(1);
    }

    /// Whether a marker has been shown since this was last asked.
    bool marked(std::string_view name) {
        const bool shown = stage[name].active();
        stage[name].hide();
        return shown;
    }

    Vec2 at(std::string_view name) { return centreOnScreen(stage[name]); }
};

} // namespace cinder
