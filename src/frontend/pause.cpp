#include "engine/input/input.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/scenes.hpp"
#include "frontend/frontend_kinds.hpp"
#include "frontend/music.hpp"

namespace cinder::frontend {
namespace {

bool escapePressed(World& world) {
    return world.get<Input>().pressed(Key::escape);
}

/// Pauses and resumes a level.
class PauseSettings : public Component {
public:
    static void describe(Kind<PauseSettings>& kind) {
        kind.field("Panel", &PauseSettings::panel)
            .field("joistick", &PauseSettings::joistick)
            .handler("pauseOn", [](PauseSettings& self) { self.setPaused(true); })
            .handler("_continue", [](PauseSettings& self) { self.setPaused(false); });
    }

    void start() override { setPaused(false); }
    void frame(float) override {
        if (escapePressed(world()))
            setPaused(!isPaused);
    }
    /// Coming back finds the level paused too.
    void appPaused(bool) override { setPaused(true); }

private:
    void setPaused(bool paused) {
        isPaused = paused;
        world().clock.scale = paused ? 0 : 1;
        joistick->setActive(!paused);
        panel->setActive(paused);
        // A saved hero that does not exist leaves a level without its camera.
        if (world().findTagged(tags::mainCamera))
            music(world()).mute = paused;
    }

    Ref<Object> panel;
    Ref<Object> joistick; ///< Holds the on-screen controls.
    bool isPaused = false;
};

/// Leaves for another scene, or for the same one afresh, and ends the pause. Switched off, it ignores Escape.
class Exitrestart : public Component {
public:
    static void describe(Kind<Exitrestart>& kind) {
        kind.field("sceneID", &Exitrestart::sceneID)
            .field("isPaused", &Exitrestart::isPaused)
            .handler("_continue", &Exitrestart::leave)
            .handler("_continue2", &Exitrestart::unpause);
    }

    void frame(float) override {
        if (!isPaused && escapePressed(world()))
            leave();
    }

private:
    void leave() {
        Scenes& scenes = world().get<Scenes>();
        sceneID ? scenes.load(*sceneID) : scenes.reload();
        unpause();
    }
    void unpause() {
        world().clock.scale = 1;
        isPaused = false;
    }

    std::optional<int> sceneID; ///< The current scene if left out.
    bool isPaused = false;
};

} // namespace

void addPause(Kinds& kinds) {
    kinds.add<PauseSettings>("PauseSettings");
    kinds.add<Exitrestart>("Exitrestart");
}

} // namespace cinder::frontend
