#pragma once

namespace cinder {
class Kinds;
}

namespace cinder::match {

/// The online mode's part of the main menu, and the loading screen that leads back to it.
void addMenuKinds(Kinds& kinds);

// For the files of this folder that have no header.
void addFighterPicker(Kinds& kinds);
void addRoomBrowser(Kinds& kinds);
void addCosmetics(Kinds& kinds);

} // namespace cinder::match
