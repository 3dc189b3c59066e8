#pragma once

#include "engine/prefs/save_file.hpp"
#include "engine/ui/text.hpp"
#include "frontend/menu_stage.hpp"

#include <unistd.h>

namespace cinder::economy {

/// A save file that lasts as long as a test.
struct ScratchSave {
    std::filesystem::path folder = testing::TempDir() + "cinderfront-economy-" + std::to_string(getpid());
    std::string file = folder / "save.sqlite";

    ~ScratchSave() { std::filesystem::remove_all(folder); }
};

/// The shipped menu, with a way into its shop past the buttons.
class ShopStage : public frontend::MenuStage {
public:
    int coins() { return prefs().get(saved::coins); }
    int rubies() { return prefs().get(saved::rubies); }
    void give(int coins, int rubies) {
        prefs().set(saved::coins, coins);
        prefs().set(saved::rubies, rubies);
    }

    /// Everything has started, and the start screen still covers it.
    void loadMenu() {
        open("MainMenu");
        frames(3);
    }

    /// Calls a handler whatever the state of its button.
    void call(std::string_view object, std::string_view kind, const std::string& handler) {
        Component& component = (*this)[object].get(kind);
        component.kind().handlers.at(handler)(Source{Value{}, world})(component);
    }
    void buy(std::string_view handler) { call("Till", "Musor", std::string{handler}); }

    const std::string& text(std::string_view label) { return get<Text>(label).text(); }
    bool active(std::string_view object) { return (*this)[object].active(); }

    /// True if the action writes something, and the file holds either none of it or all of it at every moment.
    bool savesAtOnce(const std::string& file, const std::function<void()>& action) {
        prefs().save();
        const SavedValues before = readSave(file);
        bool untouched = true;
        const auto recording = std::exchange(world.tracer, [&](std::string_view event, auto...) {
            untouched &= event != "saved" || readSave(file) == before;
        });
        action();
        world.tracer = recording;
        return untouched && !prefs().hasUnsavedChanges() && readSave(file) != before;
    }
};

} // namespace cinder::economy
