#pragma once

#include "engine/render/mesh.hpp"

namespace cinder {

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
