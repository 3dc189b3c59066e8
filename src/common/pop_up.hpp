#pragma once

#include "engine/animation/tweens.hpp"
#include "engine/ui/canvas.hpp"

namespace cinder {

/// Scales a panel in with an overshoot. It takes touches from the first moment.
inline void popIn(Object& panel, CanvasGroup& group, float seconds) {
    panel.world().get<Tweens>().scale(panel, {1, 1}, {seconds, Ease::back});
    group.blocksInput = true;
}

/// Takes it away at once.
inline void popOut(Object& panel, CanvasGroup& group) {
    panel.world().get<Tweens>().scale(panel, {0, 0}, {});
    group.blocksInput = false;
}

} // namespace cinder
