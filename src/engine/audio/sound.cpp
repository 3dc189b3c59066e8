/*
 * Reads a sound's name from content and throws for one the library lacks, before anything can play
 * it.
 */
#include "engine/audio/sound.hpp"

#include "engine/audio/sound_library.hpp"
#include "engine/scene/world.hpp"

namespace cinder {

void read(const Source& source, Sound& out) {
    out.name = source.value.asText();
    if (!source.world.get<SoundLibrary>().has(out.name))
        throw ContentError{"there is no sound '" + out.name + "'"};
}

} // namespace cinder
