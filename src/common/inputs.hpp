#pragma once

#include <string_view>

/// The virtual axes and buttons that a level's on-screen controls feed.
/// Each gun's switch and take buttons are in the table of weapons.
namespace cinder::inputs {

inline constexpr std::string_view run = "Horizontal2"; ///< Also drives the car forward.
inline constexpr std::string_view reverse = "Horizontal3";
inline constexpr std::string_view fire = "Fire1";
inline constexpr std::string_view grenade = "Fire2";
inline constexpr std::string_view jump = "Jump";
inline constexpr std::string_view medkit = "Medkit";
inline constexpr std::string_view rockets = "CarRocket"; ///< The hero's and the car's.
inline constexpr std::string_view napalm = "CarNapalm";  ///< On foot, the homing missiles.
inline constexpr std::string_view carMedkit = "CarMedkit";

} // namespace cinder::inputs
