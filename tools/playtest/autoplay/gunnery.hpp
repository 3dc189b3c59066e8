#pragma once

#include "playtest/autoplay/sight.hpp"

namespace cinder::autoplay {

/// Where the player's shots start, and where they can go.
struct Muzzle {
    Vec2 position;
    float range;
    float lowest = -180, highest = 180; ///< Degrees.
};

/// Picks what to shoot, and aims at it with an unsteady hand.
class Gunnery {
public:
    struct Aim {
        Thing* target;
        Vec2 direction;
    };

    Gunnery(const Sight& eyes, const Terrain& ground, Random& chance) : sight(eyes), terrain(ground), random(chance) {}

    /// The most pressing thing that can be hit. A player that is `heldUp` also shoots whatever might be in its way.
    std::optional<Aim> choose(const Muzzle& muzzle, bool heldUp);
    /// A point of the target that can be hit from there, whatever the range.
    std::optional<Vec2> opening(const Muzzle& muzzle, const Box& target) const;
    /// Whether a stray shot could blow up somebody who stands here.
    bool nearExplosive(Vec2 place) const;

private:
    /// The less, the sooner. Nothing for what is not worth a shot.
    std::optional<float> rank(const Thing& thing, Vec2 from, bool heldUp) const;
    bool foeNear(const Thing& explosive) const;
    bool setsOffExplosive(Vec2 from, Vec2 to) const;

    const Sight& sight;
    const Terrain& terrain;
    Random& random;
    Ref<Collider> last;
    float wobble = 0; ///< Degrees.
};

} // namespace cinder::autoplay
