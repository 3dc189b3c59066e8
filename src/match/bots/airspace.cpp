/*
 * Tells whether a body fits with its feet at a point. The point is rounded to a cell, whose answer
 * is worked out once and then kept, so later changes to the colliders go unnoticed.
 */
#include "match/bots/airspace.hpp"

#include "match/helper.hpp"

#include <algorithm>

namespace cinder::match {

// An area 10 wide gets 10 / 0.25 + 1 = 41 columns, so its far edge has one too.
Airspace::Airspace(const Physics& physics, const Box& area, Vec2 bodySize)
    : physics(physics), area(area), bodySize(bodySize), columns(static_cast<int>(area.size().x / cell) + 1),
      rows(static_cast<int>(area.size().y / cell) + 1), known(static_cast<std::size_t>(columns * rows)) {}

bool Airspace::fits(Vec2 feet) const {
    // Rounded upwards, so that feet on a floor are clear of it.
    const int column = static_cast<int>(std::lround((feet.x - area.min.x) / cell));
    // Feet 0.5 above the bottom give 2 + 1.3 = 3.3, so row 3, at 0.75.
    const int row = static_cast<int>((feet.y - area.min.y) / cell + 1.3f);
    if (column < 0 || column >= columns || row < 0)
        return false;
    if (row >= rows)
        return true;

    std::optional<bool>& answer = known[static_cast<std::size_t>(row * columns + column)];
    if (!answer) {
        const Vec2 corner = area.min + Vec2{column, row} * cell - Vec2{bodySize.x / 2, 0};
        // True as well when the box touches nothing.
        answer =
            std::ranges::all_of(physics.overlapBox({corner, corner + bodySize}, {physics.layers({groundLayer}), false}),
                                &Collider::isOneWay);
    }
    return *answer;
}

} // namespace cinder::match
