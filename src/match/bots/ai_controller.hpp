#pragma once

#include "match/bots/navigator.hpp"
#include "match/bots/walker.hpp"

namespace cinder::match {

/// A bot's brain. Every fighter has one, switched on only for a bot, and only the master's decides. It works the same
/// inputs as a player: it fights the nearest fighter that it can see, fetches a gun when it is out of ammunition, and
/// otherwise roams the arena.
class AIController : public Component {
public:
    static void describe(Kind<AIController>& kind);

    /// Sees to it that the bot has a spawner.
    void initializeBot(int id);
    /// Ends its idling.
    void gotHurt() { doIdle = false; }

    void loaded() override;
    void start() override;
    void frame(float dt) override;

private:
    void think(float dt);
    void decide();
    void attack(float dt);
    float sight() const;
    bool canSee(const PlayerController& other) const;
    PlayerController* findTarget() const;
    Object* findWeapon() const;
    Routine sendEmotes();

    // In ai_movement.cpp.
    void head(std::optional<Vec2> errand, float dt);
    void move(Vec2 destination, float dt);
    void standAndFight(float dt);
    void giveUp();
    Vec2 wanderPoint();
    void watchForBeingStuck(float dt);

    int aggressiveness = 5; ///< From 1 to 10: how fast it reacts, aims and decides, and how seldom it idles.
    float sightRange = 0;   ///< Its gun's is added.
    Feelers feelers;
    std::string pickupsTag = "Pickup";
    Template spawner;

    Ref<PlayerController> player, nearestPlayer;
    Ref<Object> nearestWeapon;
    std::optional<Navigator> navigator;
    std::optional<Walker> walker;

    Vec2 aimPos{0}, targetAimPos{0};
    float xMovement = 0;
    bool doShoot = false, doMeleeAttack = false, doIdle = false;
    float curReactDelay = 0; ///< It strikes only once this has built up to 1.
    bool stepPending = false;
    int lastHp = 0;
    std::optional<int> chosenEmote;

    std::optional<Vec2> wanderPos;
    double wanderUntil = 0; ///< When it tires of that point.
    float wanderDelay = 0;  ///< While above 0 it wanders, whatever there is to chase or fetch.
    Vec2 lastDestination{0};
    Vec2 stuckAt{0};
    float stuckFor = 0, byFeelFor = 0;
};

} // namespace cinder::match
