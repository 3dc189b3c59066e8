/*
 * Runs the frames of a game and looks after its objects and services. `advance` moves the clock,
 * then goes through starts, fixed steps, frame hooks, due scheduler work, animation, late hooks
 * and removals in that order, with the systems told in between. Starts and removals wait in queues
 * that hooks may add to while they are worked off. `copy` and `replaceScene` bring new objects
 * into the tree, and both place them before waking them.
 */
#include "engine/scene/world.hpp"

#include "engine/scene/builder.hpp"
#include "engine/scene/scheduler.hpp"

#include <algorithm>

namespace cinder {
namespace {

/// After a stall the game slows down instead of leaping ahead.
constexpr double longestFrame = 0.1;

} // namespace

World::World(const Kinds& kinds, std::string dataDir, std::uint64_t seed)
    : random(seed), kinds_(kinds), dataDir_(std::move(dataDir)), scheduler(std::make_unique<Scheduler>(clock)),
      root_(std::make_unique<Object>(*this)) {
    root_->isRoot = true;
    root_->shown_ = true;
}

// The order matters: objects go first, while the services their destroy hooks may use still exist.
// `systems` holds plain pointers into the services, so it is cleared before they are.
World::~World() {
    tracer = nullptr;
    removeTopObjects(true);
    root_.reset();
    scheduler.reset();
    systems.clear();
    while (!services.empty()) {
        // Last made, first destroyed, since a service that asks for another in its constructor is
        // added after it. Moving it out first means that its destructor no longer finds it in the
        // list.
        const Service last = std::move(services.back());
        services.pop_back();
    }
}

void World::add(Service service, System* system) {
    if (std::ranges::count(services, service.key, &Service::key) > 0)
        throw std::logic_error{"a service was provided after its first use"};
    services.push_back(std::move(service));
    if (system)
        systems.push_back(system);
}

template <class... Args>
void World::tellSystems(void (System::*hook)(Args...), Args... args) {
    // By index, because a hook may make another system.
    for (std::size_t i = 0; i < systems.size(); ++i)
        (systems[i]->*hook)(args...);
}

template <class... Args>
void World::tellShown(void (Component::*hook)(Args...), Args... args) {
    // The list is gathered before the first call, so whether a component is still shown is checked
    // just before its own.
    for (Component* component : root_->findAllWithin<Component>())
        if (component->object().shown())
            component->guarded([&] { (component->*hook)(args...); });
}

// A stall of 0.5 s at scale 1 moves `time` by 0.1 but `realTime` by the full 0.5. At scale 0 the
// frame still runs its hooks, with a `dt` of 0.
void World::advance(double realSeconds) {
    const double dt = std::min(realSeconds, longestFrame) * clock.scale;
    ++clock.frame;
    clock.realTime += realSeconds;
    clock.realDt = static_cast<float>(std::min(realSeconds, longestFrame));
    clock.time += dt;
    clock.dt = static_cast<float>(dt);

    tellSystems(&System::beginFrame);
    runStarts();
    runFixedSteps(dt);
    runHooks(frameHooks, &Component::frame, clock.dt);
    scheduler->runDue();
    tellSystems(&System::animate, clock.dt);
    runHooks(lateHooks, &Component::late, clock.dt);
    runRemovals();
    tellSystems(&System::endFrame);
}

void World::runFixedSteps(double dt) {
    tellSystems(&System::beforeSteps);
    // What is left over carries to the next frame: 0.05 s gives two steps of 0.02 and leaves 0.01,
    // so `ahead` is about 0.5.
    for (unsimulated += dt; unsimulated >= Clock::fixedStep; unsimulated -= Clock::fixedStep) {
        runHooks(stepHooks, &Component::physicsStep, Clock::fixedStep);
        tellSystems(&System::physicsStep, Clock::fixedStep);
    }
    tellSystems(&System::afterSteps, static_cast<float>(unsimulated / Clock::fixedStep));
}

void World::runHooks(Roster<Component>& roster, void (Component::*hook)(float), float dt) {
    // What was shown earlier in the frame starts now, so that it is neither hit nor drawn before its start.
    runStarts();
    roster.forEach([&](Component& component) { component.guarded([&] { (component.*hook)(dt); }); });
}

void World::runStarts() {
    // What a start hook shows joins the list, as a further batch.
    while (!starting.empty()) {
        tellSystems(&System::beforeStarts);
        for (const Ref<Component>& component : std::exchange(starting, {}))
            if (component)
                component->startIfLive();
    }
}

void World::runRemovals() {
    // By index and with the size read afresh, because a destroy hook may queue further removals. A
    // reference is null if its object has already gone.
    for (std::size_t i = 0; i < removals.size(); ++i) {
        Object* object = removals[i].get();
        if (!object)
            continue;
        trace("removed", *object);
        object->dying = true;
        object->refreshShown();
        for (Component* component : object->findAllWithin<Component>())
            if (component->woken)
                component->guarded([&] { component->destroy(); });
        object->detach();
    }
    removals.clear();
}

void World::removeTopObjects(bool keptOnesToo) {
    // Whatever the dying objects copy in their last hooks goes too.
    do {
        runRemovals();
        for (const auto& object : root_->children())
            if (keptOnesToo || !object->kept)
                object->remove();
        // Top objects go in the reverse of their order under the root, the last one first.
        std::ranges::reverse(removals);
    } while (!removals.empty());
}

void World::pauseApp(bool paused) {
    tellShown(&Component::appPaused, paused);
    tellSystems(&System::appPaused, paused);
}

void World::quitApp() {
    tellShown(&Component::appQuit);
    tellSystems(&System::appQuit);
}

// An empty template throws before the parent is touched. If `prepare` throws, the copy is queued
// for removal without having been shown by the refresh below, and the caller gets the exception.
Object& World::copy(const Template& original, const Placement& placement, const std::function<void(Object&)>& prepare) {
    Object& parent = placement.parent ? *placement.parent : *root_;
    Object& object = parent.adopt(Builder{*this}.buildOne(original.data()));
    if (placement.rotation)
        object.setRotation(*placement.rotation);
    if (placement.position)
        object.setPosition(*placement.position);
    try {
        if (prepare)
            prepare(object);
    } catch (...) {
        object.remove();
        throw;
    }
    trace("spawned", object);
    object.refreshShown();
    return object;
}

void World::replaceScene(std::vector<std::unique_ptr<Object>> objects) {
    removeTopObjects(false);
    tellSystems(&System::sceneChanged);

    std::vector<Component*> shown;
    for (auto& object : objects)
        root_->adopt(std::move(object)).updateShown(shown);
    // Waking waits until all the new objects are in the tree, so a wake hook can reach any of
    // them. Catching up waits in turn until all have had their chance to wake.
    for (Component* component : shown)
        component->wakeIfShown();
    for (Component* component : shown)
        component->catchUp();
}

Object* World::findTagged(std::string_view tag) const {
    const auto& all = allTagged(tag);
    return all.empty() ? nullptr : all.front();
}

// An unknown tag gives a shared empty list, so looking one up adds no entry to the map.
const std::vector<Object*>& World::allTagged(std::string_view tag) const {
    static const std::vector<Object*> none;
    const auto found = tagged.find(tag);
    return found == tagged.end() ? none : found->second;
}

// Expects one call for each change between shown and hidden, as a second call for a shown object
// would list it twice. Appending keeps the longest shown in front. An emptied list stays in the
// map, so references to it stay valid.
void World::indexTag(Object& object) {
    if (object.tag().empty())
        return;
    std::vector<Object*>& all = tagged[object.tag()];
    if (object.shown())
        all.push_back(&object);
    else
        std::erase(all, &object);
}

} // namespace cinder
