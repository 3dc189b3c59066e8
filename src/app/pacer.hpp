#pragma once

#include <cmath>
#include <utility>

namespace cinder {

/// Decides how far each frame moves the game on. The display shows frames at an even beat, however unevenly the
/// program gets to measure them, so the jitter is spread over the following frames. No time is lost.
class Pacer {
public:
    double step(double measured, double refreshPeriod) {
        owed += measured;
        if (std::abs(measured - refreshPeriod) > refreshPeriod * onTheBeat)
            return std::fmax(std::exchange(owed, std::fmin(owed, 0.0)), 0.0);
        const double step = refreshPeriod + (owed - refreshPeriod) * catchUp;
        owed -= step;
        return step;
    }

private:
    static constexpr double onTheBeat = 0.3, catchUp = 0.1;

    double owed = 0;
};

} // namespace cinder
