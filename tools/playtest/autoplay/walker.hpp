#pragma once

#include "playtest/autoplay/footwork.hpp"
#include "playtest/autoplay/player.hpp"
#include "playtest/autoplay/pockets.hpp"

namespace cinder::autoplay {

/// The stand-in on foot. It deals with each enemy from a fair distance before it goes on.
class Walker : public Player {
public:
    using Player::Player;

private:
    void think() override;
    void steer() override;
    void terrainChanged() override;

    bool desperate() const { return pockets.roundsLeft() < 40; }
    Stride stride() const;
    bool tiredOf(const Lift& lift);
    Muzzle muzzleAt(Vec2 feet) const;
    Thing* wantedPickup();
    void chooseGround(Thing* foe, Thing* pickup);
    void seek(const Goal& place);
    void seekFiringPosition(const Thing& foe);
    /// How much it dislikes standing there in a fight, whomever it is shooting at.
    float unease(Vec2 feet) const;
    void throwGrenade(const Thing& target);

    Pockets pockets{world, thumbs};
    Route route{terrain};
    Footwork footwork{route, random};
    int looksSinceChoice = 0;
    double airborneAt = 0, nextGrenadeAt = 0;
    std::optional<double> liftTriedSince;
};

} // namespace cinder::autoplay
