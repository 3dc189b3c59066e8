#pragma once

#include "engine/input/virtual_inputs.hpp"
#include "engine/physics/body.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/bar.hpp"
#include "engine/ui/text.hpp"
#include "support/stage.hpp"

namespace cinder::hero {

/// A stage with flat ground, a camera and a display, for the bare hero and car of `range.cpp`.
class Range : public Stage {
public:
    /// A copy as it was in the frame that made it.
    struct Copy {
        double time;
        Vec2 position, velocity, scale;
    };

    /// Lua for the rest of the objects, which may use `hero(rig)`, `car()`, `zone(tag, x, y)` and `block(tag, x, y)`.
    /// Rig 1 is made of components, and rig 2 is the single script.
    void set(std::string_view objects);

    /// Down for one frame.
    void press(std::initializer_list<std::string_view> buttons);
    void hold(std::string_view button, bool down = true) { inputs().setButton(button, down); }
    void push(std::string_view axis, float value) { inputs().setAxis(axis, value); }
    /// Shows an object for one physics step, and lets the next frame show the outcome.
    void flash(std::string_view object);
    /// Runs for a while, and returns the copies of that name that appear, timed from now.
    std::vector<Copy> watch(std::string_view name, double seconds);

    Prefs& prefs() { return world.get<Prefs>(); }
    float health() { return get<Bar>("Bar").value(); }
    std::string text(std::string_view label) { return get<Text>(label).text(); }
    bool shown(std::string_view object) { return (*this)[object].shown(); }
    bool on(std::string_view object, std::string_view kind) { return (*this)[object].get(kind).enabled(); }
    std::size_t copies(std::string_view name) const { return timesOf("spawned", name).size(); }

private:
    VirtualInputs& inputs() { return world.get<VirtualInputs>(); }
};

} // namespace cinder::hero
