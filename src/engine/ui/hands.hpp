#pragma once

#include "engine/input/input.hpp"

#include <stdexcept>

namespace cinder {

/// Thrown for something that a player could not touch.
class OutOfReach : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player's hands, for tests and play tests. They work widgets with real touches at their real places, between
/// frames, and the next frame sees it. They scroll a list to what they want, and throw `OutOfReach` if that is hidden,
/// off the screen or covered.
class Hands {
public:
    explicit Hands(World& owner) : world(owner) {}

    /// The shallowest object of that name that is shown; "A/B" is a B below an A. Null if there is none.
    Object* findShown(std::string_view path) const;
    static Object* findShown(const Object& top, std::string_view path);
    /// The same, but it throws.
    Object& shown(std::string_view path) const;
    bool canReach(Object& widget) const { return obstacle(widget).empty(); }

    void tap(Object& widget);
    /// Puts a finger on its middle, and leaves it there.
    void hold(Object& widget);
    /// Puts a finger on a stick or a d-pad, or moves the one that is there. Each axis goes from -1 to 1.
    void push(Object& pad, Vec2 deflection);
    /// Moves the finger that holds it, by so many of the widget's pixels.
    void drag(Object& widget, Vec2 by);
    /// Lifts the finger that is on it, if there is one.
    void release(const Object& widget);
    void releaseAll();

    /// Down and up again.
    void press(Key key);

private:
    struct Finger {
        Ref<const Object> on;
        Input::Touch touch;
    };

    /// Why it cannot be touched, or "".
    std::string obstacle(Object& widget) const;
    Finger& fingerOn(Object& widget);
    void move(Finger& finger, Vec2 onScreen);

    World& world;
    std::vector<Finger> fingers;
    Input::TouchId nextId = 1000; ///< Clear of the small numbers that a script gives its own touches.
};

} // namespace cinder
