#pragma once

#include "match/fighter/character_data.hpp"
#include "match/fighter/movement_controller.hpp"
#include "match/rules/match_display.hpp"
#include "match/rules/witness.hpp"
#include "net/scene/network_component.hpp"

namespace cinder {
class Animator;
class Collider;
class SoundSource;
} // namespace cinder

namespace cinder::match {

class AIController;
class GameManager;
class MeleeWeaponController;

/// One of the looks that a fighter carries.
struct Character {
    static void describe(Record<Character>& record);

    std::shared_ptr<const CharacterData> data;
    Ref<Animator> animator; ///< On the object that holds the whole look.
    Ref<Object> arms;       ///< They take the gun, and turn to the aim.
};

/// A fighter, human or bot. The client that runs it reads the input, moves it and decides what it does; the other
/// copies follow its stream and its calls. Every copy works out the damage, but only its runner declares it dead, so
/// that calls which cross on the wire never leave it dead on one screen and alive on another.
class PlayerController : public net::NetworkComponent {
public:
    static void describe(Kind<PlayerController>& kind);
    /// The fighter whose body that is, or null.
    static PlayerController* of(const Collider& collider);

    const Character& character() const { return characters.at(static_cast<std::size_t>(curCharacterID)); }
    bool isBot() const { return playerInstance && playerInstance->isBot; }
    /// It is the local human's.
    bool isPlayerOurs() const { return playerInstance && playerInstance->isMine; }
    /// This client runs it.
    bool isMine() const { return view().isMine(); }
    bool invulnerable() const;
    bool hasAmmo() const { return curWeapon && curWeapon->curAmmo > 0; }
    /// Of its feet.
    Vec2 position() const { return object().position(); }
    Vec2 centre() const;
    /// Where its feet are drawn. When a copy's body is put right, its picture glides after it.
    Vec2 seenPosition() const { return position() + trailing; }
    /// 1 to the right, -1 to the left.
    float facing() const { return object().scale().x < 0 ? -1 : 1; }

    // What its runner can make it do.
    void jump();
    void ownerMeleeAttack();
    void ownerThrowGrenade();
    void ownerShootCommand();
    void ownerEmote(int emote);

    /// Sent by whoever decided the hit. `value` is a weapon id if `gun`, and else the damage.
    void applyDamage(int fromPlayer, int value, bool gun);
    void teleport(Vec2 to);
    /// Counts a kill towards its multikill, and returns how many that makes.
    int countKill();
    /// Whether it has announced a throw that no grenade has yet come of, and takes it if so.
    bool takeThrow();

    /// Turns a plain copy of the template into a still figure of the chosen fighter. `forPreview` must be set before
    /// the copy wakes.
    void setAsPreview();

    void loaded() override;
    void wake() override;
    void enable() override;
    void start() override;
    void physicsStep(float dt) override;
    void frame(float dt) override;
    void disable() override;
    void destroy() override;
    void onSerializeView(net::Stream& stream) override;

    bool forPreview = false;
    int maxShield = 100;
    Ref<SoundSource> aus;
    Ref<MovementController> movementController;
    Ref<MeleeWeaponController> meleeWeapon;
    Ref<Object> weaponHandler; ///< Placed as from the shoulder, with the gun's bore along its x axis.

    // The inputs, which come from the controls or from a bot's brain.
    float xInput = 0;
    bool shooting = false;
    Vec2 nMousePos{0}; ///< Where a bot or the stream wants it to aim.

    Participant playerInstance; ///< Null only for a preview.
    int health = 0, shield = 0;
    bool isDead = false;
    Vec2 mousePos{0}; ///< The point that it aims at.
    Ref<Weapon> curWeapon;
    /// Of the held gun: its place in the map's list, or for a starting weapon the complement of the look's number.
    int lastWeaponId = 0;
    /// The id of the gun held before, if it changed so lately that a shot from it may still be on its way here.
    int formerWeaponId() const;
    int curGrenadeCount = 0;
    int curMultikill = 0;
    bool isOnJumpPad = false;

private:
    /// How far off a stick puts the aim: so far that it stays ahead of a running copy between two stream messages.
    static constexpr float aimReach = 30;

    GameManager& manager() const;
    Participant findParticipant() const;
    std::string_view whyUnwelcome() const;
    void wear(int choice);
    void equip(const Gun& gun, int id);
    void dropGun();
    void carryOn(float dt);
    void act();
    void readControls();
    void aimWithStick(Vec2 stick);
    void noticeLanding();
    void takeAim();
    void die();
    void animate();

    // The receivers of remote calls, in player_calls.cpp.
    void listen();
    void hurt(int fromPlayer, int value, bool gun);
    void updateOthers(int curHealth, int curShield);
    void triggerDeadZone(Vec2 where);
    void shoot(Vec3 aim, Vec2 where, Vec2 velocity);
    void throwGrenade();
    void meleeAttack();
    void grabWeapon(int id, int fixedSlot);
    void receivePowerUp(int id, int fixedSlot);
    void emote(int number);
    Gun gunWithId(int id) const;
    bool sawCauseOf(const Participant& attacker, int value, bool gun) const;
    void seeFormerPellets();
    void correct(Vec2 to);
    Vec2 extrapolated(Vec2 from, Vec2 travel) const;

    std::vector<Character> characters;
    std::string grenadeName = "Grenade"; ///< Of the network template.
    float grenadeThrowForce = 20;
    Ref<AIController> ai;
    Ref<Object> visuals; ///< Holds all that is seen of it.
    Ref<Object> grenadePoint, invulnerabilityIndicator;
    std::vector<Sound> hurtSFX;
    Sound throwGrenadeSFX;
    Template spawnVFX, emoteBubble;

    int curCharacterID = 0;
    Participant lastDamageDealer;
    Ref<EmoteBubble> curEmote;
    float curInvulnerability = 0;
    float curMeleeAttackRate = 0; ///< Ready at 1.
    float curMultikillDelay = 0;
    float deadFor = 0;
    int heldBefore = 0;
    double grabbedAt = -Witness::lateness; ///< By the world's clock.
    int throwsAnnounced = 0;               ///< Whose grenades have not yet appeared.
    Allowance shots, swings;               ///< Of what its runner announces, where it is a copy.
    double lastGroundedTime = 0;
    bool moving = false, isFalling = false;

    Vec2 stickAim{1, 0};
    Vec2 networkPos{0}, lastPos{0};
    Vec2 trailing{0};
    float lag = 0;
};

} // namespace cinder::match
