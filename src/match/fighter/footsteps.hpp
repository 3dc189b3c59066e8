#pragma once

#include "match/fighter/player_controller.hpp"
#include "match/helper.hpp"

namespace cinder::match {

/// Plays a footstep of the fighter's look when its run animation asks for one.
class FootstepsAudioManager : public Component {
public:
    static void describe(Kind<FootstepsAudioManager>& kind) {
        kind.field("player", &FootstepsAudioManager::player).handler("Step", &FootstepsAudioManager::step);
    }

private:
    void step() { playAnyOf(player->character().data->footstepSFX, *player->aus); }

    Ref<PlayerController> player;
};

} // namespace cinder::match
