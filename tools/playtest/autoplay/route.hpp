#pragma once

#include "playtest/autoplay/terrain.hpp"

#include <functional>

namespace cinder::autoplay {

/// The ways between the ledges of the terrain, and how far each ledge is from where the player would like to be.
class Route {
public:
    /// What standing at a place is worth avoiding, in units of running.
    using Dislike = std::function<float(Vec2 feet)>;

    explicit Route(const Terrain& ground) : terrain(ground) {}

    /// Works out the walks, drops and jumps. Call it, and then `seek`, whenever the terrain has changed.
    void chart();
    void seek(const Dislike& dislike);
    /// The way from here to the best place that can be reached, plus the dislike of that place.
    float costAt(Vec2 feet) const;
    /// Whether there is no better place to go to from here.
    bool endsAt(Vec2 feet) const;

private:
    struct Way {
        std::size_t from;
        float length;
    };

    std::optional<std::size_t> footholdAt(Vec2 feet, float within) const;
    bool roomOn(const Ledge& ledge) const;
    void chartFrom(std::size_t from);
    void chartFlight(std::size_t from, float way, float speed, bool jump);

    const Terrain& terrain;
    // One entry for each ledge.
    std::vector<char> roomy;
    std::vector<std::vector<Way>> waysTo;
    std::vector<float> dislikes, costs;
};

} // namespace cinder::autoplay
