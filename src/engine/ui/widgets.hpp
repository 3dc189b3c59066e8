#pragma once

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/touchable.hpp"

namespace cinder {

class TextField;

/// Hands the frame's touches, keys and typing to the widgets, before any hook runs and in the pause too.
class Widgets : public System {
public:
    explicit Widgets(World& world) : input(world.get<Input>()) {}

    /// The widget that a touch at this point of the screen would land on, or null.
    Object* catcherAt(Vec2 onScreen);
    /// Lays out every canvas in which something has changed, for a script that cannot wait for the next frame.
    void layOut();

    void beginFrame() override;
    void beforeStarts() override { layOut(); }
    void endFrame() override;

private:
    friend class Canvas;
    friend class TextField;
    friend class Touchable;

    /// A touch that has landed on a widget.
    struct Grip {
        Input::TouchId id;
        Ref<Object> target;
        Vec2 start, position;
    };

    void handle(const Input::Event& event);
    void beginTouch(const Input::Touch& touch);
    void moveTouch(Grip& grip);
    void endTouch(const Grip& grip, bool lifted);
    void give(Grip& grip, Object& target);
    Object* scrollerThatTakes(const Grip& grip) const;
    /// The controls that follow this touch.
    std::vector<Touchable*> holders(const Grip& grip) const;
    void followKeys();

    Input& input;
    Roster<Canvas> screenCanvases, worldCanvases;
    Roster<Touchable> touchables;
    std::vector<Ref<Canvas>> staleCanvases;
    std::vector<Grip> grips;
    Ref<TextField> focus;
};

} // namespace cinder
