#pragma once

#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/hands.hpp"
#include "services/web.hpp"

#include <gmock/gmock.h>

namespace cinder {

/// Holds `content/` and `sounds/`.
std::string testDataDir();

/// The real game without a display, at 60 frames a second on a virtual clock and an empty save.
/// Its `WallClock` is a `StandInWallClock`.
/// A logged error fails the test, unless the test takes it with `takeErrors`.
class Stage {
public:
    static constexpr double frameTime = 1.0 / 60;

    struct Event {
        double time;
        std::string event, subject, detail;
    };

    /// `addKinds` adds a test's own kinds to the game's. Without a `web`, it has a `StandInWeb`.
    explicit Stage(const std::function<void(Kinds&)>& addKinds = {}, std::uint64_t seed = 1,
                   std::unique_ptr<Web> web = {});
    ~Stage();

    /// Loads a scene from the Lua of its list of objects: `{ name = "A" }, { name = "B" }`.
    void load(std::string_view objects);
    /// Loads a scene from a whole Lua file's text.
    void loadLua(std::string_view lua);
    /// Loads a shipped scene by name, or a Lua file by path.
    void open(const std::string& scene);
    /// The message with which loading these objects fails, or "".
    std::string loadError(std::string_view objects);

    void frames(int count);
    /// In real seconds, to the nearest frame.
    void run(double seconds);
    /// Returns false if the condition has not come true in that time.
    bool runUntil(const std::function<bool()>& condition, double seconds);

    /// The nearest object of that name or path, shown or not. There must be one.
    Object& operator[](std::string_view path);
    bool has(std::string_view path) const { return world.root().findBelow(path) != nullptr; }
    template <class T>
    T& get(std::string_view path) {
        return (*this)[path].get<T>();
    }

    // Playing. Each of these works the shown widget of that name with a real touch, and then runs one frame. One that
    // is hidden or covered throws `OutOfReach`.

    void tap(std::string_view widget);
    void hold(std::string_view widget);
    /// Each axis from -1 to 1. The finger stays until it is released.
    void push(std::string_view stick, Vec2 deflection);
    void release(std::string_view widget);
    void press(Key key);

    /// The paths of the texts that do not fit their rectangles, among those that are shown.
    std::vector<std::string> overflowingTexts();

    /// The game times at which the trace had such an event; an empty `detail` matches any.
    std::vector<double> timesOf(std::string_view event, std::string_view subject, std::string_view detail = {}) const;
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

private:
    Kinds kinds;
    std::vector<std::string> errors;

public:
    std::vector<Event> trace;
    World world;
    Hands hands{world};
};

} // namespace cinder
