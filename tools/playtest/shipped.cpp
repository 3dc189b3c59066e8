/*
 * Lists the scenes of the installed data through a short-lived world without any kinds, and picks
 * the missions out of them by the start of their names, "Level" or "Survival", with case counting.
 */
#include "playtest/shipped.hpp"

#include "app/settings.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/scenes.hpp"

namespace cinder::playtest {

std::vector<std::string> shippedScenes() {
    const Kinds none;
    World world{none, installedDataDir()};
    std::vector<std::string> names;
    for (const Scenes::Entry& scene : world.get<Scenes>().list())
        names.push_back(scene.name);
    return names;
}

std::vector<std::string> shippedMissions() {
    std::vector<std::string> names = shippedScenes();
    std::erase_if(names,
                  [](const std::string& name) { return !name.starts_with("Level") && !name.starts_with("Survival"); });
    return names;
}

} // namespace cinder::playtest
