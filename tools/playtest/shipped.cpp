#include "playtest/shipped.hpp"

#include <filesystem>

namespace cinder::playtest {

std::vector<Scenes::Entry> shippedScenes(Console console) {
    Session session{{}, console};
    std::vector<Scenes::Entry> scenes;
    std::string missing;
    for (const Scenes::Entry& scene : session.world.get<Scenes>().list()) {
        if (std::filesystem::exists(session.world.contentDir() + "/" + scene.file))
            scenes.push_back(scene);
        else
            missing += " " + scene.name;
    }
    if (!missing.empty())
        console.err << "warning: these scenes have no file:" << missing << '\n';
    return scenes;
}

} // namespace cinder::playtest
