#pragma once

#include "match/rules/game_manager.hpp"

namespace cinder::match {

/// Brings one bot back, as master, once its fighter has been gone for the respawn time. It watches the fighters that
/// there are, whoever made them, so a new master never makes a second.
class BotSpawner : public net::NetworkComponent {
public:
    void frame(float) override {
        GameManager& match = GameManager::of(*this);
        if (match.getPlayerControllerOfPlayer(match.getPlayerInstance(botId)))
            goneSince.reset();
        else if (!goneSince)
            goneSince = network().time();
        else if (network().isMaster() && match.playing() && network().time() - *goneSince >= match.respawnTime)
            match.spawnBot(botId);
    }

    int botId = 0;

private:
    std::optional<double> goneSince;
};

} // namespace cinder::match
