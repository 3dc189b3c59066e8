#pragma once

#include "engine/animation/ease.hpp"
#include "engine/scene/world.hpp"

namespace cinder {

/// How one tween runs: for how long, with which ease, and on which clock.
struct Tween {
    float seconds = 0; ///< 0 takes effect inside the call.
    Ease ease = Ease::smooth;
    bool realTime = false; ///< Goes on in the pause.
};

/// Changes objects over time: `world().get<Tweens>().scale(panel, {1, 1}, {0.7f, Ease::back})`. A tween goes on while
/// its object is hidden, lands exactly on its target, and replaces one of the same object that is still running.
class Tweens : public System {
public:
    explicit Tweens(World& world) : clock(world.clock) {}

    /// From the scale that it has now.
    void scale(Object& object, Vec2 to, const Tween& tween);

    void animate(float dt) override;

private:
    struct Running {
        Ref<Object> object;
        Vec2 from, to;
        Tween tween;
        float elapsed = 0;
    };

    const Clock& clock;
    std::vector<Running> running;
};

} // namespace cinder
