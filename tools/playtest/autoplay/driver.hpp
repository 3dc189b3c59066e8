#pragma once

#include "playtest/autoplay/player.hpp"

namespace cinder::autoplay {

/// The stand-in at the wheel. The car's gun only points ahead, so it keeps what it fights in front of it.
class Driver : public Player {
public:
    using Player::Player;

private:
    void think() override;
    void steer() override;

    /// How fast to go to get behind this foe, or nothing if it is better left behind.
    std::optional<float> speedToFight(const Thing& foe) const;
    void backOffIfBlocked();

    float wantedSpeed = 0;
    double blockedSince = 0, backingUntil = 0;
};

} // namespace cinder::autoplay
