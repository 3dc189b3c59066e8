/*
 * Signs a component up for touches while it is enabled, and ends its touch and its keys when it is
 * disabled.
 */
#include "engine/ui/touchable.hpp"

#include "engine/ui/rect.hpp"
#include "engine/ui/widgets.hpp"

namespace cinder {

void Touchable::loaded() {
    object().get<Rect>();
}

void Touchable::enable() {
    world().get<Widgets>().touchables.join(*this, seat);
}

void Touchable::disable() {
    seat.leave();
    keysWork = false;
    endTouch(false);
    if (const Input* input = world().find<Input>())
        followKeys(*input, false);
}

void Touchable::endTouch(bool tapped) {
    // The touch is cleared before the call, so that `touchEnded` cannot run twice for it.
    if (std::exchange(touch, std::nullopt))
        guarded([&] { touchEnded(tapped); });
}

} // namespace cinder
