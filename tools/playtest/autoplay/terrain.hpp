#pragma once

#include "engine/physics/physics.hpp"
#include "engine/render/geometry.hpp"
#include "levels/mover.hpp"

#include <span>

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
};

/// A platform that a mover carries about.
struct Lift {
    Box deck;
    Vec2 place; ///< Of the mover's object.
    levels::Mover::Course course;
    bool running, shuttles;

    bool waiting() const { return !running && course.from != course.to; }
    /// How far it will have gone in so many seconds.
    Vec2 shiftIn(float seconds) const;
};

/// The ground round the player, sounded in narrow columns so that thousands of imagined steps cost next to nothing.
class Terrain {
public:
    static constexpr float columnWidth = 0.5f;

    explicit Terrain(World& world);

    /// Looks again, and returns whether the ledges have changed.
    bool survey(Vec2 around);

    const std::vector<Ledge>& ledges() const { return ledges_; }
    /// Empty beyond the survey.
    std::span<const Ledge> column(float x) const {
        const float place = (x - left) / columnWidth;
        if (!(place >= 0 && place < columnCount))
            return {};
        const auto index = static_cast<std::size_t>(place);
        return {ledges_.data() + firstOfColumn[index], ledges_.data() + firstOfColumn[index + 1]};
    }
    const std::vector<Lift>& lifts() const { return lifts_; }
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
    static constexpr int columnCount = 280;

    struct Landmark {
        const Collider* collider;
        Vec2 position;

        bool operator==(const Landmark&) const = default;
    };

    void sound(float height);
    void addLiftPaths(float x);

    const Physics& physics;
    float left = 0, abyss_ = 0;
    Vec2 centre{Physics::unbounded};
    std::vector<Landmark> landmarks; ///< All that stands still. Valid during a survey, and only compared after it.
    std::vector<Lift> lifts_;
    std::vector<Ledge> ledges_;
    std::array<std::size_t, columnCount + 1> firstOfColumn{};
};

} // namespace cinder::autoplay
