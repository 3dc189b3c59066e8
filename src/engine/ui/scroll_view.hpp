#pragma once

#include "engine/ui/layout.hpp"
#include "engine/ui/touchable.hpp"

namespace cinder {

/// Shows how far a list is scrolled, and can be dragged. A scroll view that names it follows its value.
class ScrollBar : public Touchable {
public:
    static void describe(Kind<ScrollBar>& kind);

    /// From 0 at the left or the top to 1 at the other end.
    float value() const { return value_; }
    void setValue(float value) { value_ = glm::clamp(value, 0.0f, 1.0f); }

    void touchBegan(Vec2 point) override { touchMoved(point); }
    void touchMoved(Vec2 point) override;
    void late(float) override;

    float handleShare = 0.2f; ///< Of its length. At 1 there is nothing to scroll, and the handle is hidden.

private:
    Flow direction = Flow::horizontal;
    Ref<Rect> handle;
    float value_ = 0;
};

/// A window on a larger rectangle, which is dragged, flung or wheeled along one axis. It clips what is below it.
class ScrollView : public Touchable {
public:
    static void describe(Kind<ScrollView>& kind);

    /// From 0 at the left or the top to 1 at the other end.
    float value() const;
    /// Both of these go there at once, as the content is now.
    void scrollTo(float value);
    void reveal(const Object& item);

    void turnWheel(float notches);
    bool gliding() const;
    /// Whether a finger that has come this far means to scroll.
    bool isDrag(Vec2 travel) const;

    void loaded() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void late(float) override;

private:
    /// How far a movement of the content takes the scrolling on.
    float forwards(Vec2 movement) const { return direction == Flow::horizontal ? -movement.x : movement.y; }
    float range() const;
    float overshoot() const { return scrolled - glm::clamp(scrolled, 0.0f, range()); }
    void jumpTo(float distance);
    void glide(float dt);
    void placeContent();

    Ref<Rect> content;
    Ref<ScrollBar> bar;
    Flow direction = Flow::vertical;

    float scrolled = 0, scrolledBefore = 0; ///< In pixels from the start.
    float speed = 0;
    float barValue = 0; ///< As it was left: another one has been set from outside.
    Vec2 finger{0};
};

} // namespace cinder
