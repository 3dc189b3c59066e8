/*
 * Draws a mesh into a bitmap in memory, triangle by triangle. `draw` starts a new frame and hands
 * the triangles of its batches to `fill`, which tests the pixel centres around a triangle, samples
 * the page there, multiplies by the mixed corner colours, and blends or replaces. Pages must be
 * added and written before a mesh uses them. Coverage is decided in whole numbers, while shares
 * and colours are floating point.
 */
#include "engine/render/bitmap_target.hpp"

#include <glm/vec4.hpp>

#include <algorithm>
#include <tuple>

namespace cinder {
namespace {

/// Corners snap to a grid this much finer than the pixels, so that two triangles agree exactly on a shared edge.
constexpr std::int64_t grid = 256;

using GridPoint = glm::vec<2, std::int64_t>;

GridPoint snapped(Vec2 position) {
    return GridPoint{glm::round(position * float{grid})};
}

glm::vec4 channels(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

/// One side of a triangle.
struct Edge {
    GridPoint from, to;

    /// Twice the area that the point makes with it; positive on the inside.
    std::int64_t area(GridPoint point) const {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }
    /// Of the two triangles at an edge, one owns the points that lie exactly on it.
    bool admits(std::int64_t area) const {
        // An edge that runs towards smaller y, or level towards larger x, owns its points. The
        // neighbour walks the same edge backwards and fails this test, so a centre on the shared
        // edge is drawn once, neither twice nor left as a gap.
        return area > 0 || (area == 0 && std::tie(to.y, from.x) < std::tie(from.y, to.x));
    }
};

// Mixes the four pixels around a point given in shares of the page. Pages are square, so the width
// serves both axes.
glm::vec4 sample(const Bitmap& page, Vec2 onPage) {
    const auto size = static_cast<float>(page.width);
    // Pixel centres lie at halves: on a page 4 wide, 0.5 becomes 1.5, halfway between pixels 1 and
    // 2. The upper limit of 2.999 keeps the cell at 2 or less, so that its right and lower
    // neighbours exist.
    const Vec2 at = glm::clamp(onPage * size - 0.5f, 0.0f, size - 1.001f);
    const glm::ivec2 cell{at};
    const Vec2 share = at - Vec2{cell};
    const Pixel* upper = &page.at(cell.x, cell.y);
    const Pixel* lower = upper + page.width;
    // Inside an area of one colour there is nothing to mix.
    if (upper[0] == upper[1] && lower[0] == lower[1] && upper[0] == lower[0])
        return channels(upper[0]);
    return glm::mix(glm::mix(channels(upper[0]), channels(upper[1]), share.x),
                    glm::mix(channels(lower[0]), channels(lower[1]), share.x), share.y);
}

void blend(Pixel& under, glm::vec4 over) {
    // `over` is premultiplied, so only what lies under it is weighed: 100 at alpha 128 over 200
    // gives 100 + 99.6, stored as 200. The conversion truncates, hence the added half, and the
    // limit keeps bright sums from wrapping round.
    const glm::vec<4, std::uint8_t> sum{glm::min(over + channels(under) * (1 - over.a / 255) + 0.5f, 255.0f)};
    under = {sum.r, sum.g, sum.b, 255};
}

/// Unblended, what is drawn takes the place of what was there. The screen stays opaque.
void replace(Pixel& under, glm::vec4 over) {
    const glm::vec<4, std::uint8_t> value{glm::min(over + 0.5f, 255.0f)};
    under = {value.r, value.g, value.b, 255};
}

} // namespace

void BitmapTarget::write(int page, glm::ivec2 topLeft, const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.at(0, y), bitmap.width, &pages[page].at(topLeft.x, topLeft.y + y));
}

void BitmapTarget::draw(glm::ivec2 size, Pixel background, const Mesh& mesh) {
    frame = {size.x, size.y, background};
    for (const Mesh::Batch& batch : mesh.batches) {
        const auto corner = [&](int i) {
            return mesh.vertices[batch.firstVertex + mesh.indices[batch.firstIndex + i]];
        };
        // A negative page number falls back to page 0, so one page must exist even for such a
        // batch.
        for (int i = 0; i < batch.indexCount; i += 3)
            fill(pages[std::max(batch.page, 0)], corner(i), corner(i + 1), corner(i + 2), batch.blended);
    }
}

void BitmapTarget::fill(const Bitmap& page, Mesh::Vertex a, Mesh::Vertex b, Mesh::Vertex c, bool blended) {
    // Swapping two whole corners turns a mirrored triangle round, so that the inside is positive
    // for all three edges.
    if (Edge{snapped(a.position), snapped(b.position)}.area(snapped(c.position)) < 0)
        std::swap(a, b);
    const GridPoint atA = snapped(a.position), atB = snapped(b.position), atC = snapped(c.position);
    // Each edge lies opposite the corner it is named after, so the area at a point, over the
    // whole, is that corner's share.
    const Edge facingA{atB, atC}, facingB{atC, atA}, facingC{atA, atB};
    // Zero means that the snapped corners lie on one line, and the shares below would divide by
    // it.
    const auto whole = static_cast<float>(facingC.area(atC));
    if (whole == 0)
        return;

    // The box is cut to the frame, so the loops never leave it. It may include pixels that the
    // triangle misses, which the edge tests sort out.
    const GridPoint first = glm::max(glm::min(atA, glm::min(atB, atC)) / grid, GridPoint{0});
    const GridPoint last =
        glm::min(glm::max(atA, glm::max(atB, atC)) / grid, GridPoint{frame.width - 1, frame.height - 1});
    const glm::vec4 tintA = channels(a.colour) / 255.0f;
    const glm::vec4 tintToB = channels(b.colour) / 255.0f - tintA, tintToC = channels(c.colour) / 255.0f - tintA;
    for (std::int64_t y = first.y; y <= last.y; ++y) {
        for (std::int64_t x = first.x; x <= last.x; ++x) {
            // Pixel 3 has its centre at 3 * 256 + 128 = 896 on the grid, which is 3.5 pixels.
            const GridPoint centre = GridPoint{x, y} * grid + grid / 2;
            const std::int64_t areaB = facingB.area(centre), areaC = facingC.area(centre);
            if (!facingB.admits(areaB) || !facingC.admits(areaC) || !facingA.admits(facingA.area(centre)))
                continue;
            // Corner `a` has the remaining share, so values start from `a` and add the differences
            // to `b` and `c`.
            const float shareB = static_cast<float>(areaB) / whole, shareC = static_cast<float>(areaC) / whole;
            const Vec2 onPage = a.onPage + (b.onPage - a.onPage) * shareB + (c.onPage - a.onPage) * shareC;
            const glm::vec4 over = sample(page, onPage) * (tintA + tintToB * shareB + tintToC * shareC);
            Pixel& under = frame.at(static_cast<int>(x), static_cast<int>(y));
            if (blended)
                blend(under, over);
            else
                replace(under, over);
        }
    }
}

} // namespace cinder
