#pragma once

#include "engine/input/key.hpp"
#include "engine/scene/world.hpp"

#include <array>
#include <bitset>

namespace cinder {

/// Fingers, mouse and keyboard: `world().get<Input>()`. What the on-screen controls make of them is in `VirtualInputs`.
///
/// Positions are in screen space. The window or a script feeds it between frames, and the next frame sees all of that.
class Input : public System {
public:
    using TouchId = std::int64_t;
    /// While its left button is down, the mouse is a touch too.
    static constexpr TouchId mouse = -1;

    struct Touch {
        TouchId id = 0;
        Vec2 position{0};
    };

    struct Event {
        enum class Type { touchDown, touchMove, touchUp, key, text, wheel, focusLost };

        Type type;
        Touch touch;      ///< For the wheel, where the mouse is.
        Key key{};        ///< Goes down, or repeats.
        std::string text; ///< UTF-8.
        float notches = 0;
    };

    /// The keyboard's own controls: WASD or the arrows; space; and ctrl, alt and shift or the three mouse buttons.
    enum class Axis { horizontal, vertical };
    enum class Action { jump, fire1, fire2, fire3 };

    explicit Input(World& owner) : world(owner) {}

    // Reading. A press counts as held in its frame, however short it was, and is `pressed` in that frame only.

    bool held(Key key) const { return (down[index(key)] || presses[index(key)]) && !withheld(key); }
    bool pressed(Key key) const { return presses[index(key)] && !withheld(key); }
    bool held(const Keys& keys) const;
    bool pressed(const Keys& keys) const;
    /// `fire1` also answers to a finger.
    bool held(Action action) const;
    bool pressed(Action action) const;

    /// -1, 0 or 1.
    float rawAxis(Axis axis) const;
    /// Follows `rawAxis` within a third of a second.
    float axis(Axis axis) const { return smoothed[static_cast<std::size_t>(axis)]; }

    const std::vector<Touch>& touches() const { return touches_; }
    /// Where the mouse or a finger last was.
    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return !touches_.empty(); }
    /// The mouse has moved or clicked since a finger last came down.
    bool mouseInUse() const { return mouseInUse_; }
    /// Set by the window.
    bool hasTouchScreen = false;

    // For the widgets.

    /// This frame's, in order.
    const std::vector<Event>& events() const { return events_; }
    /// A widget has taken the click: the left button reads as up until it is pressed again.
    void claimClick() { clickClaimed = true; }
    /// Set while a text field has the focus. The keyboard then reads as up, but for Return.
    bool typing = false;

    // Feeding.

    void touchDown(TouchId id, Vec2 position);
    void touchMove(TouchId id, Vec2 position);
    void touchUp(TouchId id);
    void moveMouse(Vec2 position);
    /// Again while it is down, it repeats.
    void keyDown(Key key);
    void keyUp(Key key);
    void type(std::string text);
    /// Positive is away from the user.
    void turnWheel(float notches);
    /// Lets go of everything, without pressing the buttons that the fingers are on.
    void loseFocus();

    void beginFrame() override;
    void endFrame() override;
    void appPaused(bool paused) override;

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    bool withheld(Key key) const;

    World& world;
    std::bitset<keyCount> down, presses;
    std::vector<Touch> touches_;
    std::vector<Event> events_;
    std::array<float, 2> smoothed{};
    Vec2 pointer_{0};
    bool mouseInUse_ = false;
    bool clickClaimed = false;
    bool fingerCameDown = false;
};

} // namespace cinder
