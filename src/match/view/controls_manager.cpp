/*
 * Reads the sticks or the keyboard once a frame, as mobileControls says, into fields that hold the
 * present state. A jump is an event instead, raised again in each frame while the input asks for
 * it. The keyboard path leaves aim untouched.
 */
#include "match/view/controls_manager.hpp"

#include "engine/input/input.hpp"

namespace cinder::match {

void ControlsManager::describe(Kind<ControlsManager>& kind) {
    kind.field("moveStick", &ControlsManager::moveStick)
        .field("shootStick", &ControlsManager::shootStick)
        .field("shootingThreshold", &ControlsManager::shootingThreshold)
        .field("enableMoveStickJumping", &ControlsManager::enableMoveStickJumping)
        .field("jumpingYStart", &ControlsManager::jumpingYStart)
        .field("jumpingThreshold", &ControlsManager::jumpingThreshold)
        .handler("Jump", [](ControlsManager& controls) { controls.jump.raise(); })
        .handler("ShowScoreBoard", &ControlsManager::showScoreBoard);
}

void ControlsManager::frame(float) {
    if (mobileControls)
        readSticks();
    else
        readKeyboard();
}

void ControlsManager::readSticks() {
    horizontal = moveStick->value().x;
    aim = shootStick->value();
    // Holding is tested as well because a stick that does not snap back keeps its value after
    // release and would go on shooting.
    shoot = shootStick->isHolding() && shootStick->progress() >= shootingThreshold;
    if (enableMoveStickJumping && moveStick->value().y >= jumpingYStart && moveStick->progress() >= jumpingThreshold)
        jump.raise();
}

void ControlsManager::readKeyboard() {
    const Input& input = world().get<Input>();
    horizontal = input.rawAxis(Input::Axis::horizontal);
    shoot = input.held(Input::Action::fire1);
    // Written in each keyboard frame, so it replaces whatever the ShowScoreBoard handler has set.
    showScoreboard = input.held(Key::tab);
    if (input.held(Input::Action::jump) || input.rawAxis(Input::Axis::vertical) > 0)
        jump.raise();
}

} // namespace cinder::match
