#pragma once

#include <gmock/gmock.h>

namespace cinder {

/// Matches what `Stage::timesOf` gives. Every link of a chain of steps may add up to a frame.
inline auto at(std::initializer_list<double> times, double within = 0.1) {
    return testing::Pointwise(testing::DoubleNear(within), std::vector<double>{times});
}

} // namespace cinder
