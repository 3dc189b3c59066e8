/*
 * Routes each frame's input to the widgets. `beginFrame` lays out the canvases, ends touches on
 * widgets that have become unusable, handles the events in order and then lets keys act. A finger
 * that lands on something becomes a `Grip` with a target; the touchables there that accept it note
 * its id in `touch`, and later moves and the end go to those that still carry it. Keys and typed
 * text go to the focused `TextField`, and `endFrame` tells the input whether there is one.
 */
#include "engine/ui/widgets.hpp"

#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"

#include <algorithm>

namespace cinder {
namespace {

/// The object's place among its siblings, after the places of those above it: this sorts in scene order.
std::vector<std::ptrdiff_t> addressOf(const Object& object) {
    const Object* parent = object.parent();
    // The third child of the first root object has the address {0, 2}. Vectors compare item by
    // item and a prefix sorts first, so an object comes before its children.
    std::vector<std::ptrdiff_t> address = parent ? addressOf(*parent) : std::vector<std::ptrdiff_t>{};
    const auto& siblings = (parent ? *parent : object.world().root()).children();
    address.push_back(std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get) - siblings.begin());
    return address;
}

bool isOver(const Canvas& one, const Canvas& other) {
    return one.order != other.order ? one.order > other.order : addressOf(one.object()) > addressOf(other.object());
}

Object* topmostCatcher(Roster<Canvas>& canvases, Vec2 onScreen) {
    const Canvas* top = nullptr;
    Object* topmost = nullptr;
    canvases.forEach([&](const Canvas& canvas) {
        if (Object* catcher = canvas.catcherAt(onScreen); catcher && (!top || isOver(canvas, *top))) {
            top = &canvas;
            topmost = catcher;
        }
    });
    return topmost;
}

std::vector<Touchable*> touchablesOn(const Object& object) {
    std::vector<Touchable*> found;
    for (const auto& component : object.components())
        if (auto* touchable = dynamic_cast<Touchable*>(component.get()))
            found.push_back(touchable);
    return found;
}

ScrollView* scrollerAround(const Object* object) {
    for (; object; object = object->parent())
        if (auto* view = findLive<ScrollView>(*object))
            return view;
    return nullptr;
}

Vec2 within(const Object& object, Vec2 onScreen) {
    return ontoScreen(object).inverse()(onScreen);
}

} // namespace

Object* Widgets::catcherAt(Vec2 onScreen) {
    // Anything caught on a screen canvas wins over all world canvases, whatever their `order`.
    Object* catcher = topmostCatcher(screenCanvases, onScreen);
    return catcher ? catcher : topmostCatcher(worldCanvases, onScreen);
}

void Widgets::layOut() {
    for (const Ref<Canvas>& canvas : staleCanvases)
        if (canvas)
            canvas->layOut();
    staleCanvases.clear();
}

void Widgets::beginFrame() {
    screenCanvases.forEach([](const Canvas& canvas) { canvas.layOut(); }); // The window may have a new shape.
    layOut();
    touchables.forEach([](Touchable& touchable) {
        if (touchable.touched() && !touchable.usable())
            touchable.endTouch(false);
    });
    // By index, because a handler may feed more.
    for (std::size_t i = 0; i < input.events().size(); ++i)
        handle(Input::Event{input.events()[i]});
    followKeys();
}

// Only now, so that the key that ends the typing does nothing else.
void Widgets::endFrame() {
    input.typing = static_cast<bool>(focus);
}

void Widgets::handle(const Input::Event& event) {
    using enum Input::Event::Type;
    const auto grip = std::ranges::find(grips, event.touch.id, &Grip::id);
    if (event.type == touchDown) {
        beginTouch(event.touch);
    } else if (event.type == touchMove && grip != grips.end()) {
        grip->position = event.touch.position;
        moveTouch(*grip);
    } else if (event.type == touchUp && grip != grips.end()) {
        endTouch(*grip, true);
        grips.erase(grip);
    } else if (event.type == focusLost) {
        // The list is emptied before any handler runs, and none of these touches counts as a tap.
        for (const Grip& lost : std::exchange(grips, {}))
            endTouch(lost, false);
    } else if (event.type == wheel) {
        if (ScrollView* view = scrollerAround(catcherAt(event.touch.position)))
            view->turnWheel(event.notches);
    } else if (TextField* field = focus.get(); field && (event.type == key || event.type == text)) {
        field->guarded([&] { event.type == key ? field->edit(event.key) : field->insert(event.text); });
    }
}

void Widgets::beginTouch(const Input::Touch& touch) {
    Object* catcher = catcherAt(touch.position);
    // A touch anywhere but on the field's own object takes its focus away, even one that lands on
    // nothing.
    if (TextField* field = focus.get(); field && &field->object() != catcher)
        field->guarded([&] { field->dropFocus(); });
    if (!catcher)
        return;
    if (touch.id == Input::mouse)
        input.claimClick();
    // A touch on a list that is still gliding only stops it.
    const ScrollView* view = scrollerAround(catcher);
    give(grips.emplace_back(Grip{touch.id, {}, touch.position, touch.position}),
         view && view->gliding() ? view->object() : *catcher);
}

void Widgets::give(Grip& grip, Object& target) {
    grip.target = target;
    // A widget that another finger holds is left to it. The id is set before `touchBegan`, so that
    // its handler already finds `touched()` true.
    for (Touchable* touchable : touchablesOn(target))
        if (touchable->live() && touchable->usable() && !touchable->touched()) {
            touchable->touch = grip.id;
            touchable->guarded([&] { touchable->touchBegan(within(target, grip.position)); });
        }
}

void Widgets::moveTouch(Grip& grip) {
    if (Object* scroller = scrollerThatTakes(grip)) {
        // The old holders end without a tap. The scroller begins at the finger's present point, so
        // the distance that proved the drag does not make the content jump.
        endTouch(grip, false);
        give(grip, *scroller);
    }
    for (Touchable* holder : holders(grip))
        holder->guarded([&] { holder->touchMoved(within(holder->object(), grip.position)); });
}

void Widgets::endTouch(const Grip& grip, bool lifted) {
    // Judged before any holder is told, because a handler could hide or cover the target. Only the
    // place where the finger lifts matters, not its path.
    const bool tapped = lifted && catcherAt(grip.position) == grip.target.get();
    for (Touchable* holder : holders(grip))
        holder->endTouch(tapped && holder->usable());
}

Object* Widgets::scrollerThatTakes(const Grip& grip) const {
    // One holder that does not yield keeps the touch. With no holders, as on a plain picture in a
    // list, the test passes and the list can still be dragged.
    if (!grip.target || !std::ranges::all_of(holders(grip), &Touchable::yieldsToScrolling))
        return nullptr;
    // Goes from the nearest view outwards, and each judges the travel along its own axis: a
    // sideways drag passes a vertical list and can reach a horizontal one around it.
    for (ScrollView* view = scrollerAround(grip.target->parent()); view; view = scrollerAround(view->object().parent()))
        if (view->isDrag(within(view->object(), grip.position) - within(view->object(), grip.start)))
            return &view->object();
    return nullptr;
}

std::vector<Touchable*> Widgets::holders(const Grip& grip) const {
    if (!grip.target)
        return {};
    std::vector<Touchable*> found = touchablesOn(*grip.target);
    // Looked up afresh for each event, so a widget whose touch has ended early, as when it is
    // disabled, gets no more of it.
    std::erase_if(found, [&](const Touchable* touchable) { return touchable->touch != grip.id; });
    return found;
}

// All are judged before any acts, so that a key that closes a panel does not also work what that uncovers.
void Widgets::followKeys() {
    touchables.forEach([&](Touchable& control) {
        // The control's centre must be caught by its own object, so a control that is covered
        // there is told that it is not working.
        control.keysWork = !input.typing && control.wantsKeys(input) && control.usable() &&
                           catcherAt(centreOnScreen(control.object())) == &control.object();
    });
    touchables.forEach(
        [&](Touchable& control) { control.guarded([&] { control.followKeys(input, control.keysWork); }); });
}

} // namespace cinder
