#pragma once

namespace cinder {
class Kinds;
}

/// From the launch to a mission and back: the logo, the loading screens, the main menu, and a level's pause.
namespace cinder::frontend {

void addFrontendKinds(Kinds& kinds);

// One for each file of this folder.
void addLaunch(Kinds& kinds);
void addPause(Kinds& kinds);
void addSoundSwitches(Kinds& kinds);

} // namespace cinder::frontend
