#pragma once

#include "playtest/autoplay/terrain.hpp"

namespace cinder::autoplay {

/// The hero as a player who has got the feel of it imagines it: where running and jumping will take it. The numbers
/// follow from `content/prefabs/heroes/hero.lua`.
class Stride {
public:
    static constexpr float stepTime = 0.02f, topSpeed = 11;
    static constexpr float halfWidth = 0.78f, height = 4.8f;

    /// Whether it rides the lifts where they will be, or supposes one to be waiting anywhere along their paths.
    enum class Lifts { real, supposed };

    Stride(const Terrain& terrain, Lifts lifts, Vec2 feet, Vec2 velocity);

    /// One physics step. `way` is -1, 0 or 1.
    void step(float way, bool jump = false);

    Vec2 feet() const { return feet_; }
    Box body() const { return {feet_ - Vec2{halfWidth, 0}, feet_ + Vec2{halfWidth, height}}; }
    bool goesAgainst(float way) const { return way * velocity.x < -1; }
    float time() const { return time_; }
    bool standing() const { return standing_; }
    const Lift* lift() const { return riding; }
    bool fallen() const { return feet_.y < terrain->abyss(); }
    bool onBrink() const;

    /// From -1 to 1: whether everything turns out a little shorter or longer than expected.
    int vigour = 0;

private:
    Vec2 liftStep() const;
    bool groundInReach(float way) const;
    void moveAcross();
    void moveUpOrDown();
    /// Stands on the highest floor that is no lower than `low`, if there is one below the feet.
    bool settle(float low);

    const Terrain* terrain;
    Lifts lifts;
    Vec2 feet_, velocity;
    float time_ = 0;
    bool standing_ = false;
    int steeringLeft = 0; ///< Steps for which the ground probe still reaches the ground after a take-off.
    const Lift* riding = nullptr;
};

} // namespace cinder::autoplay
