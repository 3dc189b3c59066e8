#include "app/pacer.hpp"

#include <gtest/gtest.h>

namespace cinder {
namespace {

constexpr double period = 1.0 / 60;

TEST(Pacer, EvensOutJitterAndLosesNoTime) {
    Pacer pacer;
    double real = 0, played = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // The display is a little slower than it claims, and one frame stalls.
        const double measured = frame == 300 ? 0.25 : period * (frame % 2 == 0 ? 0.81 : 1.21);
        const double step = pacer.step(measured, period);
        real += measured;
        played += step;
        EXPECT_NEAR(step, frame == 300 ? 0.25 : period, frame == 300 ? period : period * 0.03) << frame;
    }
    EXPECT_NEAR(played, real, period);
}

} // namespace
} // namespace cinder
