#pragma once

#include "app/settings.hpp"
#include "services/local_profile.hpp"

namespace cinder {

class World;

/// What lies beyond the process.
enum class Outside {
    real,    ///< Speakers, the web, the browser, the clipboard and the date.
    standIn, ///< None of them. The date moves on with the world's own clock.
};

/// What the local profile is called, in the saved language.
LocalProfile::Naming standInNames(World& world);

/// Gives a new world its services. The first scene is left to the caller.
/// Throws `std::invalid_argument` for a server that is not HOST:PORT.
void setUp(World& world, const Settings& settings, Outside outside);

} // namespace cinder
