#pragma once

#include "engine/ui/bar.hpp"
#include "support/stage.hpp"
#include "support/times.hpp"

namespace cinder {

/// A level with a camera, two bars, and a hero that the test puts where it wants it.
struct LevelTest : testing::Test {
    /// `objects` may use `script(kind, "hidden fields", "shown fields", other fields)`, which makes an area around
    /// x = 10 with that kind on it, and an object of the same name for each field.
    void load(std::string_view objects) {
        stage.loadLua(fmt::format(R"(
            local idle = {{ parameters = {{ Dooron = "bool", furg2stop = "bool" }},
                            layers = {{ {{ start = "idle", states = {{ idle = {{}} }} }} }} }}
            local function script(kind, hidden, shown, fields)
              local component, objects = fields or {{}}, {{}}
              component[1] = kind
              for active, names in pairs {{ no = hidden, yes = shown }} do
                for name in names:gmatch "%S+" do
                  component[name] = ref(name)
                  objects[#objects + 1] = {{ name = name, active = active == "yes",
                                             components = {{ {{ "Animator", controller = idle }} }} }}
                end
              end
              return {{ objects, {{ name = "Script", position = {{ 10, 0 }},
                components = {{ component, {{ "BoxCollider", trigger = true, size = {{ 4, 4 }} }} }} }} }}
            end
            local function bar(name) return {{ name = name, components = {{ {{ "Bar", value = 5, max = 5000 }} }} }} end
            local function actor(name, tag, x) return {{ name = name, tag = tag, position = {{ x, 0 }},
              components = {{ {{ "Body", type = "kinematic" }}, {{ "BoxCollider", size = {{ 1, 1 }} }} }} }} end
            return {{ objects = {{
              {{ name = "Camera", tag = "MainCamera", components = {{ {{ "Camera1" }}, {{ "SoundSource" }} }} }},
              {{ tag = "Position" }}, actor("Hero", "Player", 0), actor("Car", "Player2", -10), bar "Foe", bar "Life",
              {} }} }})",
                                  objects));
    }

    void put(const char* who, float x) {
        stage[who].setPosition(Vec2{x, 0});
        stage.frames(2);
    }
    void empty(const char* bar) { stage.get<Bar>(bar).setValue(0); }
    bool following() { return stage["Camera"].get("Camera1").enabled(); }
    std::vector<double> shownAt(const char* name) const { return stage.timesOf("shown", name); }

    Stage stage;
};

} // namespace cinder
