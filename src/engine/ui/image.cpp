/*
 * Draws a picture or plain colour in a box, cut down to the share given by fill_. box() settles
 * the place, and draw() then picks a sliced, plain or radial way to fill it. A radial fill of 1 is
 * drawn like the others, as a whole box.
 */
#include "engine/ui/image.hpp"

#include "engine/render/painter.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/rect.hpp"

namespace cinder {

static std::array<Choice<Image::FillMode>, 3> choices(Image::FillMode) {
    using enum Image::FillMode;
    return {{{"horizontal", horizontal}, {"vertical", vertical}, {"radial", radial}}};
}

void Image::describe(Kind<Image>& kind) {
    kind.optional("picture", &Image::picture).field("colour", &Image::colour);
    kind.field("border", &Image::border).field("keepAspect", &Image::keepAspect);
    kind.field("fill", &Image::fill_).field("fillMode", &Image::fillMode);
    kind.field("catchesTouches", &Image::catchesTouches);
}

Box Image::box() const {
    const Rect* rect = object().find<Rect>();
    if (!rect)
        return picture.box();
    if (!keepAspect || !picture)
        return rect->box();
    // The smaller share makes the picture fit inside: a 50x50 picture in a 200x100 rectangle has
    // shares of 4 and 2, and becomes 100x100 in the middle.
    const Vec2 shares = rect->box().size() / picture.size();
    return Box::around(rect->box().centre(), picture.size() * std::min(shares.x, shares.y));
}

void Image::draw(Painter& painter) const {
    const Box whole = box();
    if (fill_ == 0 || whole.empty() || !painter.sees(whole))
        return;
    if (fillMode == FillMode::radial && fill_ < 1)
        return drawSector(painter, whole);

    const Vec2 share = fillMode == FillMode::vertical ? Vec2{1, fill_} : Vec2{fill_, 1};
    if (border > 0 && picture) // Shortened, not cut, so that a bar keeps its round end.
        painter.drawSliced(picture, {whole.min, whole.at(share)}, border, colour);
    else
        painter.draw(picture, whole, colour, {Vec2{0}, share});
}

void Image::drawSector(Painter& painter, const Box& box) const {
    const auto corner = [&](Vec2 share) { return Corner{box.at(share), share, colour}; };
    const auto onEdge = [&](float clockwise) {
        const Vec2 way = direction(90 - clockwise);
        // Dividing by the larger part stretches the direction to the edge of the box: 45 degrees
        // gives a corner, (1, 1), and 0 gives the middle of the top, (0.5, 1).
        return corner(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    // In eighths, none of which goes round a corner of the box.
    const float end = fill_ * 360;
    // A fill of 0.3 ends at 108 degrees, which makes triangles for 0 to 45, 45 to 90 and 90 to
    // 108. The last is cut short by the min.
    for (float from = 0; from < end; from += 45) {
        const Corner triangle[] = {corner(Vec2{0.5f}), onEdge(std::min(from + 45, end)), onEdge(from)};
        painter.polygon(triangle, picture, box.size());
    }
}

} // namespace cinder
