/*
 * Adds each polygon's area to the total and, if detailed, to the name at its `painted` index; an
 * index beyond the names counts only in the total.
 */
#include "engine/render/fill_count.hpp"

namespace cinder {

void FillCount::add(const Mesh& mesh, std::span<const std::string> names) {
    for (const Mesh::Polygon& polygon : mesh.polygons) {
        const double area = mesh.areaOf(polygon);
        pixels += area;
        if (detailed && polygon.painted < names.size())
            byDrawing[names[polygon.painted]] += area;
    }
}

} // namespace cinder
