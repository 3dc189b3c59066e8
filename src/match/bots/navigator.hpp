#pragma once

#include "match/bots/floor_plan.hpp"

#include <map>

namespace cinder::match {

class PlayerController;

/// Takes one fighter about its arena by the quickest way on the floor plan, with the same inputs that a player has.
class Navigator {
public:
    enum class Progress {
        underWay,
        arrived, ///< As near to the destination as the plan leads.
        lost,    ///< Not at any place of the plan.
    };

    explicit Navigator(PlayerController& fighter);

    /// Works out this frame's `input`, and jumps when the way calls for it.
    Progress go(Vec2 destination, float dt);
    /// In the middle of a leap or on a pad, when to stop steering might mean a fall.
    bool committed() const;

    float input = 0;

private:
    struct Leg {
        int from;
        const Link* link;
        float elapsed = 0;
        bool leftTheGround = false;
    };

    void watchLeg(float dt);
    std::optional<int> placeUnderfoot() const;
    const Link* firstLink(int from, Vec2 destination);
    const Link* search(int from, Vec2 destination) const;

    const FloorPlan& plan;
    PlayerController& fighter;
    std::optional<Leg> leg;
    Vec2 lastPosition{0};
    std::map<const Link*, float> distrust; ///< Seconds added to the moves that have gone wrong.

    struct {
        int from = -1;
        Vec2 destination{0};
        const Link* link = nullptr;
    } lastSearch;
};

} // namespace cinder::match
