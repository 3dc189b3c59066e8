#pragma once

#include "playtest/session.hpp"

namespace cinder::playtest {

/// The screenshots that `--shot` asks for.
class Shots {
public:
    /// Each is "SECONDS:FILE.png". Throws `std::invalid_argument` for one that is not, or that comes after `latest`.
    Shots(const std::vector<std::string>& wanted, const Beat& beat, double latest = 1e6);

    /// Call after every frame.
    void takeDue(Session& session);
    /// Logs an error for each that is still to be taken.
    void reportMissed(Session& session) const;

private:
    std::multimap<long, std::string> files; ///< By frame.
};

} // namespace cinder::playtest
