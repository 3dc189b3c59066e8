#pragma once

#include "engine/render/geometry.hpp"
#include "engine/scene/world.hpp"

namespace cinder::autoplay {

struct Sighting;

/// A place to get to, and why, in words that follow "while".
struct Goal {
    Box place;
    std::string reason;
};

/// "120, -4"
std::string wordsFor(Vec2 place);

/// What the mission wants of the player next, read from the scene as it shows.
class Objective {
public:
    Objective(World& world, Vec2 start);

    /// The zone that shuts the player in, else a plate or a switch that it has seen, else the far side of the finish.
    /// In an arena, the start. Call it often: it notes the plates and switches that are seen and reached.
    /// `groundMovedAt` is when something that stood still last moved.
    Goal next(Vec2 position, double groundMovedAt);
    /// An enemy that is worth looking for when nothing happens: the key, or else the nearest, where it was last seen.
    std::optional<Goal> straggler(Vec2 position, const std::vector<Sighting>& sightings) const;

    /// It is won by fighting, and has no finish.
    bool arena() const { return arena_; }
    bool shutIn() const { return heldView() != nullptr; }

private:
    /// A plate to stand on or a switch to touch, known by its picture.
    struct Fitting {
        Ref<Object> object;
        bool plate;
        bool seen = false;
        std::optional<double> soughtSince, reachedAt;
    };

    const Component* heldView() const;
    Fitting* nextFitting(Vec2 position, double groundMovedAt);
    Goal pastFinish(Vec2 position) const;

    World& world;
    Vec2 start;
    bool arena_ = false;
    std::vector<Ref<Component>> finishes, heldViews;
    std::vector<Fitting> fittings; ///< Those still to be dealt with.
};

} // namespace cinder::autoplay
