#include "app/all_kinds.hpp"

#include "engine/scene/scene_kinds.hpp"

namespace cinder {

Kinds allKinds() {
    Kinds kinds;
    addSceneKinds(kinds);
    return kinds;
}

} // namespace cinder
