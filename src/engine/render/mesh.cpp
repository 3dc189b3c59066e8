#include "engine/render/mesh.hpp"

#include <algorithm>
#include <span>

namespace cinder {
namespace {

/// Of the screen's columns, how far up each is hidden by what is drawn later: every pixel whose centre lies below
/// that line. Only what reaches down to what is hidden already counts, so the common case, layer after layer that
/// stands on the ground and covers what is behind it, costs a few comparisons.
class Hidden {
public:
    explicit Hidden(Vec2 screen)
        : lines(static_cast<std::size_t>(std::max(std::ceil(screen.x / columnWidth), 1.0f)), screen.y - 0.25f),
          width(screen.x) {}

    /// The line below which every column that the box reaches into is hidden.
    float below(const Box& box) const {
        const auto [first, last] = reached(box);
        return *std::max_element(lines.begin() + first, lines.begin() + last + 1);
    }

    void cover(const Box& box) {
        for (auto column = static_cast<std::size_t>(std::max(std::ceil(box.min.x / columnWidth), 0.0f));
             column < lines.size(); ++column) {
            const float right = std::min(static_cast<float>(column + 1) * columnWidth, width);
            if (right > box.max.x)
                break;
            if (box.max.y > lines[column])
                lines[column] = std::min(lines[column], box.min.y);
        }
    }

private:
    static constexpr float columnWidth = 16;

    std::pair<std::size_t, std::size_t> reached(const Box& box) const {
        const auto column = [&](float x) {
            return static_cast<std::size_t>(std::clamp(std::floor(x / columnWidth), 0.0f, float(lines.size() - 1)));
        };
        return {column(box.min.x), column(box.max.x)};
    }

    std::vector<float> lines;
    float width;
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

    for (const Polygon& polygon : polygons) {
        if (polygon.vertexCount < 3)
            continue;
        if (batches.empty() || (polygon.page >= 0 && polygon.page != batches.back().page))
            batches.push_back({std::max(polygon.page, 0), polygon.firstVertex, indices.size()});
        Batch& batch = batches.back();
        const auto first = static_cast<int>(polygon.firstVertex - batch.firstVertex);
        const std::size_t before = indices.size();
        if (polygon.aroundCentre)
            for (int i = 1; i < polygon.vertexCount; ++i)
                for (const int corner : {0, i, i % (polygon.vertexCount - 1) + 1})
                    indices.push_back(first + corner);
        else
            for (int i = 2; i < polygon.vertexCount; ++i)
                for (const int corner : {0, i - 1, i})
                    indices.push_back(first + corner);
        batch.vertexCount = first + polygon.vertexCount;
        batch.indexCount += static_cast<int>(indices.size() - before);
    }
}

} // namespace cinder
