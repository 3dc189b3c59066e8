#pragma once

#include "engine/scene/kind.hpp"
#include "engine/ui/bar.hpp"
#include "match/lobby/data_carrier.hpp"

namespace cinder::match {

/// Loads the scene that the `DataCarrier` names, behind a bar. Opened by itself, it leads to the main menu.
class LoadingScreenManager : public Component {
public:
    static void describe(Kind<LoadingScreenManager>& kind) {
        kind.field("loadingBar", &LoadingScreenManager::loadingBar);
    }

    void start() override {
        const std::string& scene = world().get<DataCarrier>().sceneToLoad;
        loading = world().get<Scenes>().loadInBackground(scene.empty() ? "MainMenu" : scene);
    }
    void frame(float) override { loadingBar->setValue(loading->progress); }

private:
    BarRef loadingBar;
    std::shared_ptr<Scenes::Loading> loading;
};

} // namespace cinder::match
