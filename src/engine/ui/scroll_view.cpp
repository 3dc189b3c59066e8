/*
 * Turns drags, flings, wheel notches and a bar's value into one distance, `scrolled`, and moves
 * the content to match. Touches and the wheel change only `scrolled` and `speed`; `late` then lays
 * out, takes over a bar value set from outside, glides or measures the finger's speed, and places
 * the content. `placeContent` also writes the view's value back to the bar, which sets its handle
 * from it in its own `late`.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/scene/kind.hpp"
#include "engine/ui/widgets.hpp"

namespace cinder {
namespace {

// Distances are in pixels, and rates are per second of real time.
constexpr float dragThreshold = 12;
constexpr float glidingSpeed = 150, restingSpeed = 5;
constexpr float friction = 3.5f, frictionBeyondEnd = 40;
constexpr float springRate = 14;
constexpr float speedSmoothing = 25;
constexpr float giveBeyondEnd = 0.35f;
constexpr float wheelStep = 90;
constexpr float shortestHandle = 0.08f;

} // namespace

void ScrollBar::describe(Kind<ScrollBar>& kind) {
    kind.field("direction", &ScrollBar::direction).optional("handle", &ScrollBar::handle);
    kind.field("value", &ScrollBar::value_);
}

void ScrollBar::touchMoved(Vec2 point) {
    const Box box = Rect::of(object());
    const Vec2 share = (point - box.min) / box.size();
    // Puts the middle of the handle under the finger. With a share of 0.2, a touch at 0.5 gives
    // (0.5 - 0.1) / 0.8 = 0.5, and one at 0.1 or less gives 0. A share of 1 would divide by 0.
    if (handleShare < 1)
        setValue(((direction == Flow::horizontal ? share.x : 1 - share.y) - handleShare / 2) / (1 - handleShare));
}

void ScrollBar::late(float) {
    if (!handle)
        return;
    handle->object().setActive(handleShare < 1);
    const float from = value_ * (1 - handleShare), to = from + handleShare;
    if (direction == Flow::horizontal)
        handle->setAnchors({from, 0}, {to, 1});
    else
        handle->setAnchors({0, 1 - to}, {1, 1 - from});
}

void ScrollView::describe(Kind<ScrollView>& kind) {
    kind.field("content", &ScrollView::content).field("direction", &ScrollView::direction);
    kind.optional("bar", &ScrollView::bar).handler("ScrollTo", &ScrollView::scrollTo);
}

void ScrollView::loaded() {
    Touchable::loaded();
    if (content->object().parent() != &object())
        throw ContentError{"content: it must be a child of the view"};
}

float ScrollView::range() const {
    return std::max((content->box().size() - Rect::of(object()).size())[axisOf(direction)], 0.0f);
}

float ScrollView::value() const {
    return range() > 0 ? glm::clamp(scrolled / range(), 0.0f, 1.0f) : 0;
}

void ScrollView::scrollTo(float value) {
    world().get<Widgets>().layOut();
    jumpTo(value * range());
}

void ScrollView::reveal(const Object& item) {
    world().get<Widgets>().layOut();
    const Box box = (Transform::of(object().pose()).inverse() * Transform::of(item.pose()))(Rect::of(item));
    const Box view = Rect::of(object());
    // How far the content must move to bring the item inside the view: 0 along an axis on which it
    // already is.
    const Vec2 shift = glm::max(view.min - box.min, 0.0f) - glm::max(box.max - view.max, 0.0f);
    jumpTo(scrolled + forwards(shift));
}

void ScrollView::turnWheel(float notches) {
    // A speed that fades at the rate `friction` covers about speed / friction in all, so one notch
    // scrolls by about `wheelStep`.
    speed -= notches * wheelStep * friction;
}

bool ScrollView::gliding() const {
    return !touched() && std::abs(speed) > glidingSpeed;
}

bool ScrollView::isDrag(Vec2 travel) const {
    return std::abs(forwards(travel)) > dragThreshold && range() > 0;
}

void ScrollView::touchBegan(Vec2 point) {
    finger = point;
    speed = 0;
}

void ScrollView::touchMoved(Vec2 point) {
    const float travel = forwards(point - std::exchange(finger, point));
    // Beyond an end, only movement further out is damped: 10 pixels of travel count as 3.5, while
    // the way back counts in full.
    if (range() > 0)
        scrolled += overshoot() * travel > 0 ? travel * giveBeyondEnd : travel;
}

void ScrollView::late(float) {
    world().get<Widgets>().layOut();
    const float dt = world().clock.realDt;
    if (bar && bar->value() != barValue)
        jumpTo(bar->value() * range());
    // While held, the speed follows the finger's, smoothed over frames, so that letting go flings
    // the content on. A frame that took no time is left out, as it would divide by 0.
    if (!touched())
        glide(dt);
    else if (dt > 0)
        speed = glm::mix(speed, (scrolled - scrolledBefore) / dt, 1 - std::exp(-speedSmoothing * dt));
    placeContent();
}

void ScrollView::jumpTo(float distance) {
    scrolled = glm::clamp(distance, 0.0f, range());
    speed = 0;
    placeContent();
}

void ScrollView::glide(float dt) {
    scrolled += speed * dt;
    const float beyond = overshoot();
    speed *= std::exp(-(beyond == 0 ? friction : frictionBeyondEnd) * dt);
    if (std::abs(speed) < restingSpeed)
        speed = 0;
    // The last tenth of a pixel is taken at once, so that the overshoot really ends instead of
    // shrinking forever.
    scrolled -= std::abs(beyond) < 0.1f ? beyond : beyond * (1 - std::exp(-springRate * dt));
}

// Content that fits stays where it is anchored. Otherwise its start meets the start of the view, wherever that was.
void ScrollView::placeContent() {
    const int axis = axisOf(direction);
    const Box view = Rect::of(object());
    Object& moved = content->object();
    Vec2 position = moved.localPosition();
    if (range() > 0) {
        const Vec2 start{0, 1};
        const Vec2 atRest = moved.origin() + content->box().at(start);
        position[axis] = (view.at(start) - atRest + Vec2{-scrolled, scrolled})[axis];
    } else {
        position[axis] = scrolled = 0;
    }
    moved.setLocalPosition(position);
    scrolledBefore = scrolled;

    if (bar) {
        const float length = view.size()[axis];
        // A view of 300 pixels with a range of 700 gives 0.3; very long content stops at
        // `shortestHandle`.
        bar->handleShare = range() > 0 ? std::max(length / (length + range()), shortestHandle) : 1;
        bar->setValue(value());
        // Remembered after the write, so that `late` can tell a value set from outside from the
        // view's own.
        barValue = bar->value();
    }
}

} // namespace cinder
