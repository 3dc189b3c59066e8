#pragma once

#include "engine/render/mesh.hpp"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>
#include <vector>

// What `Mesh::finish` leaves out: what opaque polygons drawn later cover, and the parts of a polygon that are hidden
// above and below it, which it cuts off.
namespace cinder::hiding {

/// Of each column of the screen's pixels, the stretches that are hidden by what is drawn later: the pixels whose
/// centres lie between their ends. One reaches down to the bottom of the screen, and grows as the ground and the
/// layers that stand on it are met, and the other is the longest of the rest that has been met.
///
/// It asks first of each piece of the screen, `Mesh::pieceWidth` columns wide, how high and how low the top of its
/// ground lies and how far what floats over it reaches. The columns are looked at one by one only where that leaves
/// the answer open: where something floats at the box's top or bottom, or the box covers only part of a piece whose
/// ground is not level and reaches the box.
class Hidden {
public:
    /// Nothing hidden, on a screen of that size.
    void reset(Vec2 screen);

    struct Lines {
        float above; ///< The line above which all of the box is hidden; the box's top if none of it is.
        float below; ///< The line below which all of the box is hidden; the box's bottom if none of it is.
    };
    Lines lines(const Box& box) const;
    /// Whether nothing at all is hidden under the box, in any column that its queries look at: then each of its
    /// lines is its own edge. Most of what is drawn last, in front, is met while this holds.
    bool clearUnder(const Box& box) const;

    /// Of the columns whose centres lie within it.
    void cover(const Box& box);
    /// Of the columns whose centres lie within a convex polygon: each side gives the top or the bottom of those that
    /// it passes over.
    void cover(std::span<const Mesh::Vertex> corners);

private:
    struct Stretch {
        float top = 0, bottom = 0;

        bool empty() const { return bottom <= top; }
        /// Or meets: the pixels on a line that two share are filled by one of them. Both ends of such a line are
        /// worked out on their own, and may differ in their last bits.
        bool overlaps(float from, float to) const { return from < bottom + 1e-3f && to > top - 1e-3f; }
    };
    struct Column {
        Stretch ground, floating;

        void add(float top, float bottom);
    };
    /// Of the columns of one piece of the screen.
    struct Piece {
        /// From the highest to the lowest top of their ground.
        Stretch ground;
        /// From the highest top to the lowest bottom of what floats over them, if anything does.
        Stretch floating{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    };

    /// Of the screen's columns, the one at or left of x, and the one at or right of it. Within the screen a
    /// conversion to a whole number is the floor, and std::floor and std::ceil cost a good deal more here.
    std::size_t columnAtOrBefore(float x) const { return static_cast<std::size_t>(onScreen(x)); }
    std::size_t columnAtOrAfter(float x) const {
        const float within = onScreen(x);
        const auto whole = static_cast<std::size_t>(within);
        return whole + (static_cast<float>(whole) < within ? 1 : 0);
    }
    float onScreen(float x) const { return std::clamp(x, 0.0f, static_cast<float>(columns.size() - 1)); }
    /// The columns that a box's queries look at.
    std::pair<std::size_t, std::size_t> columnsUnder(const Box& box) const {
        return {columnAtOrBefore(box.min.x - 0.5f), columnAtOrAfter(box.max.x - 0.5f)};
    }
    /// After a change to the columns from `first` to `last`.
    void summarise(std::size_t first, std::size_t last);

    std::vector<Column> columns;
    std::vector<Piece> pieces;
    std::vector<Stretch> extents; ///< Of a polygon being covered, kept to be used again.
};

/// An upright rectangle that changes colour only from its top to its bottom, such as a band of sky, can be cut
/// short from below without changing a pixel of what is left.
bool trimmable(std::span<const Mesh::Vertex> corners, const Box& bounds);

/// A polygon can be cut along upright and level lines if it changes evenly, and if either it meets no other, or
/// its sides are all upright and level: the corners that a cut puts on them then lie exactly on its neighbours' sides.
bool cuttable(const Mesh::Polygon& polygon, std::span<const Mesh::Vertex> ring);

/// An upright strip of a polygon, and how far up and down it is to be kept.
struct Piece {
    float left, right, top, bottom;

    bool empty() const { return top >= bottom; }
};

/// Divides the box into strips, one for each piece of the screen that it crosses, and finds how far up and down each
/// is to be kept: a pixel more than is hidden, so that no pixel is left to the rules of who owns an edge. Strips side
/// by side that are kept alike are one. Returns whether all of the box is hidden.
bool piecesOf(const Box& bounds, const Hidden& covers, std::vector<Piece>& pieces);

/// What cutting polygons works with, kept from one to the next.
struct Cutting {
    std::vector<Piece> pieces;
    std::vector<Mesh::Vertex> whole, ring, spare;
};

/// What `Mesh::finish` works in, kept from one frame to the next so that a frame allocates nothing there.
struct Room {
    Hidden hidden;
    Cutting cutting;
    std::vector<Mesh::Polygon> kept;
    std::vector<Mesh::Vertex> ordered;
};

/// Cuts off what is hidden above and below it, in its pieces if that saves more than their triangles cost. The
/// pieces' vertices go at the end.
void cutHidden(const Mesh::Polygon& polygon, std::span<const Mesh::Vertex> corners, const Box& bounds, Cutting& cutting,
               std::vector<Mesh::Vertex>& vertices, std::vector<Mesh::Polygon>& kept);

/// Joins a piece of a band to the one drawn just before it, where they meet side by side and are cut alike: the band
/// went in pieces only so that what hides a part of it could leave that part out, and each piece costs its triangles.
bool joined(Mesh::Polygon& later, const Mesh::Polygon& earlier, std::vector<Mesh::Vertex>& vertices);

} // namespace cinder::hiding
