#include "engine/render/fill_count.hpp"

namespace cinder {

void FillCount::add(const Mesh& mesh, std::span<const std::string> names) {
    for (std::size_t i = 0; i < mesh.polygons.size(); ++i) {
        const Mesh::Polygon& polygon = mesh.polygons[i];
        const double area = mesh.areaOf(polygon);
        pixels += area;
        if (detailed && i < names.size())
            byDrawing[names[i]] += area;
    }
}

} // namespace cinder
