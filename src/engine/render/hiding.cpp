/*
 * Keeps, for the columns of the screen, which heights are covered by polygons drawn later, and
 * uses that to cut hidden parts off polygons drawn earlier. `Mesh::finish` walks its polygons from
 * last drawn to first: `piecesOf` asks `Hidden` what to keep, `cutHidden` trims or splits the
 * polygon, `cover` then records what it hides, and `joined` merges neighbouring bands again.
 * `Hidden` must be reset for the screen size before any query. Its queries rely on a summary of
 * each group of columns, so a change to the columns has to be followed by `summarise`. Where a
 * record is incomplete, more is drawn than need be, not less.
 */
#include "engine/render/hiding.hpp"

#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace cinder::hiding {
namespace {

// A share of 0 gives `from` and a share of 1 gives `to`; position, place on the page and colour
// all move in proportion between them.
Mesh::Vertex mixed(const Mesh::Vertex& from, const Mesh::Vertex& to, float share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        // Equal channels skip the arithmetic, so a flat colour comes through unchanged. Otherwise
        // the result is rounded: 10 and 20 at a share of 0.25 give 12.5, stored as 13. The
        // difference is taken as an int, so it may be negative.
        return a == b ? a : static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    const Pixel& a = from.colour;
    const Pixel& b = to.colour;
    return {from.position + (to.position - from.position) * share,
            from.onPage + (to.onPage - from.onPage) * share,
            {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)}};
}

/// Brings its top corners down to one line and its bottom corners up to another.
void trim(std::span<Mesh::Vertex> corners, const Box& bounds, float top, float bottom) {
    // The corners are overwritten one by one while both ends of an upright side are still needed,
    // so the mixing reads from this copy. It has room for exactly four.
    std::array<Mesh::Vertex, 4> whole;
    std::ranges::copy(corners, whole.begin());
    // Compares exactly and dereferences what it finds unchecked: there must be a corner at both
    // heights for each x. `trimmable` establishes this before `trim` is called.
    const auto at = [&](float x, float y) {
        return *std::ranges::find_if(whole,
                                     [&](const Mesh::Vertex& c) { return c.position.x == x && c.position.y == y; });
    };
    for (Mesh::Vertex& corner : corners) {
        const float line = corner.position.y == bounds.min.y ? top : bottom;
        const Mesh::Vertex& upper = at(corner.position.x, bounds.min.y);
        // The share is measured down the full side, so the colour gradient keeps its place: with a
        // box from 0 to 100 and a bottom line of 75, the new lower corner is three quarters of the
        // way to the old one.
        corner = mixed(upper, at(corner.position.x, bounds.max.y), (line - bounds.min.y) / bounds.size().y);
        // Mixing may round to just beside the line. Setting it outright lets bands that are cut
        // alike compare equal in `joined`.
        corner.position.y = line;
    }
}

/// Keeps what lies on the lower side of `at` along that axis, or the upper if `upper`. `kept` is room to work in.
void cut(std::vector<Mesh::Vertex>& polygon, std::vector<Mesh::Vertex>& kept, int axis, float at, bool upper) {
    // Signed distance past the cut: negative on the side that is kept, zero on the line, positive
    // on the side that is dropped.
    const auto beyond = [&](const Mesh::Vertex& vertex) {
        return upper ? at - vertex.position[axis] : vertex.position[axis] - at;
    };
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Mesh::Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        // A corner on the line is kept here, and the strict signs below add no crossing for it, so
        // it appears once. A square from 0 to 10 cut at x = 4, keeping the lower side, gives two
        // old corners and two crossings.
        if (beyond(from) <= 0)
            kept.push_back(from);
        if ((beyond(from) < 0 && beyond(to) > 0) || (beyond(from) > 0 && beyond(to) < 0)) {
            // From the low end, so that a neighbour who walks the edge the other way gets the very same point.
            const bool rising = from.position[axis] < to.position[axis];
            const Mesh::Vertex &low = rising ? from : to, &high = rising ? to : from;
            Mesh::Vertex crossing =
                mixed(low, high, (at - low.position[axis]) / (high.position[axis] - low.position[axis]));
            crossing.position[axis] = at;
            kept.push_back(crossing);
        }
    }
    // The result lands in `polygon`, and the old storage stays in `kept` for the next cut. A
    // polygon wholly beyond the line comes out empty.
    polygon.swap(kept);
}

/// Whether its picture and colour change evenly across it, so that any part of it looks as it did in the whole.
bool even(std::span<const Mesh::Vertex> ring) {
    // Takes three corners as a reference: the first, the one farthest from it, and the one
    // farthest off the line between those two. They fix one even change across the plane, which
    // every corner must then fit.
    const Vec2 origin = ring[0].position;
    std::size_t far = 0, wide = 0;
    for (std::size_t i = 1; i < ring.size(); ++i)
        if (glm::distance(ring[i].position, origin) > glm::distance(ring[far].position, origin))
            far = i;
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 along = ring[far].position - origin;
    for (std::size_t i = 1; i < ring.size(); ++i)
        if (std::abs(cross(along, ring[i].position - origin)) > std::abs(cross(along, ring[wide].position - origin)))
            wide = i;
    // Twice the signed area of the reference triangle. It is zero when the corners lie on one
    // line, and would then be divided by below.
    const float area = cross(along, ring[wide].position - origin);
    if (area == 0)
        return false;
    const auto channels = [](Pixel pixel) { return glm::vec4{pixel.r, pixel.g, pixel.b, pixel.a}; };
    for (const Mesh::Vertex& vertex : ring) {
        const Vec2 offset = vertex.position - origin;
        // The two weights express a corner in terms of the reference sides. In a square with
        // origin (0,0), far (10,10) and wide (10,0), the corner (0,10) gets 1 and -1, so its
        // expected values are origin + far - wide.
        const float toFar = cross(offset, ring[wide].position - origin) / area;
        const float toWide = cross(along, offset) / area;
        const auto expected = [&](auto value) {
            return value(ring[0]) + (value(ring[far]) - value(ring[0])) * toFar +
                   (value(ring[wide]) - value(ring[0])) * toWide;
        };
        const Vec2 onPage = expected([](const Mesh::Vertex& v) { return v.onPage; });
        const glm::vec4 colour = expected([&](const Mesh::Vertex& v) { return channels(v.colour); });
        // Colours are stored as whole numbers, so a difference of one step is accepted as
        // rounding. Places on the page get a far tighter limit.
        if (glm::any(glm::greaterThan(glm::abs(onPage - vertex.onPage), Vec2{1e-6f})) ||
            glm::any(glm::greaterThan(glm::abs(colour - channels(vertex.colour)), glm::vec4{1})))
            return false;
    }
    return true;
}

/// Of a polygon that goes round its centre, which is of one colour all over.
Mesh::Vertex centreOf(std::span<const Mesh::Vertex> corners) {
    // The mean of the corners lies inside a convex ring, so triangles can fan out from it. The
    // first corner's colour stands for them all.
    Mesh::Vertex centre{Vec2{0}, Vec2{0}, corners[0].colour};
    for (const Mesh::Vertex& corner : corners) {
        centre.position += corner.position / static_cast<float>(corners.size());
        centre.onPage += corner.onPage / static_cast<float>(corners.size());
    }
    return centre;
}

/// Of a polygon that is an upright rectangle with its colours running only up and down it: its box.
std::optional<Box> bandBox(const Mesh::Polygon& polygon, const std::vector<Mesh::Vertex>& vertices) {
    // `joined` moves corners sideways without adjusting `onPage`, which would stretch a picture,
    // so polygons with a page are turned down.
    if (polygon.vertexCount != 4 || polygon.aroundCentre || polygon.page >= 0)
        return std::nullopt;
    const std::span corners{vertices.data() + polygon.firstVertex, 4};
    Box box{corners[0].position, corners[0].position};
    for (const Mesh::Vertex& corner : corners)
        box = box.including(corner.position);
    for (const Mesh::Vertex& corner : corners) {
        const Vec2 at = corner.position;
        // Exact comparison: a corner even slightly off the box's edges means that this is not an
        // upright rectangle.
        if ((at.x != box.min.x && at.x != box.max.x) || (at.y != box.min.y && at.y != box.max.y))
            return std::nullopt;
        for (const Mesh::Vertex& other : corners)
            if (other.position.y == at.y && other.colour != corner.colour)
                return std::nullopt;
    }
    return box;
}

} // namespace

namespace {

// Columns are grouped at the same width at which `piecesOf` divides boxes, so the inside of a
// strip falls within one group.
constexpr auto pieceColumns = static_cast<std::size_t>(Mesh::pieceWidth);

/// std::floor, which costs a good deal more here, of what lies within reach of the screen.
float floorOf(float x) {
    // Written as a negation so that NaN also goes to std::floor; converting NaN or a number too
    // large for an int is undefined.
    if (!(std::abs(x) < 1e7f))
        return std::floor(x);
    // The conversion cuts towards zero, which is one too high for negative fractions: -2.5 becomes
    // -2, and the next line makes it -3.
    const auto whole = static_cast<float>(static_cast<int>(x));
    return whole > x ? whole - 1 : whole;
}

} // namespace

void Hidden::reset(Vec2 screen) {
    // At least one column exists, so `columns.size() - 1` cannot wrap round. The ground starts
    // below the centres of the last row and hides none of them: on a screen 720 high it begins at
    // 719.75, while the last centres are at 719.5. A cover that reaches 720 meets it and becomes
    // part of it.
    columns.assign(static_cast<std::size_t>(std::max(screen.x, 1.0f)), {{screen.y - 0.25f, screen.y + 1}, {}});
    // Rounded up, so that a last, narrower group gets its summary too.
    pieces.assign((columns.size() + pieceColumns - 1) / pieceColumns, {{screen.y - 0.25f, screen.y - 0.25f}});
}

void Hidden::Column::add(float top, float bottom) {
    // The floating stretch is absorbed first, since the union may reach the ground when neither
    // did alone. With ground from 600 and floating 300 to 400, adding 390 to 610 makes 300 to 610,
    // and the ground then rises to 300.
    if (floating.overlaps(top, bottom))
        top = std::min(top, floating.top), bottom = std::max(bottom, floating.bottom), floating = {};
    // What meets neither stretch replaces the floating one only if it is longer. The shorter is
    // forgotten, which costs some drawing but never hides a visible pixel.
    if (ground.overlaps(top, bottom))
        ground.top = std::min(ground.top, top);
    else if (bottom - top > floating.bottom - floating.top)
        floating = {top, bottom};
}

// Rebuilds whole groups, including columns outside the range, because the extremes of a group
// cannot be had from the changed columns alone.
void Hidden::summarise(std::size_t first, std::size_t last) {
    for (std::size_t piece = first / pieceColumns; piece <= last / pieceColumns; ++piece) {
        Piece summary{{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}};
        for (std::size_t x = piece * pieceColumns, end = std::min(x + pieceColumns, columns.size()); x < end; ++x) {
            const Column& each = columns[x];
            // Both ends come from the tops of the ground: tops of 500 and 620 give 500 to 620, and
            // equal ends mean that the ground is level.
            summary.ground = {std::min(summary.ground.top, each.ground.top),
                              std::max(summary.ground.bottom, each.ground.top)};
            // An empty stretch is left out, since its zeros would draw the summary up to the top
            // of the screen.
            if (!each.floating.empty())
                summary.floating = {std::min(summary.floating.top, each.floating.top),
                                    std::max(summary.floating.bottom, each.floating.bottom)};
        }
        pieces[piece] = summary;
    }
}

// For each end of the box, looks in every column for a stretch that holds that end. `below`
// collects the lowest start of those stretches and `above` the highest finish, so that the lines
// hold for all columns at once. One column that leaves an end bare settles that end as not hidden.
Hidden::Lines Hidden::lines(const Box& box) const {
    float below = 0, above = box.max.y;
    bool hiddenBelow = true, hiddenAbove = true;
    const auto [first, last] = columnsUnder(box);
    for (std::size_t x = first; x <= last && (hiddenBelow || hiddenAbove);) {
        const std::size_t piece = x / pieceColumns, end = std::min((piece + 1) * pieceColumns, columns.size()) - 1;
        const std::size_t stop = std::min(end, last);
        const Piece& summary = pieces[piece];
        const auto clear = [&](float line) { return line < summary.floating.top || line > summary.floating.bottom; };
        // A column or two of a piece, such as a strip's reach past its own piece, is sooner looked at than the piece.
        if (stop - x >= 2 && clear(box.min.y) && clear(box.max.y)) {
            // Then only the ground matters, and the piece may answer for all of its columns that are asked about: for
            // all of them if they are all of its columns, or its ground is level, and otherwise if the box's ends lie
            // beyond the tops of all of its ground.
            const Stretch& ground = summary.ground;
            const bool whole = (x == piece * pieceColumns && stop == end) || ground.top == ground.bottom;
            const bool belowKnown = !hiddenBelow || whole || box.max.y <= ground.top,
                       aboveKnown = !hiddenAbove || whole || box.min.y < ground.top || box.min.y >= ground.bottom;
            if (belowKnown && aboveKnown) {
                // With tops from 500 to 620 over a whole piece, a box that ends at 700 is hidden
                // below 620 throughout. If it ends at 600, the column whose top is 620 leaves its
                // bottom bare. `above` needs no change, as ground that holds the box's top hides
                // everything down to its bottom.
                hiddenBelow = hiddenBelow && box.max.y > ground.bottom, below = std::max(below, ground.bottom);
                hiddenAbove = hiddenAbove && box.min.y >= ground.bottom;
                x = stop + 1;
                continue;
            }
        }
        for (; x <= stop && (hiddenBelow || hiddenAbove); ++x) {
            const Column& each = columns[x];
            // The finish of the stretch counts and its start does not, because the pixels in
            // question lie just above the box's bottom. The test for the top is the mirror image.
            // With floating 300 to 400, a box from 200 to 400 gets `below` 300, and one from 350
            // to 500 gets `above` 400.
            if (box.max.y <= each.floating.bottom && box.max.y > each.floating.top)
                below = std::max(below, each.floating.top);
            else if (box.max.y > each.ground.top)
                below = std::max(below, each.ground.top);
            else
                hiddenBelow = false;
            if (box.min.y >= each.floating.top && box.min.y < each.floating.bottom)
                above = std::min(above, each.floating.bottom);
            else if (box.min.y < each.ground.top)
                hiddenAbove = false;
        }
    }
    return {hiddenAbove ? above : box.min.y, hiddenBelow ? below : box.max.y};
}

// Judges by the summaries of whole groups, so false may only mean that it cannot tell; `piecesOf`
// then asks `lines`.
bool Hidden::clearUnder(const Box& box) const {
    const auto [first, last] = columnsUnder(box);
    for (std::size_t piece = first / pieceColumns; piece <= last / pieceColumns; ++piece) {
        const Piece& summary = pieces[piece];
        // Above the ground, and neither end within what floats there.
        const Stretch& floating = summary.floating;
        // A stretch strictly inside the box counts as clear: it hides only the middle, which
        // cutting from above and below cannot remove.
        const bool clearOfFloating = floating.empty() || box.max.y <= floating.top || box.min.y >= floating.bottom ||
                                     (box.min.y < floating.top && box.max.y > floating.bottom);
        if (box.max.y > summary.ground.top || !clearOfFloating)
            return false;
    }
    return true;
}

void Hidden::cover(const Box& box) {
    // A box from 10.7 to 20 gives columns 11 to 19, whose centres run from 11.5 to 19.5.
    const std::size_t first = columnAtOrBefore(box.min.x + 0.5f), last = columnAtOrAfter(box.max.x - 1.5f);
    for (std::size_t x = first; x <= last; ++x) {
        const float centre = static_cast<float>(x) + 0.5f;
        // A box beside the screen is clamped to the edge column, so the centre has to be tested
        // again.
        if (centre > box.min.x && centre < box.max.x)
            columns[x].add(box.min.y, box.max.y);
    }
    summarise(first, last);
}

void Hidden::cover(std::span<const Mesh::Vertex> corners) {
    Box bounds{corners[0].position, corners[0].position};
    for (const Mesh::Vertex& corner : corners)
        bounds = bounds.including(corner.position);
    const std::size_t first = columnAtOrBefore(bounds.min.x + 0.5f), last = columnAtOrAfter(bounds.max.x - 1.5f);
    // A polygon too narrow to hold a centre covers nothing, and the unsigned size below could
    // wrap: zero width at x = 10.5 gives first 11 and last 9.
    if (first > last)
        return;
    // Starts inside out, top at the bottom and bottom at the top, so that the first side to pass
    // over a column sets both ends and an untouched column fails the test at the end.
    extents.assign(last - first + 1, {bounds.max.y, bounds.min.y});
    for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
        Vec2 from = corners[previous].position, to = corners[i].position;
        // An upright side would divide by zero, and the sides that meet its ends already supply
        // the heights there.
        if (from.x == to.x)
            continue;
        if (from.x > to.x)
            std::swap(from, to);
        const float slope = (to.y - from.y) / (to.x - from.x);
        for (std::size_t x = std::max(columnAtOrAfter(from.x - 0.5f), first),
                         end = std::min(columnAtOrBefore(to.x - 0.5f), last);
             x <= end; ++x) {
            const float centre = static_cast<float>(x) + 0.5f;
            // Both ends count here, so a centre exactly at a corner is seen by both sides that
            // meet there. The test also drops columns that come only from clamping to the screen.
            if (centre < from.x || centre > to.x)
                continue;
            Stretch& extent = extents[x - first];
            // A side from (0,0) to (10,20) passes column 3, whose centre is 3.5, at a height of 7.
            const float y = from.y + (centre - from.x) * slope;
            extent.top = std::min(extent.top, y), extent.bottom = std::max(extent.bottom, y);
        }
    }
    for (std::size_t x = first; x <= last; ++x) {
        const float centre = static_cast<float>(x) + 0.5f;
        if (const Stretch& extent = extents[x - first];
            centre > bounds.min.x && centre < bounds.max.x && extent.top < extent.bottom)
            columns[x].add(extent.top, extent.bottom);
    }
    summarise(first, last);
}

bool trimmable(std::span<const Mesh::Vertex> corners, const Box& bounds) {
    if (corners.size() != 4)
        return false;
    for (const Mesh::Vertex& corner : corners) {
        if ((corner.position.x != bounds.min.x && corner.position.x != bounds.max.x) ||
            (corner.position.y != bounds.min.y && corner.position.y != bounds.max.y))
            return false;
        bool facing = false; // A corner straight above or below, on the other side.
        for (const Mesh::Vertex& other : corners) {
            if (other.position.y == corner.position.y && other.colour != corner.colour)
                return false;
            facing = facing || (other.position.x == corner.position.x && other.position.y != corner.position.y);
        }
        // Every corner needs its partner on the same upright side, which `trim` looks up. This
        // also rules out a box of no height, by which `trim` would divide.
        if (!facing)
            return false;
    }
    return true;
}

bool cuttable(const Mesh::Polygon& polygon, std::span<const Mesh::Vertex> ring) {
    if (ring.size() < 3)
        return false;
    if (!polygon.apart)
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vec2 from = ring[i].position, to = ring[(i + 1) % ring.size()].position;
            if (from.x != to.x && from.y != to.y)
                return false;
        }
    return even(ring);
}

bool piecesOf(const Box& bounds, const Hidden& covers, std::vector<Piece>& pieces) {
    pieces.clear();
    if (bounds.min.x < bounds.max.x && covers.clearUnder(bounds)) {
        pieces.push_back({bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y});
        return false;
    }
    // A box without width never enters the loop and is reported as hidden with no pieces, so the
    // caller must not read `pieces` after a true result.
    bool allHidden = true;
    for (float left = bounds.min.x; left < bounds.max.x;) {
        // The next multiple of the width strictly right of `left`, so the loop always advances. If
        // the width were 64, a left of 70 would give 128, and 128 would give 192.
        const float right = std::min(bounds.max.x, (floorOf(left / Mesh::pieceWidth) + 1) * Mesh::pieceWidth);
        const Box strip{{left, bounds.min.y}, {right, bounds.max.y}};
        const auto [above, below] = covers.lines(strip);
        // What is hidden from above meets what is hidden from below, or it is kept a pixel beyond both.
        const bool hidden = above >= below;
        // In a box from 0 to 100 with `above` 30 and `below` 80, 29 to 81 is kept. A hidden strip
        // gets both ends at the box's bottom, which makes it empty and lets hidden neighbours
        // merge.
        const float top = hidden ? bounds.max.y : std::max(above - 1, bounds.min.y),
                    bottom = hidden ? bounds.max.y : std::min(below + 1, bounds.max.y);
        allHidden = allHidden && hidden;
        if (!pieces.empty() && pieces.back().bottom == bottom && pieces.back().top == top)
            pieces.back().right = right;
        else
            pieces.push_back({left, right, top, bottom});
        left = right;
    }
    return allHidden;
}

void cutHidden(const Mesh::Polygon& polygon, std::span<const Mesh::Vertex> corners, const Box& bounds, Cutting& cutting,
               std::vector<Mesh::Vertex>& vertices, std::vector<Mesh::Polygon>& kept) {
    std::vector<Piece>& pieces = cutting.pieces;
    // Both start at the opposite edge, so the first strip that is not empty sets them. At least
    // one such strip is needed, which holds because `Mesh::finish` skips polygons that are wholly
    // hidden.
    float highest = bounds.max.y, lowest = bounds.min.y, savedApart = 0;
    for (const Piece& each : pieces) {
        if (each.empty()) {
            // An empty strip saves its full height and puts no limit on the common cut.
            savedApart += bounds.size().y * (each.right - each.left);
            continue;
        }
        highest = std::min(highest, each.top), lowest = std::max(lowest, each.bottom);
        savedApart += (bounds.max.y - each.bottom + each.top - bounds.min.y) * (each.right - each.left);
    }
    if (savedApart == 0) {
        kept.push_back(polygon);
        return;
    }
    // What one cut across the full width would save, keeping everything from the highest top to
    // the lowest bottom.
    const float savedWhole = (bounds.max.y - lowest + highest - bounds.min.y) * bounds.size().x;
    // A rectangular strip takes two triangles, so every strip beyond the first must earn two
    // triangles' worth of pixels. With a single strip both sides are zero, and it is replaced by
    // its equal.
    if (savedApart - savedWhole <= Mesh::pixelsForATriangle * 2 * static_cast<float>(pieces.size() - 1))
        pieces = {{bounds.min.x, bounds.max.x, highest, lowest}};
    // Trimmed in place, a band keeps its corners in their order, and so its triangles and its colours.
    if (pieces.size() == 1 && trimmable(corners, bounds)) {
        Mesh::Vertex* first = vertices.data() + polygon.firstVertex;
        // A centre, where there is one, is stored ahead of the corners and must not be trimmed as
        // one of them.
        const std::span moved{first + (polygon.aroundCentre ? 1 : 0), corners.size()};
        trim(moved, bounds, highest, lowest);
        // What was cut off by the edge of the screen may still go round a centre, which moves with the corners.
        if (polygon.aroundCentre)
            *first = centreOf(moved);
        kept.push_back(polygon);
        return;
    }

    // The corners are among the vertices, which the pieces add to.
    cutting.whole.assign(corners.begin(), corners.end());
    std::vector<Mesh::Vertex>& ring = cutting.ring;
    for (const Piece& each : pieces) {
        if (each.empty())
            continue;
        ring.assign(cutting.whole.begin(), cutting.whole.end());
        // Cuts along the box's own edges are skipped, so corners there keep their exact values.
        // Strips side by side cut the same ring at the same x and so share their points.
        if (each.left > bounds.min.x)
            cut(ring, cutting.spare, 0, each.left, true);
        if (each.right < bounds.max.x)
            cut(ring, cutting.spare, 0, each.right, false);
        if (each.bottom < bounds.max.y)
            cut(ring, cutting.spare, 1, each.bottom, false);
        if (each.top > bounds.min.y)
            cut(ring, cutting.spare, 1, each.top, true);
        // A polygon that does not fill its box may have nothing in this strip.
        if (ring.size() < 3)
            continue;
        Mesh::Polygon part = polygon;
        // The old vertices stay behind unused; `Mesh::finish` later copies only those that a kept
        // polygon refers to.
        part.firstVertex = vertices.size();
        // With four corners or fewer the part is drawn as a fan from its first corner and needs no
        // centre.
        part.aroundCentre = polygon.aroundCentre && ring.size() > 4;
        if (part.aroundCentre) {
            vertices.push_back(centreOf(ring));
        }
        vertices.insert(vertices.end(), ring.begin(), ring.end());
        part.vertexCount = static_cast<int>(vertices.size() - part.firstVertex);
        kept.push_back(part);
    }
}

// On success `later` has grown over both areas and the caller must drop `earlier`, as
// `Mesh::finish` does. On failure nothing has changed.
bool joined(Mesh::Polygon& later, const Mesh::Polygon& earlier, std::vector<Mesh::Vertex>& vertices) {
    // The joined band keeps the flags of `later`, so they have to be the same on both.
    if (later.opaque != earlier.opaque || later.plain != earlier.plain || later.apart != earlier.apart ||
        later.seamless != earlier.seamless)
        return false;
    const std::optional<Box> a = bandBox(later, vertices), b = bandBox(earlier, vertices);
    if (!a || !b || a->min.y != b->min.y || a->max.y != b->max.y || (a->max.x != b->min.x && b->max.x != a->min.x))
        return false;
    const Mesh::Vertex* theirs = vertices.data() + earlier.firstVertex;
    const auto colourAt = [&](float y) { return theirs[0].position.y == y ? theirs[0].colour : theirs[2].colour; };
    Mesh::Vertex* corners = vertices.data() + later.firstVertex;
    const bool sameColours = std::all_of(
        corners, corners + 4, [&](const Mesh::Vertex& corner) { return corner.colour == colourAt(corner.position.y); });
    // `colourAt` takes corners 0 and 2 as top and bottom. If they are level with each other it
    // cannot tell the two colours apart.
    if (!sameColours || theirs[0].position.y == theirs[2].position.y)
        return false;
    // With `later` from 64 to 128 and `earlier` from 0 to 64, `side` is 64 and `far` is 0, so the
    // corners at 64 move to 0 and the band runs from 0 to 128.
    const float side = a->max.x == b->min.x ? a->max.x : a->min.x, far = a->max.x == b->min.x ? b->max.x : b->min.x;
    for (Mesh::Vertex* corner = corners; corner != corners + 4; ++corner)
        if (corner->position.x == side)
            corner->position.x = far;
    return true;
}

} // namespace cinder::hiding
