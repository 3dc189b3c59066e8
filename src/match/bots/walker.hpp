#pragma once

#include "engine/physics/physics.hpp"

namespace cinder::match {

class PlayerController;

/// How far a bot feels about itself, and what it believes it can jump.
struct Feelers {
    float maxJumpHeight = 0, maxJumpDistance = 0;
    float sideGroundCheckerOffset = 0;
    float wallCheckerDistance = 0;
    float maxFloorAngle = 40;
    std::string worldTag = "Untagged"; ///< Of the ground that it trusts to stand on. Anything solid is a wall.
};

/// Walks and jumps a fighter towards a point by feel alone, with rays for the ground, gaps, walls and landings. It
/// knows no way round anything, but needs no plan: a bot falls back on it wherever its navigator is lost or stuck.
class Walker {
public:
    Walker(const Feelers& feelers, PlayerController& fighter);

    /// Sets `side`, and jumps when that helps. Returns false if the destination is straight above or below.
    bool walk(Vec2 destination);

    float side = 0; ///< The way to walk: -1, 0 or 1.

private:
    bool walkOnGround(Vec2 destination);
    void steerInAir(Vec2 destination);
    float towards(float x) const;

    std::optional<Hit> feel(Vec2 offset, Vec2 direction, float length) const;
    std::vector<Hit> cast(Vec2 offset, Vec2 direction, float length) const;
    bool isFloor(const std::optional<Hit>& hit) const;
    bool groundAt(float reach) const;
    bool canJumpGap() const;
    bool wallAhead() const;
    bool canJumpUp();

    const Feelers& feelers;
    PlayerController& fighter;
    float height;

    // What it remembers during one jump.
    bool leftPlatform = false, readyToLand = false;
    std::optional<float> platformHeight;
    std::optional<Vec2> landing;
};

} // namespace cinder::match
