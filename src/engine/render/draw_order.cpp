/*
 * Gathers what is shown below an object into a list, sorts it by order and then by place in the
 * scene, and draws it. A group goes in as one entry; when its turn comes, its members are gathered
 * on top of the same `entries` stack, drawn and popped. `drawScene` draws a frame with its
 * overlays last, while `drawPart`, reached through `Painter::objects`, puts its list above those
 * in progress.
 */
#include "engine/render/draw_order.hpp"

#include "engine/render/painter.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace cinder {

void Painter::objects(const Object& top) {
    top.world().get<DrawOrder>().drawPart(*this, top);
}

void DrawOrder::drawScene(Painter& painter, const Object& root, const std::optional<Transform>& view) {
    entries.clear();
    overlays.clear();
    withinCanvas = false;
    gather(root, false);
    if (view) {
        const Painter::Saved saved{painter};
        painter.enter(*view);
        drawFrom(0, painter);
    }
    // Opening a group in `drawFrom` can still add overlays, so they are sorted only now.
    std::sort(overlays.begin(), overlays.end());
    for (const Entry& overlay : overlays) {
        const Painter::Saved saved{painter};
        painter.drawing = &overlay.component->object();
        static_cast<const Drawable*>(overlay.component)->draw(painter);
    }
}

void DrawOrder::drawPart(Painter& painter, const Object& top) {
    const Painter::Saved saved{painter};
    // While this is set, `gather` adds nothing to `overlays`, which `drawScene` may be looping
    // over at this moment. The old value is put back because calls can nest.
    const bool wasWithinCanvas = std::exchange(withinCanvas, true);
    const std::size_t first = entries.size();
    // Entries enter their pose in the world, so the pose of `top` is undone first.
    painter.enter(Transform::of(top.pose()).inverse());
    gather(top, false);
    drawFrom(first, painter);
    withinCanvas = wasWithinCanvas;
}

DrawOrder::Role DrawOrder::roleOf(const Component& component) {
    return roles.of(component, [](const Component& any) {
        return dynamic_cast<const Drawable*>(&any) ? Role::drawable
               : dynamic_cast<const Group*>(&any)  ? Role::group
                                                   : Role::none;
    });
}

void DrawOrder::gather(const Object& object, bool groupIsOpen) {
    const std::size_t first = entries.size();
    bool lookBelow = true;
    for (const auto& component : object.components()) {
        const Role role = roleOf(*component);
        // `groupIsOpen` is true only for the object whose group is being drawn. Without it the
        // group would gather itself again without end.
        if (role == Role::group && component->live() && !groupIsOpen) {
            // Drops the drawables of this object that came before the group in its components;
            // they are gathered again when the group opens.
            entries.resize(first);
            entries.push_back({static_cast<const Group&>(*component).order, first, component.get(), role});
            return;
        }
        if (role != Role::drawable)
            continue;
        const auto& drawable = static_cast<const Drawable&>(*component);
        const bool canvas = drawable.drawsChildren();
        // A canvas stops the descent even when it is not live itself.
        lookBelow = lookBelow && !canvas;
        if (drawable.live() && !(canvas && withinCanvas)) {
            std::vector<Entry>& list = drawable.overScene() && !withinCanvas ? overlays : entries;
            // The list's size at this point serves as the sequence, which settles equal orders, as
            // `std::sort` does not keep them in place.
            list.push_back({drawable.order, list.size(), &drawable, role});
        }
    }
    if (lookBelow)
        for (const auto& child : object.children())
            if (child->shown())
                gather(*child, false);
}

void DrawOrder::drawFrom(std::size_t first, Painter& painter) {
    // With 3 entries, a group's members go in from index 3, and the nested call cuts the list back
    // to 3. Entries are reached by index because that growth can move them.
    const std::size_t end = entries.size();
    std::sort(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
    for (std::size_t i = first; i < end; ++i) {
        const Component& component = *entries[i].component;
        const Painter::Saved saved{painter};
        if (entries[i].role == Role::drawable) {
            painter.enter(Transform::of(component.object().pose()));
            painter.drawing = &component.object();
            static_cast<const Drawable&>(component).draw(painter);
        } else {
            const auto& group = static_cast<const Group&>(component);
            painter.state.tint = painter.state.tint * group.colour * Colour{1, 1, 1, group.alpha};
            gather(group.object(), true);
            drawFrom(end, painter);
        }
    }
    entries.resize(first);
}

} // namespace cinder
