/*
 * Keeps a widget's size, offset and anchors, and tells the canvas when a setter really alters one
 * or the rectangle is enabled or disabled. `box` answers from `laidOut`, so a new size does not
 * show there until that is written again.
 */
#include "engine/ui/rect.hpp"

#include "engine/scene/kind.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace cinder {

void Rect::describe(Kind<Rect>& kind) {
    kind.field("size", &Rect::size_).field("offset", &Rect::offset_).field("pivot", &Rect::pivot);
    kind.field("clips", &Rect::clips);
    kind.field("anchor", &Rect::anchor).field("anchorMin", &Rect::anchorMin).field("anchorMax", &Rect::anchorMax);
}

Box Rect::of(const Object& object) {
    const Rect* rect = object.find<Rect>();
    return rect ? rect->box() : Box{};
}

void Rect::setSize(Vec2 size) {
    if (std::exchange(size_, size) != size)
        Canvas::changed(object());
}

void Rect::setOffset(Vec2 offset) {
    if (std::exchange(offset_, offset) != offset)
        Canvas::changed(object());
}

void Rect::setAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax)
        return;
    anchorMin = min;
    anchorMax = max;
    Canvas::changed(object());
}

void Rect::loaded() {
    if (anchor)
        anchorMin = anchorMax = *anchor;
    // The shorthand `anchor` is spread to both corners first, because this test needs them final:
    // a size of 0 takes the picture's size only where the anchors meet.
    if (const Image* image = object().find<Image>(); image && size_ == Vec2{0} && anchorMin == anchorMax)
        size_ = image->picture.size();
    laidOut = glm::max(size_, 0.0f);
}

void Rect::enable() {
    Canvas::changed(object());
}
void Rect::disable() {
    Canvas::changed(object());
}

} // namespace cinder
