#pragma once

#include "engine/ui/canvas.hpp"

namespace cinder {

/// A picture, or plain colour, over its object's rectangle. Without one it has its own size and pivot.
class Image : public Face {
public:
    enum class FillMode { horizontal, vertical, radial };

    static void describe(Kind<Image>& kind);

    /// The share that is drawn: from the left, from the bottom, or clockwise from the top.
    float fill() const { return fill_; }
    /// Clamps it to between 0 and 1.
    void setFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.0f) : 0; }

    void loaded() override { setFill(fill_); }
    void draw(Painter& painter) const override;

    bool catchesTouches = false;

private:
    Box box() const;
    void drawSector(Painter& painter, const Box& box) const;

    float fill_ = 1;
    FillMode fillMode = FillMode::horizontal;
    float border = 0;
    bool keepAspect = false;
};

} // namespace cinder
