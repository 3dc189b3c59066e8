#pragma once

#include "engine/scene/world.hpp"
#include "services/sign_in.hpp"

#include <functional>

namespace cinder {

/// Signs in to a profile in the save, which is made on first use. It keeps one leaderboard, and on it the best score.
/// The profile is a stand-in, known by a number and called by `nameFor` that number, in the language of the moment.
class LocalProfile final : public SignIn, public System {
public:
    using Naming = std::function<std::string(int number)>;

    explicit LocalProfile(World& in, Naming naming = {}) : world(in), nameFor(std::move(naming)) {}

    void activate() override { active = true; }
    void authenticate(Component& asker, Answer answer) override;
    bool authenticated() const override { return signedIn; }
    std::string userId() const override;
    void reportScore(std::int64_t score, std::string_view leaderboard, Component& asker, Answer answer) override;
    void showLeaderboard() override;
    void signOut() override { signedIn = false; }

    void beginFrame() override;

private:
    struct Reply {
        Ref<Component> asker;
        Answer answer;
        bool success;
    };

    std::string profileName() const;

    World& world;
    Naming nameFor;
    std::vector<Reply> replies;
    bool active = false;
    bool signedIn = false;
};

} // namespace cinder
