#pragma once

#include "common/bar_health.hpp"
#include "engine/base/random.hpp"
#include "playtest/autoplay/terrain.hpp"

namespace cinder::autoplay {

/// Something that the player has seen, and what it has learnt by watching it.
struct Thing {
    /// A valve is anything whose breaking ends a hazard.
    enum class Sort { scenery, foe, shot, hazard, explosive, breakable, valve, gun, grenades };

    /// A hazard that is gone for no longer than this is only hurting in pulses.
    static constexpr float flicker = 0.28f;

    Ref<Collider> collider;
    Sort sort = Sort::scenery;
    std::string name; ///< For a shot, that of whoever fired it.
    Box box;
    Vec2 velocity{0};
    double noticedAt = 0; ///< The player does not act on it before this.
    double lastSeen = 0;

    // What can be shot.
    Ref<BarHealth> health;
    float healthLeft = 0;
    bool key = false; ///< Its death opens a zone or wins an arena.
    float reach = 0;  ///< Of a foe that fights at close quarters.

    // What hurts.
    float harm = 0;
    float gravity = 0;
    float burst = 0;      ///< How far from where it lands a shot still hurts.
    bool lingers = false; ///< It lies there for a while first.
    bool fragile = false; ///< It can be shot down.
    float dueIn = 0;      ///< Seconds until a blast of which there is a warning.
    /// For how long a hazard that comes and goes was last gone. 0 for one that does not come back.
    std::optional<float> pause;

    // What the player has tried.
    float effort = 0; ///< Seconds spent on it to no effect.
    int failures = 0;
    bool shielded = false; ///< Shots get through only now and then, so it takes patience.
    double shunnedUntil = 0;
    bool shotInVain = false; ///< Otherwise it is only not worth going after, and still worth a shot.

    Vec2 centre() const { return box.centre(); }
};

/// Where an enemy was last seen.
struct Sighting {
    Ref<Collider> who;
    std::string name;
    Box box;
    double at = 0;
    bool key = false;
};

/// The player's eyes: they take in what is on the screen, a reaction time late, and miss some of the shots. What they
/// have seen hurt, and how far a blow reaches, they remember.
class Sight {
public:
    Sight(World& world, Random& random);

    void look();

    /// What has been noticed, and is on the screen or has only just left it. Valid until the next look.
    const std::vector<Thing*>& things() const { return noticed; }
    bool inView(const Thing& thing) const { return thing.lastSeen == now; }
    bool shunned(const Thing& thing) const { return thing.shunnedUntil > now; }
    /// Counts time spent on it. Beyond `patience` with nothing to show for it, it is left alone for a while,
    /// and this returns true.
    bool spend(Thing& thing, float seconds, float patience) const;

    /// When something last lost health before the player's eyes.
    double lastHit() const { return lastHit_; }
    /// The name of what most likely hurt a body that is here.
    std::string blame(const Box& body) const;
    /// Learns what that costs, having lost so much health to it at once, and how far it reaches if it is a foe.
    void feel(float harm, const std::string& cause, const Box& body);
    /// The enemies that it has seen and not seen fall, nor found gone from where they stood.
    const std::vector<Sighting>& sightings() const { return sightings_; }

private:
    /// A burning fuse, or the mark of a strike: once shown, it tells where the blast below it will be.
    struct Warning {
        Ref<Object> sign;
        double age = 0;
    };

    Thing& see(Collider& collider);
    void traceFire(const Box& view, Vec2 from, Vec2 heading);
    void recallFoes(const Box& view);
    void watchBlow(const Thing& blow, const Box& wielder);
    void learnReach(const std::string& name, float reach);
    void seeWarnings(const Box& view);
    Thing recognise(Collider& collider);
    void watch(Thing& thing, const Collider& collider);
    bool forgotten(const Thing& thing) const;
    const Thing* shooterOf(const Thing& shot) const;

    World& world;
    const Physics& physics;
    Random& random;
    std::vector<Warning> warnings;
    std::vector<Thing> memory;
    std::vector<Thing*> noticed;
    std::vector<Sighting> sightings_;
    std::vector<std::pair<Vec2, Vec2>> firedFrom; ///< Where shots from off the screen came into view, and their way.
    std::map<std::string, float> harms, reaches;  ///< Learnt, by the name of what hurts.
    double now = 0, before = 0, lastHit_ = 0;
};

/// From a point to the nearest point of a box.
inline float distanceTo(const Box& box, Vec2 point) {
    return glm::distance(point, glm::clamp(point, box.min, box.max));
}

/// Whether this enemy wears the mark of a zone's key or an arena's leader.
bool isKey(const Object& enemy);

} // namespace cinder::autoplay
