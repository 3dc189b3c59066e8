#pragma once

#include "engine/render/painter.hpp"

#include <algorithm>
#include <array>

namespace cinder {

/// A small convex polygon that can be cut along upright and level lines. Two polygons that share an edge, and are cut
/// along the same lines in the same order, still meet without a crack.
class Convex {
public:
    /// The space that a cut is given in: `&Corner::position` or `&Corner::inPicture`.
    using Space = Vec2 Corner::*;

    Convex() {} // NOLINT: the corners beyond `count` are left unset.
    explicit Convex(std::span<const Corner> from) {
        for (const Corner& corner : from)
            add(corner);
    }
    Convex(const Convex& other) : count(other.count) { std::copy_n(other.all.begin(), count, all.begin()); }
    Convex& operator=(const Convex& other) {
        if (this != &other)
            count = other.count, std::copy_n(other.all.begin(), count, all.begin());
        return *this;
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

    // Polygons are made, copied and cut many times a frame, so only the corners in use are ever written.
    union {
        std::array<Corner, 20> all;
    };
    std::size_t count = 0;
};

} // namespace cinder
