#pragma once

#include "common/bar_health.hpp"

namespace cinder::enemies {

/// Whose upgradable salvos hurt an enemy, by the amounts that the player has bought.
enum class Skills { none, hero, car, both };

/// Runs on a trigger contact with the player's car, before the damage.
inline constexpr StepName onRammed = "(rammed)";

/// A row of the health table: how much one kind of enemy takes, from what, and how it dies.
struct DamageProfile {
    std::string_view name;
    float health;
    std::optional<float> startsWith; ///< If it does not start full.
    Skills skills = Skills::none;
    /// Without a list, that sort of contact does nothing at all, not even with a salvo.
    std::optional<Hits> onTrigger, onCollision;
    bool diesInPhysicsStep = false; ///< Contacts only lower the bar.
    bool hasDamageHandler = false;
    StepTable steps;
};

/// An enemy's health: lowers the bar by the tag of whatever touches it, and runs the death steps when it is empty.
class Health : public BarHealth {
public:
    explicit Health(const DamageProfile& row);

    static void describe(Kind<Health>& kind, const DamageProfile& row);

    void start() override;
    void physicsStep(float dt) override;
    void triggerBegan(const Contact& contact) override;
    void collisionBegan(const Contact& contact) override;

    /// Whether the latest hit was a trigger contact.
    bool hitByTrigger() const { return byTrigger; }

private:
    void take(const std::optional<Hits>& hits, const Contact& contact);
    void damage(float amount);

    const DamageProfile& profile;
    Hits salvos; ///< Nothing until it starts.
    bool byTrigger = false;
};

std::vector<DamageProfile> soldierProfiles();
std::vector<DamageProfile> specialProfiles();
std::vector<DamageProfile> aircraftProfiles();
std::vector<DamageProfile> armourProfiles();
std::vector<DamageProfile> jeepProfiles();

} // namespace cinder::enemies
