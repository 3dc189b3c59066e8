/*
 * Registers the kinds of the frontend by calling each source's add function in turn on the same
 * Kinds.
 */
#include "frontend/frontend_kinds.hpp"

#include <initializer_list>

namespace cinder::frontend {

void addFrontendKinds(Kinds& kinds) {
    for (const auto add : {addChoices, addCopyText, addHeroPick, addLaunch, addMenuButtons, addMissionGrids, addPause,
                           addSaveNotice, addShowcase, addSliders, addSoundSwitches})
        add(kinds);
}

} // namespace cinder::frontend
