/*
 * Plays a person's touches by sending them to Input at the places where widgets are on the screen.
 * Each finger is remembered with the widget it was put on; fingerOn finds that finger or puts a
 * new one down, and hold, push and drag all go through it. A new finger first has scroll views
 * bring the widget into sight and then has to pass obstacle(), so a refused touch leaves no finger
 * behind.
 */
#include "engine/ui/hands.hpp"

#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/widgets.hpp"

#include <algorithm>

namespace cinder {

// Searches level by level, so the shallowest match wins. The queue grows during the loop, which is
// why it goes by index. A hidden child is never queued, which leaves out all below it.
Object* Hands::findShown(const Object& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<const Object*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (const auto& child : queue[i]->children()) {
            if (!child->shown())
                continue;
            // If this A has no B below it, the search goes on to other objects named A. The B may
            // lie at any depth below its A.
            if (child->name() == path.substr(0, slash))
                if (Object* found = slash == path.npos ? child.get() : findShown(*child, path.substr(slash + 1)))
                    return found;
            queue.push_back(child.get());
        }
    return nullptr;
}

Object* Hands::findShown(std::string_view path) const {
    return findShown(world.root(), path);
}

Object& Hands::shown(std::string_view path) const {
    Object* object = findShown(path);
    if (!object)
        throw OutOfReach{fmt::format("no object '{}' is shown", path)};
    return *object;
}

std::string Hands::obstacle(Object& widget) const {
    if (!widget.shown())
        return "is hidden";
    const Vec2 point = centreOnScreen(widget);
    if (!world.get<Screen>().box().contains(point))
        return "is off the screen";
    const Object* catcher = world.get<Widgets>().catcherAt(point);
    if (!catcher)
        return "catches no touches";
    // A button's label will do for the button, and so will the object that holds it.
    const bool part = widget.isWithin(*catcher) && catcher->find<Touchable>() && !widget.find<Touchable>();
    // The reverse case: the catcher lies inside the widget asked for, as with a panel around a
    // control. A Button must catch its touches itself, or through a part of it that is no
    // Touchable.
    const bool holder = catcher->isWithin(widget) && !widget.find<Button>();
    return catcher == &widget || part || holder ? "" : fmt::format("is covered by '{}'", catcher->path());
}

Hands::Finger& Hands::fingerOn(Object& widget) {
    // A finger already down is not checked again, so a drag can go on after its widget has moved
    // or been covered.
    const auto known = std::ranges::find(fingers, Ref<const Object>{widget}, &Finger::on);
    if (known != fingers.end())
        return *known;

    // From the innermost view outwards, and before the check, which would refuse a widget still
    // scrolled out of sight.
    for (Object* above = widget.parent(); above; above = above->parent())
        if (auto* view = findLive<ScrollView>(*above))
            view->reveal(widget);
    if (const std::string reason = obstacle(widget); !reason.empty())
        throw OutOfReach{fmt::format("'{}' {}", widget.path(), reason)};

    // The position is read only now, after any scrolling. The reference returned below holds until
    // a finger is added or lifted.
    const Input::Touch touch{nextId++, centreOnScreen(widget)};
    world.get<Input>().touchDown(touch.id, touch.position);
    return fingers.emplace_back(Finger{widget, touch});
}

void Hands::tap(Object& widget) {
    // If a finger already rests on the widget, this adds none, and the tap just lifts it.
    hold(widget);
    release(widget);
}

void Hands::hold(Object& widget) {
    fingerOn(widget);
}

void Hands::push(Object& pad, Vec2 deflection) {
    const Pad* control = pad.find<Pad>();
    if (!control)
        throw OutOfReach{fmt::format("'{}' is no stick or d-pad", pad.path())};
    Finger& finger = fingerOn(pad);
    // Worked out in the pad's own pixels and then taken to the screen: with a reach of 60, a
    // deflection of (0.5, 0) is 30 pixels right of the middle.
    move(finger, ontoScreen(pad)(Rect::of(pad).centre() + deflection * control->reach()));
}

void Hands::drag(Object& widget, Vec2 by) {
    Finger& finger = fingerOn(widget);
    // Counts from where the finger is now, so repeated drags add up.
    move(finger, finger.touch.position + ontoScreen(widget).along(by));
}

void Hands::move(Finger& finger, Vec2 onScreen) {
    if (std::exchange(finger.touch.position, onScreen) != onScreen)
        world.get<Input>().touchMove(finger.touch.id, onScreen);
}

void Hands::release(const Object& widget) {
    std::erase_if(fingers, [&](const Finger& finger) {
        // A finger whose widget no longer exists is lifted too, whichever widget was asked for.
        const bool lifted = !finger.on || finger.on.get() == &widget;
        if (lifted)
            world.get<Input>().touchUp(finger.touch.id);
        return lifted;
    });
}

void Hands::releaseAll() {
    for (const Finger& finger : std::exchange(fingers, {}))
        world.get<Input>().touchUp(finger.touch.id);
}

void Hands::press(Key key) {
    world.get<Input>().keyDown(key);
    world.get<Input>().keyUp(key);
}

} // namespace cinder
