#pragma once

#include <algorithm>
#include <deque>

namespace cinder::net {

/// A client's estimate of the server's clock. It trusts the quickest of the latest round trips, whose two halves can
/// differ least, and it never runs backwards.
class SharedClock {
public:
    /// A question went out at `asked` and its answer came at `answered`, both on the local clock.
    void sample(double asked, double answered, double serverTime) {
        if (asked > answered)
            return;
        if (samples.size() == samplesKept)
            samples.pop_front();
        samples.push_back({answered - asked, serverTime - (asked + answered) / 2});
    }

    void advance(double localTime) {
        if (!samples.empty())
            reading = std::max(reading, localTime + std::ranges::min(samples, {}, &Sample::roundTrip).offset);
    }

    double now() const { return reading; }
    /// Asks often at first, to settle before a match can start.
    double secondsBetweenSamples() const { return samples.size() < samplesKept ? 0.1 : 1; }

private:
    struct Sample {
        double roundTrip, offset;
    };
    static constexpr std::size_t samplesKept = 8;

    std::deque<Sample> samples;
    double reading = 0;
};

} // namespace cinder::net
