/*
 * Cuts a convex polygon along a line on one axis, in either of its corners' two spaces, by walking
 * its edges once and dealing corners to both sides.
 */
#include "engine/render/convex.hpp"

namespace cinder {

Box Convex::bounds(Space space) const {
    if (count == 0)
        return {Vec2{0}, Vec2{0}};
    Box box{all[0].*space, all[0].*space};
    for (std::size_t i = 1; i < count; ++i)
        box = box.including(all[i].*space);
    return box;
}

Convex Convex::cutBelow(Space space, int axis, float at) {
    const auto beyond = [&](const Corner& corner) { return (corner.*space)[axis] - at; };
    Convex below, above;
    for (std::size_t i = 0; i < count; ++i) {
        const Corner &from = all[i], &to = all[(i + 1) % count];
        // A corner exactly on the line goes to both sides, so its edges need no crossing point.
        if (beyond(from) <= 0)
            below.add(from);
        if (beyond(from) >= 0)
            above.add(from);

        // Always from the low end, so that the neighbour, who walks the edge the other way, gets the very same point.
        const bool rising = beyond(from) < beyond(to);
        const Corner &low = rising ? from : to, &high = rising ? to : from;
        if (beyond(low) < 0 && beyond(high) > 0) {
            // From -1 to 3 the share is 0.25. Mixing can round, so the cut coordinate is then set
            // to `at` itself and both halves lie exactly on the line.
            const float share = beyond(low) / (beyond(low) - beyond(high));
            Corner crossing{low.position + (high.position - low.position) * share,
                            low.inPicture + (high.inPicture - low.inPicture) * share,
                            mix(low.colour, high.colour, share)};
            (crossing.*space)[axis] = at;
            below.add(crossing);
            above.add(crossing);
        }
    }
    *this = above;
    return below;
}

void Convex::keepWithin(const Box& box) {
    const Box own = bounds(&Corner::position);
    for (const int axis : {0, 1}) {
        // Here the part cut off is dropped, while the upper cut keeps it and drops the rest.
        if (own.min[axis] < box.min[axis])
            cutBelow(&Corner::position, axis, box.min[axis]);
        if (own.max[axis] > box.max[axis])
            *this = cutBelow(&Corner::position, axis, box.max[axis]);
    }
}

} // namespace cinder
