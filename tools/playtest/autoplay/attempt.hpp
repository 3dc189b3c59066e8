#pragma once

#include "playtest/autoplay/player.hpp"

namespace cinder::autoplay {

/// One go at the mission that a world has open: finds the hero or the car, lets a player loose on it, and judges.
class Attempt {
public:
    enum class Outcome { won, lost, stuck };

    Attempt(World& played, Style how, std::uint64_t playerSeed) : world(played), style(how), seed(playerSeed) {}

    /// Call before every frame, until it gives the outcome.
    std::optional<Outcome> play();

    float healthLeft() const { return health ? health->value() : 0; }
    /// Where it ended, what the player was doing, and what hurt it.
    std::string story() const;

private:
    void findPlayer();
    void noteHarm();

    World& world;
    Style style;
    std::uint64_t seed;
    double began = world.clock.realTime;
    std::unique_ptr<Player> player;
    BarRef health;
    Ref<Object> winPanel, losePanel;

    float lastHealth = 0;
    std::map<std::string, float> harmBy;
    std::string doing = "waiting for the hero to be shown";
    Vec2 place{0};
};

} // namespace cinder::autoplay
