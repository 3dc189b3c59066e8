#include "engine/render/mesh.hpp"

#include "engine/render/hiding.hpp"

#include <algorithm>

namespace cinder {

void Mesh::finish(Vec2 screenSize) {
    hiding::Room room;
    finish(screenSize, room);
}

void Mesh::finish(Vec2 screenSize, hiding::Room& room) {
    using namespace hiding;
    Hidden& hidden = room.hidden;
    hidden.reset(screenSize);
    std::vector<Polygon>& kept = room.kept;
    kept.clear();
    kept.reserve(polygons.size());
    Cutting& cutting = room.cutting;
    std::vector<Piece>& pieces = cutting.pieces;
    // The pieces of a surface drawn first, such as the sky, lie side by side: none hides what is left to cut.
    const auto backmost = static_cast<std::size_t>(
        std::ranges::find_if(polygons, [](const Polygon& polygon) { return !polygon.seamless; }) - polygons.begin());
    for (std::size_t i = polygons.size(); i-- > 0;) {
        Polygon polygon = polygons[i];
        polygon.painted = i;
        const std::size_t centre = polygon.aroundCentre ? 1 : 0;
        const std::span corners{vertices.data() + polygon.firstVertex + centre,
                                static_cast<std::size_t>(polygon.vertexCount) - centre};
        Box bounds{corners[0].position, corners[0].position};
        for (const Vertex& corner : corners)
            bounds = bounds.including(corner.position);
        if (piecesOf(bounds, hidden, pieces))
            continue;
        // A wide one may be hidden in places even where it is not all the way along.
        const bool hiddenInPart = pieces.size() > 1 || pieces[0].top > bounds.min.y || pieces[0].bottom < bounds.max.y;
        if (hiddenInPart && (trimmable(corners, bounds) || cuttable(polygon, corners)))
            cutHidden(polygon, corners, bounds, cutting, vertices, kept);
        else
            kept.push_back(polygon);
        if (i >= backmost) {
            // Cutting may have moved the vertices, and kept only what is not already hidden of it.
            if (!polygon.cover.empty())
                hidden.cover(polygon.cover);
            else if (polygon.opaque)
                hidden.cover(std::span{vertices.data() + polygon.firstVertex + centre, corners.size()});
        }
        if (kept.size() >= 2 && kept.back().painted == i && joined(kept[kept.size() - 2], kept.back(), vertices))
            kept.pop_back();
    }

    std::ranges::reverse(kept);
    polygons.swap(kept);

    // The vertices of each batch follow one another.
    std::vector<Vertex>& ordered = room.ordered;
    ordered.clear();
    ordered.reserve(vertices.size());
    for (Polygon& polygon : polygons) {
        const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(polygon.firstVertex);
        polygon.firstVertex = ordered.size();
        ordered.insert(ordered.end(), first, first + polygon.vertexCount);
    }
    vertices.swap(ordered);

    // Runs of plain colour, such as the bands of the sky and the haze, are drawn without a picture, and if all of a run
    // is opaque without blending as well, where they fill enough to pay for a draw call of their own.
    enum class Plain : std::uint8_t { no, blended, opaque };
    std::vector<Plain> alone(polygons.size(), Plain::no);
    for (std::size_t first = 0, end = 0; first < polygons.size(); first = end + 1) {
        double area = 0;
        bool opaque = true;
        for (end = first; end < polygons.size() && polygons[end].page < 0; ++end)
            area += areaOf(polygons[end]), opaque = opaque && polygons[end].plain;
        // Plain colour fills in about half the time of a picture's pixels; twice what pays for the call, to be sure.
        if (area >= 4 * pixelsForADrawCall)
            std::fill(alone.begin() + static_cast<std::ptrdiff_t>(first),
                      alone.begin() + static_cast<std::ptrdiff_t>(end), opaque ? Plain::opaque : Plain::blended);
    }

    int lastPage = 0;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const Polygon& polygon = polygons[i];
        if (polygon.vertexCount < 3)
            continue;
        const int page = alone[i] != Plain::no                                    ? Batch::plain
                         : polygon.page >= 0                                      ? polygon.page
                         : batches.empty() || batches.back().page == Batch::plain ? lastPage
                                                                                  : batches.back().page;
        const bool blended = alone[i] != Plain::opaque;
        if (batches.empty() || batches.back().page != page || batches.back().blended != blended)
            batches.push_back({page, blended, polygon.firstVertex, indices.size()});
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
