/*
 * Turns the last touch point into a push whose length is at most 1.
 */
#include "match/view/joystick.hpp"

namespace cinder::match {

void Joystick::describe(Kind<Joystick>& kind) {
    kind.field("restriction", &Joystick::restriction)
        .field("snapsBack", &Joystick::snapsBack)
        .field("stick", &Joystick::stick);
}

void Joystick::loaded() {
    Touchable::loaded();
    if (restriction <= 0)
        throw ContentError{"restriction must be above 0"};
}

Vec2 Joystick::value() const {
    if (snapsBack && !isHolding())
        return Vec2{0};
    // With a restriction of 60, a touch at (120, 0) gives (1, 0) and one at (30, 0) gives (0.5,
    // 0).
    return inputPos / std::max(restriction, glm::length(inputPos));
}

} // namespace cinder::match
