#pragma once

#include "engine/scene/object.hpp"

#include <list>
#include <map>

namespace cinder {

struct Clock;

/// Everything that happens later than now: steps, delayed removals and routines. `Component` and `Object` state the
/// rules and are the way in.
class Scheduler {
public:
    explicit Scheduler(const Clock& worldClock) : clock(worldClock) {}

    void schedule(Component& owner, float delay, std::string_view name, std::function<void()> step);
    void cancel(const Component& owner, std::string_view name);
    void removeAfter(Object& object, float delay);

    RoutineId run(Component& owner, Routine routine);
    void stop(RoutineId id);

    /// Runs what has come due. What that schedules in turn waits for another frame.
    void runDue();

private:
    struct Pending {
        Ref<Component> owner;
        std::string_view name;
        std::function<void()> step;
        unsigned long number = 0;
    };
    struct Running {
        Routine routine;
        RoutineId id{};
        Ref<Component> owner;
        unsigned timesHidden = 0;
        double due = 0;
        long lastFrame = 0;
        bool stopped = false;

        bool over() const { return stopped || !owner || owner->object().timesHidden() != timesHidden; }
    };

    void runSteps();
    void runRoutines();
    void resume(Running& running);

    const Clock& clock;
    // By due time; a multimap keeps equal keys in the order of insertion.
    std::multimap<double, Pending> steps;
    std::multimap<double, Ref<Object>> removals;
    std::list<Running> routines;
    unsigned long issued = 0;
};

} // namespace cinder
