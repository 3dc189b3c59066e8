#pragma once

#include "engine/scene/world.hpp"
#include "engine/ui/hands.hpp"

namespace cinder::autoplay {

/// The stand-in's only way of acting on the game: two thumbs on the on-screen controls, in any layout. The thumb that
/// aims has to leave its stick to press a button. A control that cannot be reached is left alone.
class Thumbs {
public:
    explicit Thumbs(World& played) : world(played), hands(played) {}

    /// Call once a frame, before the rest. Returns whether the controls are there to be worked.
    bool ready();

    /// Runs or drives: -1, 0 or 1.
    void go(float way);
    /// Aims and fires, or lets go.
    void aim(std::optional<Vec2> direction);
    /// Returns whether there was such a button to press.
    bool press(std::string_view name);

    /// A control that is shown, by its name or path, or null.
    Object* find(std::string_view path) const;

private:
    void hold(std::string_view name, bool down);

    World& world;
    Hands hands;
    Ref<Object> controls, pressed;
    double backOnStickAt = 0;
};

} // namespace cinder::autoplay
