/*
 * Builds the whole file in memory, header first, then writes it in one go.
 */
#include "synth/wav.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {

void writeWav(const std::filesystem::path& path, const std::vector<Samples>& channels) {
    const std::size_t frameSize = 2 * channels.size();
    // Needs at least one channel, and none shorter than the first.
    const std::size_t frames = channels.front().size();
    std::string bytes;
    const auto number = [&](std::size_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };

    bytes += "RIFF";
    // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format, 8 for the
    // data heading.
    number(36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    number(16, 4);
    number(1, 2); // Whole-number samples, not compressed.
    number(channels.size(), 2);
    number(sampleRate, 4);
    number(sampleRate * frameSize, 4);
    number(frameSize, 2);
    number(16, 2);
    bytes += "data";
    number(frames * frameSize, 4);
    // Channels alternate within a frame. A negative sample wraps in the cast, but its low two
    // bytes stay right: -1 gives -32767, bytes 1 and 128.
    for (std::size_t i = 0; i < frames; ++i)
        for (const Samples& channel : channels)
            number(static_cast<std::size_t>(std::lround(channel[i] * 32767)), 2);

    // Flushing before the test lets it see a failed write.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace synth
