#pragma once

#include "engine/render/painter.hpp"

#include <array>

namespace cinder {

/// A small convex polygon that can be cut along upright and level lines. Two polygons that share an edge, and are cut
/// along the same lines in the same order, still meet without a crack.
class Convex {
public:
    /// The space that a cut is given in: `&Corner::position` or `&Corner::inPicture`.
    using Space = Vec2 Corner::*;

    Convex() = default;
    explicit Convex(std::span<const Corner> from) {
        for (const Corner& corner : from)
            add(corner);
    }

    std::span<Corner> corners() { return {all.data(), count}; }
    bool empty() const { return count < 3; }
    Box bounds(Space space) const;

    /// Cuts off and returns what lies below `at` on that axis.
    Convex cutBelow(Space space, int axis, float at);
    void keepWithin(const Box& box);

private:
    void add(const Corner& corner) {
        if (count < all.size())
            all[count++] = corner;
    }

    std::array<Corner, 20> all;
    std::size_t count = 0;
};

} // namespace cinder
