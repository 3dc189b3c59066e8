#pragma once

#include "engine/render/geometry.hpp"
#include "engine/scene/world.hpp"

namespace cinder::levels {
class RouteMark;
}

namespace cinder::autoplay {

/// A place to get to, and why, in words that follow "while".
struct Goal {
    Box place;
    std::string reason;
};

/// "120, -4"
std::string wordsFor(Vec2 place);

/// What the mission wants of the player next, read from the scene.
class Objective {
public:
    Objective(World& world, Vec2 start);

    /// The zone that shuts the player in, else the next route mark, else the far side of the finish. In an arena, the
    /// start. Call it often: it notes the marks that are reached.
    Goal next(Vec2 position);
    /// An enemy that is worth looking for when nothing happens: the key, or else the nearest.
    std::optional<Goal> straggler(Vec2 position) const;

    /// It is won by fighting, and has no finish.
    bool arena() const { return arena_; }
    bool shutIn() const { return heldView() != nullptr; }

private:
    const Component* heldView() const;
    const levels::RouteMark* nextMark(Vec2 position);
    Goal pastFinish(Vec2 position) const;

    World& world;
    Vec2 start;
    bool arena_ = false;
    std::vector<Ref<Component>> finishes, heldViews;
    std::vector<Ref<levels::RouteMark>> marks; ///< Those still to be visited.
    std::optional<double> onMarkSince;
};

} // namespace cinder::autoplay
