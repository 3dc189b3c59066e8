#include "app/all_kinds.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/scene/scene_kinds.hpp"

namespace cinder {

Kinds allKinds() {
    Kinds kinds;
    addSceneKinds(kinds);
    addAudioKinds(kinds);
    return kinds;
}

} // namespace cinder
