#include "app/game.hpp"

#include "app/all_kinds.hpp"
#include "app/pacer.hpp"
#include "app/setup.hpp"
#include "engine/input/input.hpp"
#include "engine/input/window_events.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/scenes.hpp"
#include "net/scene/network.hpp"

#include <SDL.h>
#include <SDL_events.h>
#include <SDL_touch.h>

#include <random>
#include <thread>

namespace cinder {
namespace {

using Seconds = std::chrono::duration<double>;
using Stopwatch = std::chrono::steady_clock;

/// A touch pad is a touch device too, but not a direct one.
bool hasTouchScreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index)
        if (const SDL_TouchID id = SDL_GetTouchDevice(index);
            id != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(id) == SDL_TOUCH_DEVICE_DIRECT)
            return true;
    return false;
}

class Loop {
public:
    Loop(World& of, Window& in) : world(of), window(in), renderer(of, in.target()) {}

    void run() {
        while (!world.quitRequested) {
            const Stopwatch::time_point start = Stopwatch::now();
            const Seconds period{window.keepRate(world.get<Screen>().framesPerSecond)};
            readEvents();
            if (!inBackground || isOnline())
                world.advance(pacer.step(Seconds{start - std::exchange(lastAdvance, start)}.count(), period.count()));
            followTyping(input);
            if (renderer.sceneHasStarted() && !window.minimised()) {
                renderer.draw();
                window.present();
            }
            // Only where the display has not held the frame back.
            if (!window.followsDisplay() || Stopwatch::now() - start < period * 0.75)
                std::this_thread::sleep_until(start + period);
        }
    }

private:
    void readEvents() {
        Screen& screen = world.get<Screen>();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            feed(input, event, screen);
            if (event.type == SDL_QUIT)
                world.quitRequested = true;
            else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                setInBackground(true);
            else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                setInBackground(false);
        }
        screen.size = window.size();
    }

    void setInBackground(bool now) {
        if (std::exchange(inBackground, now) != now)
            world.pauseApp(now);
    }

    /// A mission waits for its player to come back. A server does not.
    bool isOnline() const {
        const auto* network = world.find<net::Network>();
        return network && network->state() != net::Network::State::disconnected;
    }

    World& world;
    Window& window;
    Input& input = world.get<Input>();
    Renderer renderer;
    Pacer pacer;
    Stopwatch::time_point lastAdvance = Stopwatch::now();
    bool inBackground = false;
};

/// A window that would not fit on the display is made smaller, so that it opens whole.
Vec2 onDisplay(Vec2 size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return size; // The window says why.
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return known ? fitWithin(size, {usable.w, usable.h}) : size;
}

} // namespace

void play(const Settings& settings) {
    const Kinds kinds = allKinds();
    World world{kinds, installedDataDir(), std::random_device{}()};
    Scenes& scenes = world.get<Scenes>();
    // Said before the sound device is opened, which may have plenty to say of its own.
    if (!settings.scene.empty() && !settings.scene.ends_with(".lua") && scenes.indexOf(settings.scene) < 0)
        throw std::invalid_argument{fmt::format("there is no scene '{}'", settings.scene)};
    setUp(world, settings, Outside::real);
    scenes.open(settings.scene.empty() ? scenes.list().front().name : settings.scene);

    Window window{"Cinderfront", onDisplay(settings.size)};
    world.get<Input>().hasTouchScreen = hasTouchScreen();
    Loop{world, window}.run();
    world.quitApp();
}

} // namespace cinder
