#pragma once

#include "engine/render/target.hpp"

namespace cinder {

/// Draws in memory, with the filtering and blending of a graphics card, so that a screenshot looks as the window does.
/// SDL's own software renderer has neither for triangles.
class BitmapTarget : public Target {
public:
    void addPage(int size) override { pages.emplace_back(size, size); }
    void removePages() override { pages.clear(); }
    void write(int page, glm::ivec2 topLeft, const Bitmap& bitmap) override;
    void draw(glm::ivec2 size, Pixel background, const Mesh& mesh) override;

    /// The last frame.
    const Bitmap& bitmap() const { return frame; }
    std::size_t pageCount() const { return pages.size(); }

private:
    void fill(const Bitmap& page, Mesh::Vertex a, Mesh::Vertex b, Mesh::Vertex c, bool blended);

    std::vector<Bitmap> pages;
    Bitmap frame;
};

} // namespace cinder
