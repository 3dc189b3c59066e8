#include "app/setup.hpp"

#include "common/translated.hpp"
#include "engine/audio/audio.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/scene/scenes.hpp"
#include "net/scene/network.hpp"
#include "services/house_adverts.hpp"
#include "services/local_profile.hpp"
#include "services/stand_ins.hpp"

#include <fmt/printf.h>

namespace cinder {
namespace {

// A date that moves only as the world's `realTime` does: at 1.5 it reads 1.5 seconds after
// `start`. It keeps a reference to the clock, which must outlive it.
class VirtualWallClock final : public WallClock {
public:
    explicit VirtualWallClock(const Clock& of) : clock(of) {}

    Time now() const override {
        return start + std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>{clock.realTime});
    }

private:
    const Clock& clock;
    Time start = StandInWallClock{}.now();
};

} // namespace

// The returned function looks its words up at each call, so it follows a change of language. It
// holds the world by reference and must not outlive it. The text is a printf format that receives
// the number.
LocalProfile::Naming standInNames(World& world) {
    return [&world, words = Translated::fromText(world, "rewards", "stand_in")](int number) {
        return fmt::sprintf(words.in(world), number);
    };
}

void setUp(World& world, const Settings& settings, Outside outside) {
    // First, so that every other system ends its frame in the scene that will be drawn.
    world.get<Scenes>();
    // Only a starting value where there is a window: the game's loop overwrites it with the
    // window's own size each frame.
    world.get<Screen>().size = settings.size;
    if (!settings.saveDir.empty())
        world.get<Prefs>().open(settings.saveDir + "/save.sqlite");
    if (!settings.server.empty()) {
        const auto address = net::Address::parse(settings.server);
        // Thrown before any service is provided, so a mistyped server does not open the sound
        // device.
        if (!address)
            throw std::invalid_argument{fmt::format("'{}' is not a server such as example.org:7460", settings.server)};
        world.get<net::Network>().settings.server = address;
    }

    world.provide<Adverts>(std::make_unique<HouseAdverts>(world));
    world.provide<SignIn>(std::make_unique<LocalProfile>(world, standInNames(world)));
    if (outside == Outside::real) {
        world.get<Audio>().connect(openSpeakers(world));
        world.provide<Web>(std::make_unique<CurlWeb>());
        world.provide<Links>(std::make_unique<SystemLinks>(world.log));
        world.provide<Clipboard>(std::make_unique<SystemClipboard>(world.log));
        world.provide<WallClock>(std::make_unique<SystemWallClock>());
    } else {
        world.provide<Web>(std::make_unique<StandInWeb>());
        world.provide<Links>(std::make_unique<StandInLinks>(world.log));
        world.provide<Clipboard>(std::make_unique<StandInClipboard>());
        world.provide<WallClock>(std::make_unique<VirtualWallClock>(world.clock));
    }
}

} // namespace cinder
