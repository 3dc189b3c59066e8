#pragma once

#include "engine/render/graphic.hpp"
#include "engine/render/painter.hpp"

namespace cinder {

/// A filled polygon, which may be concave. Its picture is tiled from the object's position.
class Shape : public Drawable {
public:
    static void describe(Kind<Shape>& kind);
    void loaded() override;
    void draw(Painter& painter) const override;

private:
    std::vector<Vec2> points; ///< Counter-clockwise, once loaded.
    std::vector<Colour> colours;
    /// One of the pieces of a surface, which meet edge to edge and never overlap: it has no soft rim to blend into
    /// the others.
    bool seamless = false;
    Box bounds;
    bool upright = false;
    bool convex = false;
    mutable std::vector<std::array<int, 3>> triangles; ///< Worked out when it is first seen.
    mutable std::vector<Corner> corners;               ///< Kept to be used again.
};

/// A band along a line. A picture repeats along it, with its pivot on the line and its top to the left of the way.
class Ribbon : public Drawable {
public:
    static void describe(Kind<Ribbon>& kind);
    void loaded() override;
    void draw(Painter& painter) const override;

    std::vector<Vec2> points;
    float width = 0; ///< 0 is the picture's own height.
    bool closed = false;

private:
    Vec2 mitre(std::size_t point) const;
};

} // namespace cinder
