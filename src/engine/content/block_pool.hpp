#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>

namespace cinder {

/// Memory for Lua, which asks for hundreds of thousands of small blocks and then gives them all back at once. Small
/// blocks are cut from large ones and recycled by size, and so never reach the general heap or fragment it.
class BlockPool {
public:
    /// As `realloc`, given the old size. A new size of 0 frees the block. Returns null if there is no memory.
    void* resize(void* block, std::size_t oldSize, std::size_t newSize) noexcept;

private:
    static constexpr std::size_t grain = alignof(std::max_align_t), largestSmall = 512;
    struct Spare {
        Spare* next;
    };

    static std::size_t grainsIn(std::size_t size) { return (size + grain - 1) / grain; }
    void* take(std::size_t size) noexcept;
    void giveBack(void* block, std::size_t size) noexcept;

    std::pmr::monotonic_buffer_resource store{1 << 16};
    std::array<Spare*, largestSmall / grain + 1> spares{};
};

} // namespace cinder
