#pragma once

#include "match/event.hpp"
#include "match/view/joystick.hpp"

namespace cinder::match {

/// What the local player is doing with two sticks, or with keyboard and mouse.
class ControlsManager : public Component {
public:
    static void describe(Kind<ControlsManager>& kind);

    void frame(float dt) override;

    bool mobileControls = false;

    float horizontal = 0;
    Vec2 aim{0}; ///< The shooting stick.
    bool shoot = false;
    bool showScoreboard = false;
    Event<> jump; ///< Raised in every frame in which a jump is asked for.

private:
    void showScoreBoard(bool show) { showScoreboard = show; }
    void readSticks();
    void readKeyboard();

    Ref<Joystick> moveStick, shootStick;
    float shootingThreshold = 0.5f;
    bool enableMoveStickJumping = false;
    float jumpingYStart = 0.5f, jumpingThreshold = 0.7f;
};

} // namespace cinder::match
