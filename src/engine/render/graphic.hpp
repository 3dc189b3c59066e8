#pragma once

#include "engine/render/picture.hpp"

namespace cinder {

class Painter;

/// Anything that is seen: a sprite, a shape, a widget's image or text. Scripts and animation set these as they like.
class Graphic : public Component {
public:
    Colour colour;
    Picture picture;
};

/// A graphic that the renderer draws while it is live, by `order` and then in scene order.
class Drawable : public Graphic {
public:
    /// The painter comes set to the object's own space, in units, and tinted by the groups above; `colour` is left to
    /// the drawable. Whatever it changes in the painter is undone afterwards. Drawing must not change the game.
    virtual void draw(Painter& painter) const = 0;

    /// True puts it over the whole scene, needing no camera, and its painter comes set to screen space.
    virtual bool overScene() const { return false; }
    /// True keeps the renderer from looking below its object: a canvas draws its own widgets.
    virtual bool drawsChildren() const { return false; }

    int order = 0;
};

/// Fades everything at and below its object: a group of sprites, or of widgets.
class Fader : public Component {
public:
    float alpha = 1;
};

/// Everything at and below its object sorts as one thing, and is tinted together.
class Group : public Fader {
public:
    static void describe(Kind<Group>& kind);

    int order = 0;
    Colour colour;
};

} // namespace cinder
