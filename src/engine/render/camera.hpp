#pragma once

#include "engine/render/geometry.hpp"
#include "engine/scene/component.hpp"

namespace cinder {

/// Looks at the scene from its object's position, and tilts with it. Its object's scale and mirroring do not matter.
class Camera : public Component {
public:
    static constexpr Colour defaultBackground{0.106f, 0.086f, 0.133f};

    static void describe(Kind<Camera>& kind);

    /// The one that the scene is drawn through: live, and on the object tagged `MainCamera`. Null if there is none.
    static Camera* main(const World& world);

    void loaded() override;

    /// From the world to screen space.
    Transform view() const;
    Vec2 toScreen(Vec2 inWorld) const { return view()(inWorld); }
    Vec2 toWorld(Vec2 onScreen) const { return view().inverse()(onScreen); }
    /// In units. The width follows from the screen's shape.
    Vec2 viewSize() const;
    /// The upright box around all that is in view.
    Box visible() const;

    float height = 28; ///< Units in view: less zooms in.
    Colour background = defaultBackground;
};

} // namespace cinder
