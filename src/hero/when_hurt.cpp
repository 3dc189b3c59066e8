/*
 * Compares the bar's share with that of the frame before and makes the calls when it has dropped.
 */
#include "hero/when_hurt.hpp"

#include "engine/ui/bar.hpp"

namespace cinder::hero {

void WhenHurt::describe(Kind<WhenHurt>& kind) {
    kind.required("calls", &WhenHurt::calls);
}

void WhenHurt::late(float) {
    const float share = BarRef {
        object().get<Bar>()
        } -> share();
    // `lastShare` starts at 0, so a first reading of 0 or more makes no call.
    if (share < std::exchange(lastShare, share))
        calls();
}

} // namespace cinder::hero
