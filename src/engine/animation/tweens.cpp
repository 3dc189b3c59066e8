/*
 * Keeps at most one scale tween for an object: each frame moves the tweens on, sets the scales,
 * then erases those that have ended or lost their object.
 */
#include "engine/animation/tweens.hpp"

namespace cinder {

void Tweens::scale(Object& object, Vec2 to, const Tween& tween) {
    std::erase_if(running, [&](const Running& other) { return other.object.get() == &object; });
    // Also keeps `animate` from dividing by zero seconds.
    if (tween.seconds <= 0)
        return object.setScale(to);
    running.push_back({object, object.scale(), to, tween});
}

void Tweens::animate(float dt) {
    for (auto& [object, from, to, tween, elapsed] : running) {
        elapsed += tween.realTime ? clock.realDt : dt;
        if (object)
            object->setScale(
                elapsed >= tween.seconds ? to : from + (to - from) * eased(tween.ease, elapsed / tween.seconds));
    }
    std::erase_if(running, [](const Running& one) { return !one.object || one.elapsed >= one.tween.seconds; });
}

} // namespace cinder
