#pragma once

#include "engine/base/roster.hpp"
#include "engine/input/key.hpp"
#include "engine/scene/component.hpp"

namespace cinder {

class Input;

/// The base of all that a finger can work. While it is live it catches touches on its object's `Rect`, and follows one
/// of them at a time. A class that overrides `loaded`, `enable` or `disable` calls these too.
class Touchable : public Component {
public:
    enum class Look { plain, pressed, unusable };

    /// One that is not still catches touches, but does nothing with them.
    virtual bool usable() const { return true; }
    virtual Look look() const { return Look::plain; }
    /// Whether a scroll view above it may take over a touch that turns into a drag.
    virtual bool yieldsToScrolling() const { return false; }

    // Points are in the object's own space.

    virtual void touchBegan(Vec2 /*point*/) {}
    virtual void touchMoved(Vec2 /*point*/) {}
    /// Follows every `touchBegan`, also when it is hidden, becomes unusable, or the window loses the focus.
    /// `tapped` is true if the finger was lifted from it.
    virtual void touchEnded(bool /*tapped*/) {}
    bool touched() const { return touch.has_value(); }

    /// Whether one of its keys is down.
    virtual bool wantsKeys(const Input&) const { return false; }
    /// Each frame while it is live. `working` is true if it wants keys, is usable, and nothing covers it.
    virtual void followKeys(const Input&, bool /*working*/) {}

    void loaded() override;
    void enable() override;
    void disable() override;

private:
    friend class Widgets;

    void endTouch(bool tapped);

    std::optional<std::int64_t> touch;
    bool keysWork = false;
    Roster<Touchable>::Seat seat;
};

} // namespace cinder
