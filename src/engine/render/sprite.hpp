#pragma once

#include "engine/render/graphic.hpp"

namespace cinder {

/// One picture, with its pivot on the object.
class Sprite : public Drawable {
public:
    static void describe(Kind<Sprite>& kind);
    void draw(Painter& painter) const override;

    bool flipX = false, flipY = false;
    bool additive = false;
    Vec2 size{0}; ///< In units, stretched about the pivot; a 0 is the picture's own.
};

/// A picture repeated over a rectangle that reaches up and right from the object.
class TiledSprite : public Drawable {
public:
    static void describe(Kind<TiledSprite>& kind);
    void draw(Painter& painter) const override;

    Vec2 size{0};         ///< In units; a 0 is the picture's own.
    bool endless = false; ///< Goes on to both sides of the view.
    Vec2 scroll{0};       ///< Units a second.
    Vec2 offset{0};       ///< How far the pattern is moved besides, in units.
};

} // namespace cinder
