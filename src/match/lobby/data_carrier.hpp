#pragma once

#include "engine/scene/scenes.hpp"
#include "match/fighter/character_data.hpp"

namespace cinder::match {

/// What the menu and the match hand each other across scene loads: `world().get<DataCarrier>()`.
class DataCarrier {
public:
    explicit DataCarrier(World& owner) : world(owner) {}

    /// Goes there by way of the loading screen.
    void loadScene(std::string sceneName) {
        sceneToLoad = std::move(sceneName);
        world.get<Scenes>().load("LoadingScreen");
    }

    std::string message; ///< For the menu's pop-up, which clears it.
    std::string sceneToLoad;
    int chosenCharacter = 0;
    /// The fighters to choose from, published by the picker. Their order is the fighter's number on the wire.
    std::vector<std::shared_ptr<const CharacterData>> characters;

private:
    World& world;
};

} // namespace cinder::match
