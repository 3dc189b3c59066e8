#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace cinder {

/// Thrown on using something that is not there. It ends the handler that was running; the engine logs it and goes on.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwMissingReference();

/// The generation counters of one world. A counter moves on when its holder dies, and then serves another.
class Generations {
public:
    std::uint32_t* take();
    void release(std::uint32_t* counter);

private:
    std::deque<std::uint32_t> counters;
    std::vector<std::uint32_t*> unused;
};

/// What a `Ref` can point to: objects and components.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() {
        if (pool)
            pool->release(counter);
    }

    void enrol(Generations& generations) {
        pool = &generations;
        counter = generations.take();
    }

private:
    template <class T>
    friend class Ref;
    Generations* pool = nullptr;
    std::uint32_t* counter = nullptr;
};

/// A checked handle, which must not outlive its world. It is false while it is empty and once its target is removed,
/// and using it then throws `MissingReference`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& to) : Ref(&to) {}
    Ref(T* to) : target(to) {
        if (to) {
            counter = static_cast<const Referable*>(to)->counter;
            generation = *counter;
        }
    }

    /// The target, or null.
    T* get() const { return counter && *counter == generation ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        T* found = get();
        if (!found)
            throwMissingReference();
        return *found;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target = nullptr;
    const std::uint32_t* counter = nullptr;
    std::uint32_t generation = 0;
};

} // namespace cinder
