#include "frontend/frontend_kinds.hpp"

#include <initializer_list>

namespace cinder::frontend {

void addFrontendKinds(Kinds& kinds) {
    for (const auto add : {addLaunch, addPause, addSoundSwitches})
        add(kinds);
}

} // namespace cinder::frontend
