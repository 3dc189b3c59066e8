#pragma once

#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/scene/scenes.hpp"
#include "support/stage.hpp"

#include <gmock/gmock.h>

namespace cinder::frontend {

/// The shipped menu, worked by real taps and keys.
class MenuStage : public Stage {
public:
    using Stage::Stage;

    static constexpr double popUp = 0.8, transition = 2.8;

    Prefs& prefs() { return world.get<Prefs>(); }
    const std::string& scene() { return world.get<Scenes>().currentName(); }

    void openMenu() {
        open("MainMenu");
        awaitMenu();
    }
    void awaitMenu() {
        ASSERT_TRUE(runUntil([&] { return scene() == "MainMenu" && !(*this)["Start screen"].active(); }, 20));
        run(0.5);
    }

    /// Taps, and waits for what that starts.
    void go(std::string_view widget, double wait = popUp) {
        tap(widget);
        run(wait);
    }
    void back() {
        press(Key::escape);
        run(popUp);
    }

    bool shows(std::string_view path) { return (*this)[path].shown(); }
    bool canTap(std::string_view path) {
        Object* widget = hands.findShown(path);
        return widget && hands.canReach(*widget);
    }
};

} // namespace cinder::frontend
