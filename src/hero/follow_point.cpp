/*
 * Lowers the camera's point while the hero is in the air.
 */
#include "hero/follow_point.hpp"

namespace cinder::hero {

void FollowPoint::describe(Kind<FollowPoint>& kind) {
    kind.field("hero", &FollowPoint::hero).field("slack", &FollowPoint::slack);
}

void FollowPoint::start() {
    place = object().localPosition();
    footing = hero->object().position().y;
}

void FollowPoint::frame(float) {
    const float feet = hero->object().position().y;
    // From a footing of 2 with a slack of 6: feet at 5 keep it at 2, at 10 pull it to 4, at -1
    // drop it to -1.
    footing = hero->onGround() ? feet : std::clamp(footing, feet - slack, feet);
    object().setLocalPosition(place + Vec2{0, footing - feet});
}

} // namespace cinder::hero
