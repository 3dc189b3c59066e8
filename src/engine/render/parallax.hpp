#pragma once

#include "engine/scene/component.hpp"

namespace cinder {

/// Keeps its object at its placed position plus a share of the main camera's.
class Parallax : public Component {
public:
    static void describe(Kind<Parallax>& kind);

    void wake() override;
    void enable() override;
    void start() override;
    void disable() override { seat.leave(); }

    Vec2 follow{0};

private:
    class Layers;

    void goAlongWith(Vec2 camera);

    Vec2 placed{0};
    Roster<Parallax>::Seat seat;
};

} // namespace cinder
