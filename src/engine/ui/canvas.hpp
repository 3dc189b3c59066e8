#pragma once

#include "engine/base/roster.hpp"
#include "engine/render/graphic.hpp"
#include "engine/scene/kind.hpp"

#include <cstdint>

namespace cinder {

/// The first live component of a type on an object, or null.
template <class T>
T* findLive(const Object& object) {
    for (const auto& component : object.components())
        if (T* found = component->live() ? dynamic_cast<T*>(component.get()) : nullptr)
            return found;
    return nullptr;
}

/// What a canvas draws: an image or a text.
class Face : public Graphic {
public:
    /// The painter comes set to the object's own space, in pixels.
    virtual void draw(Painter& painter) const = 0;
};

/// Lays out, draws and catches touches for the widgets below it.
///
/// Over the scene, it is scaled so that 1280x720 just fits, and is wider or taller than that where the screen is. The
/// positions of its widgets are then its pixels from the middle of the screen, whatever object it is below.
/// In the world it goes along with its parent, but is never mirrored.
class Canvas : public Drawable {
public:
    static void describe(Kind<Canvas>& kind);

    /// Has the canvas above this object laid out again before it is next started in, touched or drawn.
    static void changed(const Object& object);
    /// Does that now, if anything has changed.
    void layOut() const;

    /// From the positions of its widgets into screen space.
    Transform toScreen() const;
    /// The topmost of its widgets that catches a touch at that point of the screen, or null.
    Object* catcherAt(Vec2 onScreen) const;

    void loaded() override;
    void enable() override;
    void disable() override { seat.leave(); }
    void draw(Painter& painter) const override;
    bool overScene() const override { return !inWorld; }
    bool drawsChildren() const override { return true; }

    /// What the components of each kind are to drawing.
    using KindRoles = ByKind<std::uint8_t>;

private:
    /// How many of the screen's pixels one of its own is, over the scene.
    float magnification() const;

    bool inWorld = false;
    mutable bool stale = false;
    mutable Vec2 laidOutFor{0};
    mutable KindRoles kindRoles;
    Roster<Canvas>::Seat seat;
};

/// Fades the widgets at and below its object, and says whether they take touches and keys.
class CanvasGroup : public Fader {
public:
    static void describe(Kind<CanvasGroup>& kind);

    bool blocksInput = true; ///< While it is false, touches go through to what lies beneath.
};

/// From an object's own space into screen space, be it a widget or a thing in the world.
Transform ontoScreen(const Object& object);
/// The middle of a widget, or the position of another object, in screen space.
Vec2 centreOnScreen(const Object& object);

} // namespace cinder
