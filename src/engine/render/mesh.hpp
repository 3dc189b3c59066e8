#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/geometry.hpp"

namespace cinder {
namespace hiding {
struct Room;
}

/// One frame's triangles, in pixels from the top left corner.
struct Mesh {
    /// Each triangle costs about as much as filling this many pixels.
    static constexpr float pixelsForATriangle = 512;
    /// And each draw call as much as this many.
    static constexpr float pixelsForADrawCall = 4096;
    /// Of the pieces that a wide polygon is cut into, where what covers parts of it goes up and down, in pixels.
    static constexpr float pieceWidth = 32;

    struct Vertex {
        Vec2 position;
        Vec2 onPage; ///< From 0 to 1.
        Pixel colour;
    };
    /// One draw call: a run of triangles that take their pixels from the same page. Its indices count from its own
    /// first vertex.
    struct Batch {
        /// No picture: plain colour fills in half the time of a picture's pixels.
        static constexpr int plain = -1;

        int page; ///< Of the picture, or `plain`.
        /// Or all that it fills is opaque, and plain colour that hides what is behind it needs no blending either.
        bool blended = true;
        std::size_t firstVertex, firstIndex;
        int vertexCount = 0, indexCount = 0;
    };

    /// A convex polygon as it was painted, before `finish`.
    struct Polygon {
        int page; ///< Or -1, for any page.
        std::size_t firstVertex;
        int vertexCount;
        Box cover;                 ///< Within which it paints every pixel opaque, if not empty.
        bool aroundCentre = false; ///< Its first vertex is its centre, and the others go round it.
        bool plain = false;        ///< Of opaque plain colour.
        bool apart = false;        ///< It shares no edge with another polygon, and so may be cut anywhere.
        bool opaque = false;       ///< Every pixel that it fills comes out opaque, and hides what is behind it.
        bool seamless = false;     ///< One of the pieces of a surface, which meet edge to edge and never overlap.
        std::size_t painted = 0;   ///< After `finish`: which polygon, as painted, it is a part of.
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Polygon> polygons;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        polygons.clear();
    }

    /// Leaves out what later polygons cover, and batches the rest, whose vertices it puts in order. Covers are kept for
    /// a screen of that size. It works in `room`, which is best kept from one frame to the next.
    void finish(Vec2 screenSize, hiding::Room& room);
    void finish(Vec2 screenSize);
    /// In pixels.
    double areaOf(const Polygon& polygon) const;
};

} // namespace cinder
