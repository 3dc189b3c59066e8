#pragma once

#include "playtest/autoplay/gunnery.hpp"
#include "playtest/autoplay/objective.hpp"
#include "playtest/autoplay/style.hpp"
#include "playtest/autoplay/thumbs.hpp"

#include <set>

namespace cinder::autoplay {

/// What the stand-in does on foot and at the wheel alike. It only reads the scene, and acts through its thumbs.
class Player {
public:
    /// `body` is the hero or the car. The seed is the player's own: it draws none of the world's random numbers.
    Player(Object& body, const Gauge& health, Style style, std::uint64_t seed);
    virtual ~Player() = default;

    /// Call before every frame.
    void play();

    bool gone() const { return !body || !body->shown(); }
    Vec2 position() const { return position_; }
    /// In words that follow "while".
    const std::string& doing() const { return doing_; }
    /// Seconds since it last got somewhere new, or hit something.
    double stalledFor() const { return world.clock.time - std::max(lastDiscovery, sight.lastHit()); }
    std::string whatHurt() const;
    /// Round all of its colliders.
    Box bodyBox() const;

protected:
    /// Seconds between looks, whatever the display's rate: three frames at 60 a second.
    static constexpr float lookTime = 0.05f;
    /// Seconds of stalling after which it looks for what holds it up.
    static constexpr double restless = 4;

    /// After every look.
    virtual void think() = 0;
    /// Every frame.
    virtual void steer() = 0;
    virtual void terrainChanged() {}

    static std::string fighting(const Thing& foe) {
        return "fighting " + foe.name + " at " + wordsFor(foe.box.at({0.5f, 0}));
    }

    bool fights() const { return style == Style::careful; }
    Vec2 velocity() const { return body->get<Body>().velocity(); }
    /// Aims at whatever is most pressing, and returns that.
    Thing* shoot(const Muzzle& muzzle);
    /// The foe to deal with before going on: the one being shot at, or the nearest that has not been given up on.
    Thing* opponent(Thing* target) const;
    /// Where to go when there is nobody to fight.
    Goal goal();
    void useItem(const Thing* target);

    World& world;
    Ref<Object> body;
    const Gauge& health;
    Style style;
    Random random;
    Thumbs thumbs{world};
    Sight sight{world, random};
    Terrain terrain{world};
    Gunnery gunnery{sight, terrain, random};
    Objective objective;
    std::string doing_ = "waiting for the controls";
    float lookSpan = lookTime; ///< Seconds from the look before to the last.

private:
    Vec2 position_;
    std::optional<double> lastLook; ///< On the clock that runs through pauses.
    std::set<std::pair<int, int>> visited;
    double lastDiscovery = 0;
    float healthBefore;
    bool itemUsed = false;
};

} // namespace cinder::autoplay
