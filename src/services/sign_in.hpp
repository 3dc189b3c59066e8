#pragma once

#include "engine/scene/component.hpp"

namespace cinder {

/// The player's account and the leaderboard: `world().get<SignIn>()`.
///
/// An answer comes at the beginning of a later frame, and not at all if the asker has been removed by then.
class SignIn {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~SignIn() = default;

    /// Nobody can sign in before this. It may be called any number of times.
    virtual void activate() = 0;
    virtual void authenticate(Component& asker, Answer answer) = 0;
    virtual bool authenticated() const = 0;
    /// Empty while signed out.
    virtual std::string userId() const = 0;
    virtual void reportScore(std::int64_t score, std::string_view leaderboard, Component& asker, Answer answer) = 0;
    virtual void showLeaderboard() = 0;
    virtual void signOut() = 0;
};

/// What a scene shows the local leaderboard on. It makes itself the world's single one.
class LeaderboardScreen : public Component {
public:
    virtual void open(const std::string& userId, int bestScore) = 0;
};

} // namespace cinder
