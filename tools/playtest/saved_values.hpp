#pragma once

#include "engine/prefs/prefs.hpp"

namespace cinder::playtest {

/// Carries out a "KEY=VALUE". The game's float and text keys get their own type; any other follows the value's form.
/// Throws `std::invalid_argument`.
void setSavedValue(Prefs& prefs, std::string_view assignment);

} // namespace cinder::playtest
