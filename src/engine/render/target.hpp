#pragma once

#include "engine/base/math.hpp"
#include "engine/render/bitmap.hpp"

namespace cinder {

/// One frame's triangles, in pixels from the top left corner.
struct Mesh {
    struct Vertex {
        Vec2 position;
        Vec2 onPage; ///< From 0 to 1.
        Pixel colour;
    };
    /// One draw call: a run of triangles that take their pixels from the same page. Its indices count from its own
    /// first vertex.
    struct Batch {
        int page;
        std::size_t firstVertex, firstIndex;
        int vertexCount = 0, indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

/// Where frames end up: a window, or a bitmap. It holds the pages of the atlas.
class Target {
public:
    virtual ~Target() = default;

    /// Pages are square, and numbered from 0 as they are added.
    virtual void addPage(int size) = 0;
    virtual void removePages() = 0;
    virtual void write(int page, glm::ivec2 topLeft, const Bitmap& bitmap) = 0;

    virtual void draw(glm::ivec2 size, Pixel background, const Mesh& mesh) = 0;
};

} // namespace cinder
