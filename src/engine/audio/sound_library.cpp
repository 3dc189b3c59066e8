#include "engine/audio/sound_library.hpp"

#include "engine/scene/world.hpp"

#include <SDL.h>

#include <filesystem>

namespace cinder {

SoundLibrary::SoundLibrary(World& world) : world(world) {
    const std::filesystem::path folder = world.dataDir() + "/sounds";
    std::error_code missing;
    for (const auto& file : std::filesystem::recursive_directory_iterator{folder, missing})
        if (file.path().extension() == ".wav")
            lengths.try_emplace(file.path().lexically_relative(folder).replace_extension().generic_string());
}

Recording SoundLibrary::load(const std::string& name) const {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    Recording recording;
    const std::string file = world.dataDir() + "/sounds/" + name + ".wav";
    if (SDL_LoadWAV(file.c_str(), &format, &bytes, &size) && format.format == AUDIO_S16SYS && format.channels <= 2) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
        recording = {{samples, samples + size / 2}, format.channels, format.freq};
    } else {
        world.log.error("{} cannot be read as 16-bit sound", file);
    }
    SDL_FreeWAV(bytes);
    return recording;
}

double SoundLibrary::secondsOf(const std::string& name) {
    std::optional<double>& seconds = lengths[name];
    if (!seconds)
        seconds = load(name).seconds();
    return *seconds;
}

} // namespace cinder
