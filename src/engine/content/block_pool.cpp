/*
 * Serves Lua's memory requests from free lists, one for each size in grains, with `malloc` for the
 * blocks above `largestSmall`. A request goes through `resize`, which takes a new block, copies
 * and gives back the old one.
 */
#include "engine/content/block_pool.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace cinder {

void* BlockPool::resize(void* block, std::size_t oldSize, std::size_t newSize) noexcept {
    void* resized = newSize > 0 ? take(newSize) : nullptr;
    if (block && resized)
        std::memcpy(resized, block, std::min(oldSize, newSize));
    // If no memory was found, the old block stays valid and in the caller's hands, as with
    // `realloc`.
    if (block && (resized || newSize == 0))
        giveBack(block, oldSize);
    return resized;
}

void* BlockPool::take(std::size_t size) noexcept {
    if (size > largestSmall)
        return std::malloc(size);
    if (Spare*& spare = spares[grainsIn(size)])
        return std::exchange(spare, spare->next);
    try {
        return store.allocate(grainsIn(size) * grain);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The size must be the one the block was taken with, since it alone picks the heap or the list.
void BlockPool::giveBack(void* block, std::size_t size) noexcept {
    if (size > largestSmall)
        return std::free(block);
    Spare*& first = spares[grainsIn(size)];
    // The link is stored in the free block itself, so the lists need no memory of their own.
    first = new (block) Spare{first};
}

} // namespace cinder
