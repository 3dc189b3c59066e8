/*
 * Lists the WAV files below the data folder's `sounds/` once, by name, and opens a file only when
 * its length or samples are asked for. `load` and `secondsOf` share `read`, which relies on
 * `readLayout` to check the chunks and to leave the stream at the first sample.
 */
#include "engine/audio/sound_library.hpp"

#include "engine/scene/world.hpp"

#include <bit>
#include <filesystem>
#include <fstream>

namespace cinder {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV samples are read as they lie in the file");

/// What the header of a WAV file of 16-bit samples says.
struct Layout {
    int channels = 0, sampleRate = 0;
    std::uint32_t bytes = 0; ///< Of the samples, which follow the header.
};

// The lowest byte comes first, so this starts from the last: 44 AC 00 00 in hex gives 0xAC44, or
// 44100. The cast keeps bytes from 0x80 up from turning negative.
std::uint32_t number(const char* bytes, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Leaves the file at the first sample. Refuses any other kind of sound, and samples that the file does not hold.
std::optional<Layout> readLayout(std::ifstream& file, std::uintmax_t fileSize) {
    char head[12];
    if (!file.read(head, sizeof head) || std::string_view{head, 4} != "RIFF" || std::string_view{head + 8, 4} != "WAVE")
        return std::nullopt;
    std::optional<Layout> layout;
    for (char chunk[8]; file.read(chunk, sizeof chunk);) {
        const std::string_view id{chunk, 4};
        const std::uint32_t size = number(chunk + 4, 4);
        if (id == "fmt ") {
            char format[16];
            if (size < sizeof format || !file.read(format, sizeof format))
                return std::nullopt;
            const auto channels = static_cast<int>(number(format + 2, 2));
            if (number(format, 2) != 1 || number(format + 14, 2) != 16 || channels < 1 || channels > 2)
                return std::nullopt;
            layout = Layout{channels, static_cast<int>(number(format + 4, 4))};
            // Skips the rest of a longer chunk, and the byte that pads an odd size: 18 skips 2,
            // and 17 skips 1 + 1.
            file.seekg(size - sizeof format + size % 2, std::ios::cur);
        } else if (id == "data") {
            // The format must come first, and its rate must be above zero because
            // `Recording::seconds` divides by it.
            if (!layout || layout->sampleRate <= 0 || size > fileSize - static_cast<std::uintmax_t>(file.tellg()))
                return std::nullopt;
            layout->bytes = size;
            return layout;
        } else {
            file.seekg(size + size % 2, std::ios::cur);
        }
    }
    return std::nullopt;
}

} // namespace

SoundLibrary::SoundLibrary(World& world) : world(world) {
    const std::filesystem::path folder = world.dataDir() + "/sounds";
    std::error_code missing;
    // With the error code, a missing folder gives an empty library instead of an exception. The
    // file `sounds/guns/scar.wav` is listed as `guns/scar`.
    for (const auto& file : std::filesystem::recursive_directory_iterator{folder, missing})
        if (file.path().extension() == ".wav")
            lengths.try_emplace(file.path().lexically_relative(folder).replace_extension().generic_string());
}

std::optional<Recording> SoundLibrary::read(const std::string& name, bool withSamples) const {
    const std::string path = world.dataDir() + "/sounds/" + name + ".wav";
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    std::ifstream file{path, std::ios::binary};
    const std::optional<Layout> layout = unknown ? std::nullopt : readLayout(file, size);
    if (!layout) {
        world.log.error("{} cannot be read as 16-bit sound", path);
        return std::nullopt;
    }
    // Counts the samples of both channels together: 176400 bytes of stereo at 44100 are 88200
    // samples, which `seconds` turns into 1.
    Recording recording{{}, layout->channels, layout->sampleRate, layout->bytes / 2};
    if (withSamples) {
        recording.samples.resize(recording.sampleCount);
        file.read(reinterpret_cast<char*>(recording.samples.data()), recording.sampleCount * 2);
    }
    return recording;
}

Recording SoundLibrary::load(const std::string& name) const {
    return read(name, true).value_or(Recording{});
}

// A file that cannot be read counts as 0 seconds. That is kept too, so asking again neither reads
// it nor logs the error once more.
double SoundLibrary::secondsOf(const std::string& name) {
    std::optional<double>& seconds = lengths[name];
    // Only the header: a piece of music is megabytes, and the speakers read it once more for themselves.
    if (!seconds)
        seconds = read(name, false).value_or(Recording{}).seconds();
    return *seconds;
}

} // namespace cinder
