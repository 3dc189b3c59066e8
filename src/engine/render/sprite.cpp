/*
 * Draws a picture once or repeated over a rectangle. `Sprite` scales the painter's space and draws
 * in the picture's own pixels, while `TiledSprite` builds a rectangle in units and repeats the
 * picture through its texture coordinates. Neither draws anything without a picture.
 */
#include "engine/render/sprite.hpp"

#include "engine/render/painter.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

namespace cinder {
namespace {

Vec2 sizeOrOwn(Vec2 size, Vec2 own) {
    return {size.x == 0 ? own.x : size.x, size.y == 0 ? own.y : size.y};
}

} // namespace

void Sprite::describe(Kind<Sprite>& kind) {
    kind.field("picture", &Sprite::picture).field("colour", &Sprite::colour).field("order", &Sprite::order);
    kind.field("flipX", &Sprite::flipX).field("flipY", &Sprite::flipY);
    kind.field("additive", &Sprite::additive).field("size", &Sprite::size);
}

void Sprite::draw(Painter& painter) const {
    if (!picture)
        return;
    const Box box = picture.box();
    const Vec2 flip{flipX ? -1 : 1, flipY ? -1 : 1};
    // From pixels to units: a picture of 50 by 100 with size {4, 0} is to be {4, 4}, so the scale
    // is {0.08, 0.04}. A flip makes it negative, which mirrors about the pivot.
    painter.enter(Transform::scaling(flip * sizeOrOwn(size, box.size() / Picture::pixelsPerUnit) / box.size()));
    painter.state.additive = additive;
    painter.draw(picture, box, colour);
}

void TiledSprite::describe(Kind<TiledSprite>& kind) {
    kind.field("picture", &TiledSprite::picture).field("colour", &TiledSprite::colour);
    kind.field("order", &TiledSprite::order).field("size", &TiledSprite::size);
    kind.field("endless", &TiledSprite::endless).field("scroll", &TiledSprite::scroll);
}

void TiledSprite::draw(Painter& painter) const {
    if (!picture)
        return;
    const Vec2 tile = picture.size() / Picture::pixelsPerUnit;
    Box box{Vec2{0}, sizeOrOwn(size, tile)};
    if (endless) {
        // Only the rectangle follows the view. The texture coordinates still count from the
        // object, so the pattern does not slide along with the camera.
        const Box visible = painter.visible();
        box.min.x = visible.min.x;
        box.max.x = visible.max.x;
    }
    // Whole tiles make no visible difference, so they are dropped in double precision before the
    // narrowing to float, and long play does not make the scrolling jerky. Offset 1, scroll 3 and
    // time 4 on a tile of 2 give 6.5, then 0.5.
    const Vec2 shift{glm::fract((glm::dvec2{offset} + glm::dvec2{scroll} * world().clock.time) / glm::dvec2{tile})};
    const auto corner = [&](float x, float y) { return Corner{{x, y}, Vec2{x, y} / tile - shift, colour}; };
    painter.tiledPolygon(std::array{corner(box.min.x, box.min.y), corner(box.max.x, box.min.y),
                                    corner(box.max.x, box.max.y), corner(box.min.x, box.max.y)},
                         picture, tile);
}

} // namespace cinder
