#pragma once

#include <string_view>

/// The tags by which objects know each other. They come with the scene data; no code sets one.
/// The tags of gun pick-ups are in the table of weapons.
namespace cinder::tags {

using Tag = std::string_view;

inline constexpr Tag mainCamera = "MainCamera";

inline constexpr Tag player = "Player";
inline constexpr Tag car = "Player2";
inline constexpr Tag followPoint = "Position"; ///< What the follow camera tracks.

inline constexpr Tag enemy = "AI";
inline constexpr Tag enemy2 = "AI2"; ///< An enemy that homing missiles leave alone.
inline constexpr Tag zombie = "ZOMBI";
inline constexpr Tag paratrooper = "AIPARASHUTE";

// The level.
inline constexpr Tag ground = "Plat";
inline constexpr Tag obstacle = "Eny";
inline constexpr Tag finish = "Finish";
inline constexpr Tag fallOut = "FlyDead";
inline constexpr Tag grenades = "Grenate";
inline constexpr Tag landingMark = "AIPARASHUTEOFF";
inline constexpr Tag stopMark = "StopCar";
inline constexpr Tag weight = "Life2"; ///< A body that works a pressure switch.

// What hurts enemies and props. How much is up to the target.
inline constexpr Tag bullet = "Bullet";
inline constexpr Tag bullet2 = "Bullet2";
inline constexpr Tag bullet3 = "Bullet3";
inline constexpr Tag knife = "Knites";
inline constexpr Tag heroRocket = "HeroSckillRocket";
inline constexpr Tag heroMissile = "HeroSckillMissleRocket";
inline constexpr Tag carRocket = "SckillRocket";
inline constexpr Tag carNapalm = "SckillNapalm";
inline constexpr Tag barrel = "Barrel";

// What hurts the hero and the car.
inline constexpr Tag bomb = "Bomb";
inline constexpr Tag damage = "Damage";
inline constexpr Tag damage2 = "Damage2";
inline constexpr Tag damage3 = "Damage3";
inline constexpr Tag damage4 = "Damage4";
inline constexpr Tag damage5 = "Damage5";
inline constexpr Tag damage6 = "Damage6";
inline constexpr Tag damage7 = "Damage7";
inline constexpr Tag damage8 = "Damage8";
inline constexpr Tag damage9 = "Damage9";
inline constexpr Tag damage10 = "Damage10";
inline constexpr Tag damager = "Damager";

} // namespace cinder::tags
