/*
 * Hands out the counters by which a `Ref` tells whether its target still lives.
 */
#include "engine/scene/ref.hpp"

namespace cinder {

void throwMissingReference() {
    throw MissingReference{"a reference is empty, or its object was removed"};
}

std::uint32_t* Generations::take() {
    // A deque grows at its end without moving its elements, so counters already handed out stay
    // valid.
    if (unused.empty())
        return &counters.emplace_back();
    std::uint32_t* counter = unused.back();
    unused.pop_back();
    return counter;
}

void Generations::release(std::uint32_t* counter) {
    // Each `Ref` to the old holder stored the earlier number, and now gives null.
    ++*counter;
    unused.push_back(counter);
}

} // namespace cinder
