#pragma once

#include <cstdint>

namespace cinder {

/// Seeded random numbers (SplitMix64). Unlike the standard distributions, they are the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    float between(float low, float high) { return low + (high - low) * (static_cast<float>(next() >> 40) * 0x1p-24f); }

    /// From 0 up to, but not including, `count`; 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(count)) : 0; }

private:
    std::uint64_t state;
};

} // namespace cinder
