#pragma once

#include "playtest/autoplay/route.hpp"
#include "playtest/autoplay/sight.hpp"
#include "playtest/autoplay/stride.hpp"

namespace cinder::autoplay {

/// The next second or so of running: go `first` for `lead` seconds, perhaps jump, go `then` for `hold` seconds, stop.
struct Move {
    float first = 0, lead = 0;
    bool jump = false;
    float then = 0, hold = 0;

    float way() const { return lead > 0 ? first : hold > 0 ? then : 0; }
    /// Lets time pass, and returns whether to jump now.
    bool advance(float seconds);
};

/// Where something will hurt at each of the coming steps; an empty box where it will not.
struct Danger {
    std::vector<Box> areas;
    float harm;
};

/// What the player expects of the things that it sees. `caution` scales the harm of hazards, which may have to be
/// braved in the end.
std::vector<Danger> foresee(const Sight& sight, const Terrain& terrain, double now, float caution);

/// Imagines a few dozen moves, and picks the one that gets furthest along the route for the least harm. Jumping a pit,
/// dodging a bullet and waiting for a lift all come of this.
class Footwork {
public:
    Footwork(const Route& ways, Random& chance) : route(ways), random(chance) {}

    /// `caution` scales its fear of a jump that only just works.
    void choose(const Stride& from, const std::vector<Danger>& dangers, double now, float caution);

    Move move; ///< The one under way.

private:
    float costOf(Move tried, Stride stride, const std::vector<Danger>& dangers, float best) const;

    const Route& route;
    Random& random;
    // The route is only a rough guide, and may end in a spot from which no move seems to help. The longer the player
    // stands there, the more it would rather try from another.
    Vec2 spot{0};
    double onSpotSince = 0;
    float itch = 0;
};

} // namespace cinder::autoplay
