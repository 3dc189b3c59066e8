#pragma once

#include "hero/controller.hpp"

namespace cinder::hero {

/// For the point on the hero that the camera follows: it keeps the height of the last footing through a jump, so that
/// the ground stays in view, and goes along with any fall below that.
class FollowPoint : public Component {
public:
    static void describe(Kind<FollowPoint>& kind);
    void start() override;
    void frame(float dt) override;

private:
    Ref<HeroController> hero;
    float slack = 6; ///< The furthest that it stays behind.
    Vec2 place{0};
    float footing = 0;
};

} // namespace cinder::hero
