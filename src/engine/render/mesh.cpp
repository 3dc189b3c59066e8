#include "engine/render/mesh.hpp"

#include <algorithm>
#include <span>

namespace cinder {
namespace {

/// Of each column of the screen's pixels, the stretches that are hidden by what is drawn later: the pixels whose
/// centres lie between their ends. One reaches down to the bottom of the screen, and grows as the ground and the
/// layers that stand on it are met, and the other is the longest of the rest that has been met.
class Hidden {
public:
    explicit Hidden(Vec2 screen)
        : columns(static_cast<std::size_t>(std::max(screen.x, 1.0f)), {{screen.y - 0.25f, screen.y + 1}, {}}) {}

    /// The line below which all of the box is hidden; the box's bottom if none of it is.
    float below(const Box& box) const {
        float line = 0;
        for (std::size_t x = column(std::floor(box.min.x - 0.5f)), last = column(std::ceil(box.max.x - 0.5f));
             x <= last; ++x) {
            const Column& hidden = columns[x];
            if (box.max.y <= hidden.floating.bottom && box.max.y > hidden.floating.top)
                line = std::max(line, hidden.floating.top);
            else if (box.max.y > hidden.ground.top)
                line = std::max(line, hidden.ground.top);
            else
                return box.max.y;
        }
        return line;
    }

    /// Of the columns whose centres lie within it.
    void cover(const Box& box) {
        for (std::size_t x = column(std::floor(box.min.x + 0.5f)), last = column(std::ceil(box.max.x - 0.5f) - 1);
             x <= last; ++x) {
            const float centre = static_cast<float>(x) + 0.5f;
            if (centre > box.min.x && centre < box.max.x)
                columns[x].add(box.min.y, box.max.y);
        }
    }

private:
    struct Stretch {
        float top = 0, bottom = 0;

        bool overlaps(float from, float to) const { return from < bottom && to > top; }
    };
    struct Column {
        Stretch ground, floating;

        void add(float top, float bottom) {
            if (floating.overlaps(top, bottom))
                top = std::min(top, floating.top), bottom = std::max(bottom, floating.bottom), floating = {};
            if (ground.overlaps(top, bottom))
                ground.top = std::min(ground.top, top);
            else if (bottom - top > floating.bottom - floating.top)
                floating = {top, bottom};
        }
    };

    std::size_t column(float x) const {
        return static_cast<std::size_t>(std::clamp(x, 0.0f, static_cast<float>(columns.size() - 1)));
    }

    std::vector<Column> columns;
};

Pixel mixed(Pixel from, Pixel to, float share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// An upright rectangle that changes colour only from its top to its bottom, such as a band of sky, can be cut
/// short from below without changing a pixel of what is left.
bool trimmable(std::span<const Mesh::Vertex> corners, const Box& bounds) {
    if (corners.size() != 4)
        return false;
    for (const Mesh::Vertex& corner : corners) {
        if ((corner.position.x != bounds.min.x && corner.position.x != bounds.max.x) ||
            (corner.position.y != bounds.min.y && corner.position.y != bounds.max.y))
            return false;
        for (const Mesh::Vertex& other : corners)
            if (other.position.y == corner.position.y && other.colour != corner.colour)
                return false;
    }
    return true;
}

/// Brings its bottom corners up to the line.
void trim(std::span<Mesh::Vertex> corners, const Box& bounds, float line) {
    const float share = (line - bounds.min.y) / (bounds.max.y - bounds.min.y);
    for (Mesh::Vertex& bottom : corners) {
        if (bottom.position.y != bounds.max.y)
            continue;
        const Mesh::Vertex& top = *std::ranges::find_if(corners, [&](const Mesh::Vertex& corner) {
            return corner.position.x == bottom.position.x && corner.position.y == bounds.min.y;
        });
        bottom = {{bottom.position.x, line},
                  top.onPage + (bottom.onPage - top.onPage) * share,
                  mixed(top.colour, bottom.colour, share)};
    }
}

} // namespace

void Mesh::finish(Vec2 screenSize) {
    Hidden hidden{screenSize};
    for (auto polygon = polygons.rbegin(); polygon != polygons.rend(); ++polygon) {
        const std::span corners{vertices.data() + polygon->firstVertex, static_cast<std::size_t>(polygon->vertexCount)};
        Box bounds{corners[0].position, corners[0].position};
        for (const Vertex& corner : corners)
            bounds = bounds.including(corner.position);
        // A pixel more is kept than is hidden, so that no pixel is left to the rules of who owns an edge.
        const float line = hidden.below(bounds);
        if (bounds.min.y > line) {
            polygon->vertexCount = 0;
            continue;
        }
        if (bounds.max.y > line + 1 && trimmable(corners, bounds))
            trim(corners, bounds, line + 1);
        if (!polygon->cover.empty())
            hidden.cover(polygon->cover);
    }

    // Runs of plain opaque polygons that fill enough of the screen to be worth a draw call of their own, such as the
    // bands of the sky, are drawn without a picture or blending.
    std::vector<bool> alone(polygons.size());
    for (std::size_t first = 0, end = 0; first < polygons.size(); first = end + 1) {
        double area = 0;
        for (end = first; end < polygons.size() && (polygons[end].vertexCount == 0 || polygons[end].plain); ++end)
            area += areaOf(polygons[end]);
        if (area >= screenSize.x * screenSize.y / 8)
            std::fill(alone.begin() + static_cast<std::ptrdiff_t>(first),
                      alone.begin() + static_cast<std::ptrdiff_t>(end), true);
    }

    int lastPage = 0;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const Polygon& polygon = polygons[i];
        if (polygon.vertexCount < 3)
            continue;
        const int page = alone[i]                                     ? -1
                         : polygon.page >= 0                          ? polygon.page
                         : batches.empty() || batches.back().page < 0 ? lastPage
                                                                      : batches.back().page;
        if (batches.empty() || batches.back().page != page)
            batches.push_back({page, polygon.firstVertex, indices.size()});
        lastPage = page >= 0 ? page : lastPage;
        Batch& batch = batches.back();
        const auto first = static_cast<int>(polygon.firstVertex - batch.firstVertex);
        const std::size_t before = indices.size();
        if (polygon.aroundCentre)
            for (int corner = 1; corner < polygon.vertexCount; ++corner)
                for (const int index : {0, corner, corner % (polygon.vertexCount - 1) + 1})
                    indices.push_back(first + index);
        else
            for (int corner = 2; corner < polygon.vertexCount; ++corner)
                for (const int index : {0, corner - 1, corner})
                    indices.push_back(first + index);
        batch.vertexCount = first + polygon.vertexCount;
        batch.indexCount += static_cast<int>(indices.size() - before);
    }
}

double Mesh::areaOf(const Polygon& polygon) const {
    double twiceArea = 0;
    for (int corner = polygon.aroundCentre ? 1 : 0, last = polygon.vertexCount - 1; corner < polygon.vertexCount;
         last = corner++) {
        const Vec2 from = vertices[polygon.firstVertex + last].position,
                   to = vertices[polygon.firstVertex + corner].position;
        twiceArea += double{from.x} * to.y - double{to.x} * from.y;
    }
    return std::abs(twiceArea) / 2;
}

} // namespace cinder
