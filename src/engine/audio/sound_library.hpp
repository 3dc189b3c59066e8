#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cinder {

class World;

/// A sound's samples, with the channels interleaved.
struct Recording {
    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 1;
    std::size_t sampleCount = 0; ///< Even where the samples were not read.

    double seconds() const { return static_cast<double>(sampleCount) / channels / sampleRate; }
};

/// The WAV files of 16-bit samples in the data folder's `sounds/`.
class SoundLibrary {
public:
    explicit SoundLibrary(World& world);

    bool has(std::string_view name) const { return lengths.contains(name); }

    /// Reads the file. One that cannot be read is logged as an error, and is empty.
    Recording load(const std::string& name) const;
    double secondsOf(const std::string& name);

private:
    std::optional<Recording> read(const std::string& name, bool withSamples) const;

    World& world;
    std::map<std::string, std::optional<double>, std::less<>> lengths; ///< Known from the first playing on.
};

} // namespace cinder
