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

    /// Works out the walks, drops and jumps. Call it, and then `seek`, whenever the terrain has changed. Only the
    /// ledges whose ways cross ground that has changed are charted again.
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

    /// A ledge by the number of its column and its place in the column, which outlast a survey that leaves the
    /// column as it was.
    struct Mark {
        int column;
        std::uint32_t rank;
    };
    /// A way to add to the list of `to`.
    struct Link {
        Mark to, from;
        float length;
    };
    /// The ways charted from one ledge, and what of the terrain they depend on: the columns read, and the lowest that
    /// its flights got before they landed or fell out of the level.
    struct Charted {
        int firstColumn, lastColumn;
        float lowest;
        std::vector<Link> links;
    };

    std::optional<std::size_t> footholdAt(Vec2 feet, float within) const;
    bool roomOn(const Ledge& ledge) const;
    Mark markOf(std::size_t ledge) const;
    std::size_t indexOf(Mark mark) const;
    Charted chartFrom(std::size_t from);
    void chartFlight(std::size_t from, float way, float speed, bool jump, Charted& charted);

    const Terrain& terrain;
    // One entry for each ledge.
    std::vector<char> roomy;
    std::vector<std::vector<Way>> waysTo;
    std::vector<float> dislikes, costs;
    std::vector<Charted> charted;

    /// The terrain as it was charted.
    struct Charting {
        std::vector<Ledge> ledges;
        std::array<std::size_t, Terrain::columnCount + 1> firstOfColumn{};
        int firstColumn = 0;
        float abyss = 0;
        bool lifts = false;

        std::span<const Ledge> numbered(int column) const;
    };
    Charting last, now;
};

} // namespace cinder::autoplay
