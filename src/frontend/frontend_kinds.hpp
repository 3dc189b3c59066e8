#pragma once

namespace cinder {
class Kinds;
}

/// From the launch to a mission and back: the logo, the loading screens, the main menu, and a level's pause.
namespace cinder::frontend {

void addFrontendKinds(Kinds& kinds);

// Each is in the file of its name.
void addChoices(Kinds& kinds);
void addCopyText(Kinds& kinds);
void addHeroPick(Kinds& kinds);
void addLaunch(Kinds& kinds);
void addMenuButtons(Kinds& kinds);
void addMissionGrids(Kinds& kinds);
void addPause(Kinds& kinds);
void addSaveNotice(Kinds& kinds);
void addShowcase(Kinds& kinds);
void addSliders(Kinds& kinds);
void addSoundSwitches(Kinds& kinds);

} // namespace cinder::frontend
