#pragma once

#include "engine/base/math.hpp"
#include "engine/base/roster.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/routine.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace cinder {

class Object;
class World;
struct Contact;
struct KindInfo;
template <class T>
class Kind;

/// Draws the editing marks of `playtest run --outlines`, in world space.
class Marks {
public:
    virtual ~Marks() = default;
    virtual void line(Vec2 from, Vec2 to, Colour colour) = 0;
    virtual void circle(Vec2 centre, float radius, Colour colour) = 0;
};

/// A behaviour on an object. Override the hooks that you need, publicly; the others cost nothing.
/// A component is *live* while it is switched on and its object is shown.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Every field of the scene or copy has been read, and nothing has woken. The place to check fields against each
    /// other and throw `ContentError`. Templates are checked this way too, so touch nothing outside the own objects.
    virtual void loaded() {}
    /// Once, when the object is first shown, even if switched off. All that are shown together wake before any is
    /// enabled.
    virtual void wake() {}
    /// Each time it becomes live.
    virtual void enable() {}
    /// Once, while live, before its first frame or physics step.
    virtual void start() {}
    virtual void physicsStep(float /*dt*/) {}
    /// Also runs in the pause, with a `dt` of 0.
    virtual void frame(float /*dt*/) {}
    /// After the frame's steps, routines and animation.
    virtual void late(float /*dt*/) {}
    /// Each time it stops being live, and so also before `destroy`.
    virtual void disable() {}
    /// Just before its object is removed, if it ever woke.
    virtual void destroy() {}
    virtual void appPaused(bool /*paused*/) {}
    virtual void appQuit() {}
    virtual void drawMarks(Marks&) const {}
    /// The animation parameters that it may set, each with the object whose animator it sets them on, so that a check
    /// can find those the animator lacks. Setting one that is missing does nothing, and so hides a mistake.
    using ParameterUse = std::function<void(const Object& animated, std::string_view parameter)>;
    virtual void parametersSet(const ParameterUse&) const {}

    // Contacts also reach a component that is switched off.
    virtual void triggerBegan(const Contact&) {}
    virtual void triggerStays(const Contact&) {}
    virtual void triggerEnded(const Contact&) {}
    virtual void collisionBegan(const Contact&) {}
    virtual void collisionStays(const Contact&) {}
    virtual void collisionEnded(const Contact&) {}

    Object& object() const { return *object_; }
    World& world() const { return *world_; }
    const KindInfo& kind() const { return *kind_; }
    const std::string& kindName() const;

    bool enabled() const { return enabled_; }
    bool live() const { return live_; }
    void setEnabled(bool enabled);
    void switchOn() { setEnabled(true); }
    void switchOff() { setEnabled(false); }

    /// Runs a step after a delay in game time. Every scheduling is a run of its own. Hiding and switching off do not
    /// stop it; only removal and `cancelScheduled` do. Steps that are due together run by due time, then in the order
    /// of scheduling. The name, which the trace shows, must outlive the run.
    void schedule(float delay, std::string_view name, std::function<void()> step);
    template <class T>
    void schedule(float delay, std::string_view name, void (T::*step)()) {
        schedule(delay, name, [self = static_cast<T*>(this), step] { (self->*step)(); });
    }
    /// Drops the pending runs of one step, or of all.
    void cancelScheduled(std::string_view name = {});

    /// Runs a routine up to its first wait, and from then on as it comes due. It goes on while the component is
    /// switched off, and ends when the object is hidden.
    RoutineId run(Routine routine);
    void stop(RoutineId routine);

    /// Calls a handler of this component from outside it: a missing reference ends the handler, not the caller.
    template <class Handler>
    void guarded(Handler&& handler) {
        try {
            handler();
        } catch (const MissingReference& error) {
            report(error);
        }
    }

private:
    friend class Builder;
    friend class Object;
    friend class World;

    void wakeIfShown();
    void catchUp();
    void startIfLive();
    void joinRosters();
    void report(const MissingReference& error);

    Object* object_ = nullptr;
    World* world_ = nullptr;
    const KindInfo* kind_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool woken = false;
    bool started = false;
    bool reported = false;
    Roster<Component>::Seat stepSeat, frameSeat, lateSeat;
};

} // namespace cinder
