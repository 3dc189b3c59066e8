/*
 * Keeps a component's state in step with its switch and its object's visibility. Changes go
 * through `catchUp`, which wakes the component if due, then compares `live_` with what it should
 * be and calls `enable` or `disable`. A component joins the rosters for its hooks only once
 * started, and leaves them whenever it stops being live.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/kind.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/world.hpp"

namespace cinder {

const std::string& Component::kindName() const {
    return kind_->name;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    world_->trace(enabled ? "on" : "off", *object_, kindName());
    catchUp();
}

void Component::wakeIfShown() {
    if (woken || !object_->shown())
        return;
    // Set before the hook runs, so that a `wake` that leads back here does not run twice.
    woken = true;
    guarded([&] { wake(); });
}

void Component::catchUp() {
    wakeIfShown();
    // Compared after waking, because `wake` may itself have switched the component.
    if (live_ == (enabled_ && object_->shown()))
        return;
    live_ = !live_;
    if (!live_) {
        stepSeat.leave();
        frameSeat.leave();
        lateSeat.leave();
        return guarded([&] { disable(); });
    }
    if (started)
        joinRosters();
    else
        world_->starting.emplace_back(this);
    guarded([&] { enable(); });
}

void Component::startIfLive() {
    if (started || !live_)
        return;
    started = true;
    // Joined before `start`, so that if `start` switches the component off, `catchUp` can take it
    // out again.
    joinRosters();
    guarded([&] { start(); });
}

void Component::joinRosters() {
    if (kind_->hooks.physicsStep)
        world_->stepHooks.join(*this, stepSeat);
    if (kind_->hooks.frame)
        world_->frameHooks.join(*this, frameSeat);
    if (kind_->hooks.late)
        world_->lateHooks.join(*this, lateSeat);
}

void Component::report(const MissingReference& error) {
    // A frame hook would say the same sixty times a second.
    if (!std::exchange(reported, true))
        world_->log.error("{}: {}: {}", object_->path(), kindName(), error.what());
}

void Component::schedule(float delay, std::string_view name, std::function<void()> step) {
    world_->scheduler->schedule(*this, delay, name, std::move(step));
}

void Component::cancelScheduled(std::string_view name) {
    world_->scheduler->cancel(*this, name);
}

RoutineId Component::run(Routine routine) {
    return world_->scheduler->run(*this, std::move(routine));
}

void Component::stop(RoutineId routine) {
    world_->scheduler->stop(routine);
}

} // namespace cinder
