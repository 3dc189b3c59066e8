#include "engine/audio/speakers.hpp"

#include "engine/audio/sound_library.hpp"
#include "engine/scene/world.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace cinder {
namespace {

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using Context = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

/// While it lives, what is written to the error stream is thrown away. The sound library, and the system's below it,
/// tell of a missing device in some ten lines there; the game says so itself, once.
class QuietErrors {
public:
    QuietErrors() {
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~QuietErrors() {
        std::fflush(stderr);
        if (saved >= 0) {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved = -1;
};

/// Music goes straight to the two speakers, while an effect is shared between them and would come out this much weaker.
constexpr float monoBoost = 1.6f;

/// Plays through the sound device: a source for each channel, and a buffer for each sound once it is first played.
class OpenAlSpeakers final : public Speakers {
public:
    OpenAlSpeakers(Device opened, Context made, const SoundLibrary& library)
        : device(std::move(opened)), context(std::move(made)), library(library) {
        alcMakeContextCurrent(context.get());
        alDistanceModel(AL_NONE);
        alGenSources(channelCount, sources.data());
        for (const ALuint source : sources) {
            alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
            alSourcef(source, AL_MAX_GAIN, 2 * monoBoost);
        }
    }

    ~OpenAlSpeakers() override {
        alDeleteSources(channelCount, sources.data());
        for (const auto& [name, buffer] : buffers)
            alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
    }

    void start(int channel, const std::string& sound, bool loop, Hearing hearing) override {
        const Buffer& buffer = bufferOf(sound);
        stop(channel);
        alSourcei(sources[channel], AL_BUFFER, static_cast<ALint>(buffer.id));
        alSourcei(sources[channel], AL_LOOPING, loop);
        boosts[channel] = buffer.mono ? monoBoost : 1;
        adjust(channel, hearing);
        alSourcePlay(sources[channel]);
    }

    void adjust(int channel, Hearing hearing) override {
        // The speakers stand 30 degrees to either side.
        const float across = hearing.pan / 2;
        alSourcef(sources[channel], AL_GAIN, hearing.gain * boosts[channel]);
        alSourcef(sources[channel], AL_PITCH, hearing.pitch);
        alSource3f(sources[channel], AL_POSITION, across, 0, -std::sqrt(1 - across * across));
    }

    void stop(int channel) override { alSourceStop(sources[channel]); }

private:
    struct Buffer {
        ALuint id = 0;
        bool mono = true;
    };

    const Buffer& bufferOf(const std::string& sound) {
        Buffer& buffer = buffers[sound];
        if (buffer.id == 0) {
            const Recording recording = library.load(sound);
            buffer.mono = recording.channels == 1;
            alGenBuffers(1, &buffer.id);
            alBufferData(buffer.id, buffer.mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, recording.samples.data(),
                         static_cast<ALsizei>(2 * recording.samples.size()), recording.sampleRate);
        }
        return buffer;
    }

    Device device;
    Context context;
    const SoundLibrary& library;
    std::array<ALuint, channelCount> sources{};
    std::array<float, channelCount> boosts{};
    std::map<std::string, Buffer> buffers;
};

} // namespace

std::unique_ptr<Speakers> openSpeakers(World& world) {
    // The limiter keeps a crowd of blasts from clipping.
    constexpr ALCint settings[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    Device device{nullptr, alcCloseDevice};
    Context context{nullptr, alcDestroyContext};
    {
        const QuietErrors quiet;
        device.reset(alcOpenDevice(nullptr));
        if (device)
            context.reset(alcCreateContext(device.get(), settings));
    }
    if (!context) {
        world.log.info("There is no sound device, so the game is silent");
        return nullptr;
    }
    return std::make_unique<OpenAlSpeakers>(std::move(device), std::move(context), world.get<SoundLibrary>());
}

} // namespace cinder
