#pragma once

#include "engine/render/mesh.hpp"

#include <map>
#include <span>
#include <string>

namespace cinder {

/// Adds up the pixels that frames fill, and where they go.
struct FillCount {
    double pixels = 0;
    /// By what drew them, "Parent/Object picture", if asked for. Plain colour is "plain", and text is "letters".
    std::map<std::string, double, std::less<>> byDrawing;
    bool detailed = false;

    /// `names` has one for each of the mesh's polygons, if detailed.
    void add(const Mesh& mesh, std::span<const std::string> names);
};

} // namespace cinder
