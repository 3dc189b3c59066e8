/*
 * Colours and a box outline for drawing marks.
 */
#pragma once

#include "engine/render/geometry.hpp"
#include "engine/scene/component.hpp"

// For the editing marks of `playtest run --outlines`.

namespace cinder::match {

inline constexpr Colour yellow{1, 0.92f, 0}, red{1, 0, 0}, translucentRed{1, 0, 0, 0.5f};
inline constexpr Colour magenta{1, 0, 1}, cyan{0, 1, 1};

inline void markBox(Marks& marks, const Box& box, Colour colour) {
    // The corners go round the box, so neighbours share an edge; the remainder joins corner 3 back
    // to corner 0.
    const Vec2 corners[] = {box.min, box.at({1, 0}), box.max, box.at({0, 1})};
    for (int i = 0; i < 4; ++i)
        marks.line(corners[i], corners[(i + 1) % 4], colour);
}

} // namespace cinder::match
