#pragma once

#include <coroutine>
#include <utility>

namespace cinder {

struct Wait;

/// A resumable routine, which `Component::run` starts:
///
///     Routine Launcher::salvo() {
///         fire();
///         co_await seconds(0.7f);
///         fire();
///     }
///
/// Take its parameters by value, and never make one of a capturing lambda: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait);

        float seconds = 0;
        bool realTime = false;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> from) : handle(from) {}

    std::coroutine_handle<promise_type> handle;
};

/// What a routine can `co_await`. Every wait lasts until the next frame at least.
struct Wait {
    float seconds = 0;
    bool realTime = false;
};

inline Wait seconds(float length) {
    return {length, false};
}
inline Wait realSeconds(float length) {
    return {length, true};
}
/// Also while the game is paused.
inline Wait nextFrame() {
    return {0, true};
}

inline std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    seconds = wait.seconds;
    realTime = wait.realTime;
    return {};
}

/// Names one run of a routine. The default value names none.
enum class RoutineId : unsigned long {};

} // namespace cinder
