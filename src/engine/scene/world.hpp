#pragma once

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"

#include <map>
#include <optional>

namespace cinder {

class Kinds;
class Scheduler;

/// The world's time: game time, which the pause stops, and real time, which it does not.
struct Clock {
    static constexpr float fixedStep = 0.02f;

    double time = 0; ///< Game seconds, which stand still in the pause.
    double realTime = 0;
    float dt = 0;
    float realDt = 0;
    float scale = 1; ///< 0 is the pause. It lasts across scenes.
    long frame = 0;
};

/// A service that takes part in the frame. Systems are called in the order in which they were made, so one that must
/// come after another asks for that one in its constructor.
class System {
public:
    virtual ~System() = default;

    /// Before anything else: input and network.
    virtual void beginFrame() {}
    /// Before components start, which may happen several times in a frame.
    virtual void beforeStarts() {}
    /// Before and after the frame's fixed steps, even if there are none. `ahead` is how far the clock is into the next
    /// step, from 0 to 1.
    virtual void beforeSteps() {}
    virtual void afterSteps(float /*ahead*/) {}
    /// After the components' own physics step hooks.
    virtual void physicsStep(float /*dt*/) {}
    virtual void animate(float /*dt*/) {}
    /// After the removals, before drawing.
    virtual void endFrame() {}
    /// Between the end of the old scene and the waking of the new.
    virtual void sceneChanged() {}
    virtual void appPaused(bool /*paused*/) {}
    virtual void appQuit() {}
};

/// Where a copy goes. What is left out is as the template has it, in the parent's space.
struct Placement {
    std::optional<Vec2> position; ///< In the world.
    std::optional<float> rotation;
    Object* parent = nullptr;
};

/// All the state of one running game. Nothing is global, so a process can hold several.
class World {
public:
    /// `dataDir` holds `content/` and `sounds/`. The kinds must outlive the world.
    World(const Kinds& kinds, std::string dataDir, std::uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Clock clock;
    Random random;
    Log log;

    const Kinds& kinds() const { return kinds_; }
    const std::string& dataDir() const { return dataDir_; }
    std::string contentDir() const { return dataDir_ + "/content"; }

    /// Runs one frame, all but the drawing.
    void advance(double realSeconds);
    /// Starts what has become live since the last time. The frame does so before each round of hooks; a system that
    /// calls into components before those does it first.
    void runStarts();
    void pauseApp(bool paused);
    void quitApp();

    /// The game asks to end; the program's loop looks at this.
    bool quitRequested = false;

    // Objects.

    /// Holds the top objects of the scene as its children.
    Object& root() const { return *root_; }
    /// The shown object with that tag that has been shown longest, or null.
    Object* findTagged(std::string_view tag) const;
    /// Every shown object with that tag. Showing or hiding one changes the list.
    const std::vector<Object*>& allTagged(std::string_view tag) const;

    /// Makes a copy, which has woken by the time it is returned; `prepare` sees it before that.
    Object& copy(const Template& original, const Placement& placement = {},
                 const std::function<void(Object&)>& prepare = {});
    Object& copyAt(const Template& original, Vec2 position, float rotation = 0) {
        return copy(original, {position, rotation});
    }

    /// Removes every object that is not kept across scenes, and wakes these in their place.
    void replaceScene(std::vector<std::unique_ptr<Object>> objects);

    // Services: one of each type, which outlive the scenes.

    /// The service of that type, made on first use from `T(World&)` or `T()`. An interface must have been provided.
    template <class T>
    T& get() {
        if (T* service = find<T>())
            return *service;
        if constexpr (std::is_constructible_v<T, World&>)
            return provide(std::make_unique<T>(*this));
        else if constexpr (std::is_default_constructible_v<T>)
            return provide(std::make_unique<T>());
        else
            throw MissingReference{"a service was not provided"};
    }

    template <class T>
    T* find() const {
        for (const Service& service : services)
            if (service.key == &key<T>)
                return static_cast<T*>(service.instance.get());
        return nullptr;
    }

    /// Sets the service of type T, before its first use.
    template <class T>
    T& provide(std::unique_ptr<T> service) {
        T& provided = *service;
        System* system = nullptr;
        if constexpr (std::is_polymorphic_v<T>)
            system = dynamic_cast<System*>(&provided);
        add({&key<T>, std::move(service)}, system);
        return provided;
    }

    /// The single instance of a component, which sets itself here when it wakes: `world().single<Shop>() = this`.
    template <class T>
    Ref<T>& single() {
        return get<Ref<T>>();
    }

    // The trace of `playtest run --trace`.

    std::function<void(std::string_view event, std::string_view subject, std::string_view detail)> tracer;

    void trace(std::string_view event, const Object& object, std::string_view detail = {}) const {
        if (tracer)
            tracer(event, object.name(), detail);
    }

private:
    friend class Builder;
    friend class Component;
    friend class Object;

    struct Service {
        const void* key;
        std::shared_ptr<void> instance;
    };
    /// Only its address matters.
    template <class T>
    static constexpr char key = 0;

    void add(Service service, System* system);
    template <class... Args>
    void tellSystems(void (System::*hook)(Args...), Args... args);
    template <class... Args>
    void tellShown(void (Component::*hook)(Args...), Args... args);
    void runHooks(Roster<Component>& roster, void (Component::*hook)(float), float dt);
    void runFixedSteps(double dt);
    void runRemovals();
    void removeTopObjects(bool keptOnesToo);
    void indexTag(Object& object);

    const Kinds& kinds_;
    std::string dataDir_;
    Generations generations;
    std::vector<Service> services;
    std::vector<System*> systems;
    std::unique_ptr<Scheduler> scheduler;
    Roster<Component> stepHooks, frameHooks, lateHooks;
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Object>> removals;
    std::map<std::string, std::vector<Object*>, std::less<>> tagged;
    double unsimulated = 0;
    std::unique_ptr<Object> root_;
};

} // namespace cinder
