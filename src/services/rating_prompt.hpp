#pragma once

#include "engine/scene/component.hpp"

namespace cinder {

/// Asks the player to rate the game, when it sees fit.
class RatingPrompt : public Component {
public:
    virtual void init(int timesOpened) = 0;
};

/// Shows its `panel` once in the life of a save, on the first start from number `startsNeeded` on.
class LocalRatingPrompt final : public RatingPrompt {
public:
    static void describe(Kind<LocalRatingPrompt>& kind);

    void init(int timesOpened) override;

private:
    Ref<Object> panel;
    int startsNeeded = 5;
};

} // namespace cinder
