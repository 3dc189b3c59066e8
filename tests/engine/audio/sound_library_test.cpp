/*
 * Builds WAV files byte by byte in a temporary folder and checks the lengths and samples that a
 * `SoundLibrary` reads from them. Errors are caught from the world's log, since a bad file yields
 * silence and a logged error rather than an exception. The files are written before the library is
 * made.
 */
#include "engine/audio/sound_library.hpp"

#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace cinder {
namespace {

// Writes the lowest byte first, as WAV requires: `little(0x1234, 2)` gives 0x34, 0x12. The size
// may be at most 4, the width of the value.
std::string little(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The defaults give a valid mono file, and a test changes single fields to vary or spoil it.
// `samples` counts the values of both channels together, and the data is written as two bytes a
// sample whatever `bits` says.
struct Wav {
    int channels = 1, bits = 16;
    std::uint32_t sampleRate = 8000, samples = 4000;
    std::string before;        ///< Chunks between the format and the samples.
    std::uint32_t claimed = 0; ///< A size for the samples other than their own.

    std::string bytes() const {
        const std::uint32_t size = samples * 2;
        const std::string format = little(1, 2) + little(channels, 2) + little(sampleRate, 4) +
                                   little(sampleRate * channels * bits / 8, 4) + little(channels * bits / 8, 2) +
                                   little(bits, 2);
        const std::string body = "WAVEfmt " + little(16, 4) + format + before + "data" +
                                 little(claimed ? claimed : size, 4) + std::string(size, '\1');
        return "RIFF" + little(body.size(), 4) + body;
    }
};

class Library : public testing::Test {
protected:
    Library() {
        std::filesystem::create_directories(folder + "/sounds");
        world.log.redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::error)
                errors.emplace_back(line);
        });
    }
    ~Library() override { std::filesystem::remove_all(folder); }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream{folder + "/sounds/" + name + ".wav", std::ios::binary} << bytes;
    }

    // Of this process alone: the tests run side by side, and each removes its folder at the end.
    std::string folder = testing::TempDir() + "sound_library_test-" + std::to_string(getpid());
    Kinds kinds;
    // Built from `kinds` and `folder`, so it must be declared after them.
    World world{kinds, folder};
    std::vector<std::string> errors;
};

TEST_F(Library, TheLengthComesFromTheHeaderAndMatchesTheSamples) {
    write("mono", Wav{}.bytes());
    // The extra chunk has the odd size 3, and RIFF pads such chunks to an even length. A reader
    // that skipped only three bytes would miss the data chunk. The explicit length 4 keeps the
    // padding zero in the string.
    write("stereo",
          Wav{.channels = 2, .sampleRate = 4000, .before = "LIST" + little(3, 4) + std::string{"abc\0", 4}}.bytes());
    SoundLibrary library{world};
    EXPECT_DOUBLE_EQ(library.secondsOf("mono"), 0.5);
    // 4000 values over 2 channels at 4000 a second last 0.5 s, the same as 4000 at 8000 in mono.
    EXPECT_DOUBLE_EQ(library.secondsOf("stereo"), 0.5);

    const Recording stereo = library.load("stereo");
    EXPECT_EQ(stereo.channels, 2);
    EXPECT_EQ(stereo.samples.size(), 4000);
    // The data is filled with bytes of 1, so a 16-bit sample reads 0x0101.
    EXPECT_EQ(stereo.samples.back(), 0x0101);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Library, AFileThatIsNotSixteenBitSoundIsAnErrorAndSilent) {
    // The claimed size is near the 32-bit limit, where adding an offset to it could wrap round and
    // pass a bounds check. Cutting at 30 bytes ends the file inside its format chunk, which runs
    // from byte 20 to 36.
    const std::pair<std::string, std::string> files[] = {
        {"eight_bit", Wav{.bits = 8}.bytes()},
        {"three_channels", Wav{.channels = 3}.bytes()},
        {"longer_than_its_file", Wav{.claimed = 0xfffffff0}.bytes()},
        {"cut_short", Wav{}.bytes().substr(0, 30)},
        {"not_a_wav", "RIFX" + Wav{}.bytes().substr(4)},
    };
    for (const auto& [name, bytes] : files)
        write(name, bytes);
    SoundLibrary library{world};
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        errors.clear();
        EXPECT_EQ(library.secondsOf(name), 0);
        EXPECT_TRUE(library.load(name).samples.empty());
        // One from `secondsOf` and one from `load`: the first failure must not silence the second.
        EXPECT_EQ(errors.size(), 2);
    }
}

} // namespace
} // namespace cinder
