#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::match {

void addMatchKinds(Kinds& kinds);

/// What the local player sees of a match besides the arena and the fighters. In display/display_kinds.cpp.
void addDisplayKinds(Kinds& kinds);

/// The online mode's part of the main menu, and the loading screen that leads back to it. In menu/menu_kinds.cpp.
void addMenuKinds(Kinds& kinds);
// For the files of menu/ that have no header: each is in the file of its name.
void addFighterPicker(Kinds& kinds);
void addRoomBrowser(Kinds& kinds);
void addCosmetics(Kinds& kinds);

} // namespace cinder::match
