/*
 * Registers the component classes of the match with `Kinds`, each under a text name.
 * `addMatchKinds` adds the connection manager, the fighters, the weapons, the items and the
 * controls itself. It then passes the same `Kinds` to two further functions, for the display and
 * for the menu, so a caller needs only this one call.
 */
#include "match/match_kinds.hpp"

#include "match/bots/ai_controller.hpp"
#include "match/bots/bot_spawner.hpp"
#include "match/fighter/footsteps.hpp"
#include "match/items/item_spawner.hpp"
#include "match/items/jump_pad.hpp"
#include "match/items/pickup.hpp"
#include "match/items/portal.hpp"
#include "match/lobby/connector.hpp"
#include "match/view/camera_controller.hpp"
#include "match/view/controls_manager.hpp"
#include "match/weapons/effects.hpp"
#include "match/weapons/grenade.hpp"
#include "match/weapons/melee_weapon.hpp"
#include "match/weapons/object_pooler.hpp"
#include "match/weapons/projectile.hpp"

namespace cinder::match {

void addMatchKinds(Kinds& kinds) {
    kinds.add<Connector>("Connector");
    // The text is separate from the class name, and here it has a prefix that the class lacks.
    // Renaming the class leaves the registered name as it is.
    kinds.add<GameManager>("Tamrel.GameManager");
    kinds.add<GameMap>("GameMap");

    kinds.add<PlayerController>("PlayerController");
    kinds.add<MovementController>("MovementController");
    kinds.add<FootstepsAudioManager>("FootstepsAudioManager");
    kinds.add<AIController>("AIController");
    kinds.add<BotSpawner>("BotSpawner");

    kinds.add<Weapon>("Weapon");
    kinds.add<Projectile>("Projectile");
    kinds.add<GrenadeController>("GrenadeController");
    kinds.add<BodySync>("BodySync");
    kinds.add<MeleeWeaponController>("MeleeWeaponController");
    kinds.add<ObjectPooler>("ObjectPooler");
    kinds.add<DamagePopup>("DamagePopup");
    kinds.add<AnimationEvent>("AnimationEvent");
    kinds.add<AutoDestroy>("AutoDestroy");
    kinds.add<AutoSpin>("AutoSpin");

    kinds.add<ItemSpawner>("ItemSpawner");
    kinds.add<WeaponPickup>("WeaponPickup");
    kinds.add<PowerUpPickup>("PowerUpPickup");
    kinds.add<JumpPad>("JumpPad");
    kinds.add<Portal>("Portal");

    kinds.add<CameraController>("CameraController");
    kinds.add<ControlsManager>("ControlsManager");
    // Registered with the same prefix as `GameManager`, unlike its neighbours.
    kinds.add<Joystick>("Tamrel.Joystick");

    // These two add to the same `kinds`, so a name used there shares one registry with the names
    // above.
    addDisplayKinds(kinds);
    addMenuKinds(kinds);
}

} // namespace cinder::match
