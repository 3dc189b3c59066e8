#pragma once

#include "match/bots/airspace.hpp"

namespace cinder::match {

class GameManager;

/// What a fighter's body can do.
struct Agility {
    float speed = 0, jump = 0;
    Vec2 size{0};

    bool operator==(const Agility&) const = default;
};

/// One move from a place of the plan to another.
struct Link {
    enum class Type {
        walk,  ///< To the next place along the floor.
        enter, ///< Along the floor into a pad or a portal.
        jump,
        glide, ///< Off an edge, or up from a pad.
        warp,  ///< Out of a portal.
    };

    /// The horizontal input for a body at `x`, so many seconds into the move.
    float steer(float x, float elapsed, float speed) const;

    Type type = Type::walk;
    int to = 0;
    float seconds = 0;
    float aimX = 0;
    float holdX = 0, holdFor = 0; ///< It first rises straight up from here, to get past an overhang.
};

/// An arena as a fighter of some agility can travel it: places to stand a unit apart, its pads and portals, and the
/// moves between them. It is surveyed from the colliders, and each leap is tried out in thought with the steering that
/// a bot will use, so an arena needs no waypoints.
class FloorPlan {
public:
    enum class Sort { floor, pad, portal };
    struct Place {
        Sort sort = Sort::floor;
        Vec2 position{0};
        int stretch = -1; ///< The same for places that walking alone joins.
        int gate = -1;    ///< The pad or portal that a place on the floor is in, or right beside.
        std::vector<Link> links;
    };

    /// Of the match's arena. It is made on first use, and lasts as long as the scene.
    static const FloorPlan& of(const GameManager& match, const Agility& agility);

    FloorPlan(const GameManager& match, const Agility& agility);

    const Place& operator[](int place) const { return places[static_cast<std::size_t>(place)]; }
    int size() const { return static_cast<int>(places.size()); }
    /// The nearest place of that sort within reach of a point.
    std::optional<int> nearest(Sort sort, Vec2 point, Vec2 reach) const;

    const Agility agility;

private:
    /// A pad or a portal that leads somewhere. Its number is also that of its place.
    struct Gate {
        Box zone; ///< Where a fighter's feet are while it touches the trigger.
        float force = 0;
        std::vector<Vec2> exits;
    };
    struct TakeOff {
        Vec2 feet;
        float rise; ///< The upward speed; 0 to walk off an edge.
        bool late;  ///< It stays on that edge for as long as a body could.
    };
    struct Landing {
        int place;
        float seconds;
    };

    Place& place(int number) { return places[static_cast<std::size_t>(number)]; }
    void findGates(Object& arena);
    void findFloors(float lowest);
    void linkWalks();
    std::optional<int> floorAt(float x, float low, float high) const;
    std::optional<int> beside(const Place& place, float side) const;

    // In floor_plan_leaps.cpp.
    void linkLeaps(int from);
    void linkPad(int pad);
    void linkPortal(int portal);
    void tryOut(int from, Link link, float rise, float play);
    std::optional<Landing> fly(int from, const TakeOff& takeOff, const Link& link) const;
    std::optional<int> gateAt(Vec2 feet) const;

    const Physics& physics;
    Box area;
    Airspace airspace;
    std::vector<Gate> gates;
    std::vector<Place> places;
    std::vector<std::vector<int>> columns; ///< The places on floors, for each unit across.
};

} // namespace cinder::match
