#include "engine/render/fill_count.hpp"

namespace cinder {

void FillCount::add(const Mesh& mesh, std::span<const std::string> names) {
    for (std::size_t i = 0; i < mesh.polygons.size(); ++i) {
        const Mesh::Polygon& polygon = mesh.polygons[i];
        double twiceArea = 0;
        const int first = polygon.aroundCentre ? 1 : 0;
        for (int corner = first, last = polygon.vertexCount - 1; corner < polygon.vertexCount; last = corner++) {
            const Vec2 from = mesh.vertices[polygon.firstVertex + last].position;
            const Vec2 to = mesh.vertices[polygon.firstVertex + corner].position;
            twiceArea += double{from.x} * to.y - double{to.x} * from.y;
        }
        pixels += std::abs(twiceArea) / 2;
        if (detailed && i < names.size())
            byDrawing[names[i]] += std::abs(twiceArea) / 2;
    }
}

} // namespace cinder
