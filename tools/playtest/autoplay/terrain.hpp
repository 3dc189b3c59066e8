#pragma once

#include "engine/physics/physics.hpp"
#include "engine/render/geometry.hpp"
#include "levels/mover.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <unordered_set>

namespace cinder::autoplay {

inline Box boxOf(const Collider& collider) {
    const Bounds bounds = collider.bounds();
    return {bounds.min, bounds.max};
}

/// What one collider fills of one column of the terrain.
struct Ledge {
    enum class Sort {
        solid,
        fence,    ///< Shots pass through it.
        deck,     ///< Solid from above only.
        liftPath, ///< Thin air, through which a lift passes.
    };

    float x, bottom, top;
    Sort sort;
    float slope = 0;

    bool operator==(const Ledge&) const = default;
};

/// A platform that a mover carries about, as far as it has been seen to go: a lift looks like one, but shows where it
/// goes only by going there.
struct Lift {
    Box deck;
    Vec2 place; ///< Of the mover's object.
    levels::Mover::Course course;
    bool running, shuttles;
    bool waiting; ///< It stands still, and has not been seen to get to the end of its way: a rider may start it.

    /// How far it will have gone in so many seconds.
    Vec2 shiftIn(float seconds) const;
};

/// The ground round the player, sounded in narrow columns so that thousands of imagined steps cost next to nothing. It
/// holds only what has been on the screen.
class Terrain {
public:
    static constexpr float columnWidth = 0.5f;
    static constexpr int columnCount = 280;

    /// The span of x at which columns have been read while it was being kept.
    struct Reach {
        float low = std::numeric_limits<float>::infinity(), high = -low;
    };

    explicit Terrain(World& world);

    /// Looks again, and returns whether the ledges have changed.
    bool survey(Vec2 around);

    const std::vector<Ledge>& ledges() const { return ledges_; }
    /// Empty beyond the survey.
    std::span<const Ledge> column(float x) const {
        const auto index = indexOf(x);
        return index ? std::span{ledges_.data() + firstOfColumn[*index], ledges_.data() + firstOfColumn[*index + 1]}
                     : std::span<const Ledge>{};
    }
    /// The column without the paths of lifts, which come last in it.
    std::span<const Ledge> firm(float x) const {
        const auto index = indexOf(x);
        return index ? std::span{ledges_.data() + firstOfColumn[*index], ledges_.data() + firstLiftPath[*index]}
                     : std::span<const Ledge>{};
    }
    /// Columns are numbered from x = 0, so that a number names the same column wherever the survey is centred.
    int firstColumn() const { return static_cast<int>(std::lround(left / columnWidth)); }
    /// Where each column begins in `ledges`, and where the last ends.
    const std::array<std::size_t, columnCount + 1>& columnStarts() const { return firstOfColumn; }
    /// The numbers of the columns that may have been read, with one more on either side: a survey centred elsewhere may
    /// round an x on the edge of a column into the next.
    std::pair<int, int> columnsOf(const Reach& reach) const {
        const auto number = [&](float x) {
            const float place = std::clamp((x - left) / columnWidth, -1e6f, 1e6f);
            return static_cast<int>(std::floor(place)) + firstColumn();
        };
        return {number(reach.low) - 1, number(reach.high) + 1};
    }
    /// Keeps the reach of what is read from now on, or stops with nullptr.
    void keep(Reach* reach) const { reading = reach; }
    const std::vector<Lift>& lifts() const { return lifts_; }
    /// When something that stood still was last seen to move.
    double movedAt() const { return movedAt_; }
    /// Takes the ground under a body that stands there as seen, even if the screen cuts it off.
    void standsThere(const Box& body);
    /// Takes a lift that has been stood on to no effect for one that goes nowhere.
    void giveUp(const Lift& lift);
    /// Whatever gets below this has fallen out of the level.
    float abyss() const { return abyss_; }

    /// Whether something solid is between these heights.
    bool blocked(float x, float low, float high) const;
    /// Whether a shot that flies this short way, and is this thick, hits the ground.
    bool stopsShot(Vec2 from, Vec2 to, float radius) const;
    /// The highest top between these heights.
    std::optional<float> floor(float x, float low, float high) const;
    /// Whether a step to either side would be a step into the air.
    bool onBrink(Vec2 feet) const;
    /// Whether a shot could fly straight from here to there.
    bool clear(Vec2 from, Vec2 to) const;

private:
    std::optional<std::size_t> indexOf(float x) const {
        const float place = (x - left) / columnWidth;
        if (reading) {
            reading->low = std::min(reading->low, x);
            reading->high = std::max(reading->high, x);
        }
        if (!(place >= 0 && place < columnCount))
            return std::nullopt;
        return static_cast<std::size_t>(place);
    }

    struct Landmark {
        const Collider* collider;
        Vec2 position;

        bool operator==(const Landmark&) const = default;
    };

    /// What has been seen of a lift.
    struct Watched {
        Ref<levels::Mover> mover;
        Vec2 first, furthest, last, velocity{0};
        double lastAt = 0;
        bool moved = false, turned = false;
    };

    /// Notes what is on the screen, and returns how many cells it adds to what has been seen.
    int markSeen();
    bool seen(float x, float y) const;
    const Watched* watch(const levels::Mover& mover, bool inView);
    Lift liftOf(const Collider& deck, const Watched& watched) const;
    void sound(float height);
    void addLiftPaths(float x);

    World& world;
    const Physics& physics;
    float left = 0, abyss_ = 0;
    Vec2 centre{Physics::unbounded};
    std::vector<Landmark> landmarks; ///< All that stands still. Valid during a survey, and only compared after it.
    std::vector<Lift> lifts_;
    std::vector<Watched> watched;
    std::unordered_set<std::int64_t> seenCells;
    std::unordered_set<int> seenColumns; ///< Of cells: a fence is seen whole.
    Box lastView{};
    int unsounded = 0; ///< Cells seen since the ground was last sounded.
    float liftReachSounded = 0;
    double movedAt_ = 0;
    std::vector<Ledge> ledges_;
    std::array<std::size_t, columnCount + 1> firstOfColumn{};
    std::array<std::size_t, columnCount> firstLiftPath{};
    mutable Reach* reading = nullptr;
};

} // namespace cinder::autoplay
