#pragma once

#include "common/tags.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/scene/world.hpp"

namespace cinder::frontend {

/// A scene's music plays from its main camera. Throws `MissingReference` if that is not shown.
inline SoundSource& music(const World& world) {
    const Ref camera{world.findTagged(tags::mainCamera)};
    return camera->get<SoundSource>();
}

} // namespace cinder::frontend
