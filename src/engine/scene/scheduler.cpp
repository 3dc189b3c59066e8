/*
 * Keeps work for later in two maps sorted by due game time, for steps and removals, and a list of
 * routines. `runDue` serves steps first, then removals, then routines. Targets are held by `Ref`,
 * so an entry whose target has gone does nothing. One counter, `issued`, numbers both steps and
 * routines.
 */
#include "engine/scene/scheduler.hpp"

#include "engine/scene/world.hpp"

#include <algorithm>

namespace cinder {
namespace {

/// Delays are floats and the clock is a sum of frame times: without this, 0.1 s could take a frame too long.
constexpr double slack = 1e-6;

} // namespace

void Scheduler::schedule(Component& owner, float delay, std::string_view name, std::function<void()> step) {
    steps.emplace(clock.time + std::max(delay, 0.0f), Pending{owner, name, std::move(step), ++issued});
}

// An empty name cancels all of the owner's waiting steps.
void Scheduler::cancel(const Component& owner, std::string_view name) {
    std::erase_if(steps, [&](const auto& entry) {
        return entry.second.owner.get() == &owner && (name.empty() || entry.second.name == name);
    });
}

void Scheduler::removeAfter(Object& object, float delay) {
    removals.emplace(clock.time + delay, object);
}

RoutineId Scheduler::run(Component& owner, Routine routine) {
    const RoutineId id{++issued};
    routines.push_back({std::move(routine), id, owner, owner.object().timesHidden()});
    // A list keeps this reference valid even if the routine starts others while it runs; a vector
    // would not.
    Running& running = routines.back();
    resume(running);
    running.stopped |= !owner.object().shown();
    return id;
}

// A routine may stop itself, so stopping only marks it.
void Scheduler::stop(RoutineId id) {
    for (Running& running : routines)
        running.stopped |= running.id == id;
}

void Scheduler::runDue() {
    if (clock.dt > 0)
        runSteps();
    runRoutines();
}

void Scheduler::runSteps() {
    const double now = clock.time + slack;
    const unsigned long lastIssued = issued;
    // The number check ends the pass at a step issued during it, so a step that schedules itself
    // with delay 0 cannot loop here forever.
    while (!steps.empty() && steps.begin()->first <= now && steps.begin()->second.number <= lastIssued) {
        // Taken out of the map before it runs, so the step may schedule or cancel freely.
        const Pending pending = std::move(steps.extract(steps.begin()).mapped());
        if (Component* owner = pending.owner.get()) {
            owner->world().trace("step", owner->object(), pending.name);
            owner->guarded(pending.step);
        }
    }
    for (; !removals.empty() && removals.begin()->first <= now; removals.erase(removals.begin()))
        if (Object* object = removals.begin()->second.get())
            object->remove();
}

void Scheduler::runRoutines() {
    for (Running& running : routines) {
        // `run` resumes a new routine at once, so it is passed over here until the next frame.
        if (running.over() || running.lastFrame == clock.frame)
            continue;
        const bool realTime = running.routine.handle.promise().realTime;
        if (realTime ? running.due <= clock.realTime + slack : clock.dt > 0 && running.due <= clock.time + slack)
            resume(running);
    }
    routines.remove_if([](const Running& running) { return running.over(); });
}

void Scheduler::resume(Running& running) {
    const auto handle = running.routine.handle;
    running.lastFrame = clock.frame;
    running.owner->guarded([&] { handle.resume(); });
    running.stopped |= handle.done();
    // Read after the resume, when the routine has reached its next wait: 0.5 s at time 2 makes it
    // due at 2.5.
    running.due = (handle.promise().realTime ? clock.realTime : clock.time) + handle.promise().seconds;
}

} // namespace cinder
