#pragma once

#include "engine/render/geometry.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace cinder {

/// A widget's rectangle, anchored in the nearest one above it. The object's local position counts from where layout
/// puts the pivot: it is 0 at rest, and scripts, tweens and clips may move, turn and scale the object as they like.
class Rect : public Component {
public:
    static void describe(Kind<Rect>& kind);

    /// As laid out, in the object's own space, whose origin is the pivot.
    Box box() const { return {-pivot * laidOut, (1.0f - pivot) * laidOut}; }
    /// The box of an object's rectangle, or an empty one on its origin.
    static Box of(const Object& object);

    /// Along an axis on which the anchors are apart, the size is added to the distance between them.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    void setAnchors(Vec2 min, Vec2 max);

    void loaded() override;
    void enable() override;
    void disable() override;

    bool clips = false; ///< What lies below it is drawn only inside it.

private:
    friend class Layout;

    Vec2 size_{0}, offset_{0};
    std::optional<Vec2> anchor;
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 laidOut{0};
};

} // namespace cinder
