/*
 * Steers the camera once a frame in a fixed order: it notes where the target is and aims, then
 * zooms, shakes and follows. The zoom goes before the follow, which needs the view's size to keep
 * it inside the arena. The shake moves the camera below the rig and the follow moves the rig
 * itself, so neither overwrites the other. Without a target, the last noted points go on steering
 * the rig.
 */
#include "match/view/camera_controller.hpp"

#include "match/fighter/player_controller.hpp"
#include "match/rules/game_manager.hpp"
#include "match/rules/game_map.hpp"

namespace cinder::match {
namespace {

constexpr float zoomPerSightRange = 0.4f;
constexpr float shakeSpeed = 40;

// The clamp makes a long frame land on the goal instead of passing it: 0.2 seconds at a speed of 7
// would be a share of 1.4.
template <class T>
T eased(T from, T to, float share) {
    return glm::mix(from, to, std::clamp(share, 0.0f, 1.0f));
}

} // namespace

void CameraController::describe(Kind<CameraController>& kind) {
    kind.field("theCamera", &CameraController::theCamera)
        .field("xFollowSpeed", &CameraController::xFollowSpeed)
        .field("yFollowSpeed", &CameraController::yFollowSpeed)
        .field("followOffset", &CameraController::followOffset)
        .field("normalZoom", &CameraController::normalZoom)
        .field("noPlayerZoom", &CameraController::noPlayerZoom)
        .field("zoomChangeFactor", &CameraController::zoomChangeFactor)
        .field("zoomSpeed", &CameraController::zoomSpeed)
        .field("shakeDamping", &CameraController::shakeDamping);
}

void CameraController::doShake(float amount, float duration) {
    shakeAmount = amount;
    curShakeDur = duration;
}

void CameraController::late(float dt) {
    const GameManager& match = GameManager::of(*this);
    if (target && target->isDead)
        target = {};
    if (target) {
        lastPlayerPos = target->centre();
        // Before the start the aim is put on the fighter itself, which leaves follow no direction
        // to lead in.
        lastMousePos = match.gameStarted ? target->mousePos : lastPlayerPos;
    }
    zoom(match, dt);
    shake(dt);
    follow(match, dt);
}

void CameraController::zoom(const GameManager& match, float dt) {
    float goal = target && match.countdownStarted ? normalZoom : noPlayerZoom;
    if (target && match.gameStarted)
        goal += zoomChangeFactor * glm::length(target->movementController->velocity()) +
                (target->curWeapon ? zoomPerSightRange * target->curWeapon->sightRange : 0);
    // With normalZoom 14, zoomChangeFactor 0 and a sight range of 10, the goal is 14 + 0.4 * 10 =
    // 18, so the height eases towards 36.
    theCamera->height = eased(theCamera->height, 2 * goal, dt * zoomSpeed);
}

void CameraController::shake(float dt) {
    Object& camera = theCamera->object();
    if (curShakeDur <= 0)
        return camera.setLocalPosition(restingPlace);
    // The damping shortens the time, not the strength: at 2, a shake of one second lasts half a
    // second.
    curShakeDur -= dt * shakeDamping;
    const Vec2 way = direction(world().random.between(0, 360));
    // The root spreads the points evenly over the disc; without it they would crowd towards the
    // middle.
    const Vec2 goal = restingPlace + way * std::sqrt(world().random.between(0, 1)) * shakeAmount;
    camera.setLocalPosition(eased(Vec2{camera.localPosition()}, goal, dt * shakeAmount * shakeSpeed));
}

void CameraController::follow(const GameManager& match, float dt) {
    if (match.countdownStarted) {
        const float lead = target && target->curWeapon ? target->curWeapon->sightRange : 1;
        const Vec2 goal = lastPlayerPos + normalised(lastMousePos - lastPlayerPos) * lead + followOffset;
        curPos = {eased(curPos.x, goal.x, dt * xFollowSpeed), eased(curPos.y, goal.y, dt * yFollowSpeed)};
    }
    // A view that is larger than the arena is centred on it.
    const Box area = match.map().area();
    // An arena 40 wide and a view 30 wide leave 5 each way. A view 50 wide would give -5 and turn
    // the clamp's bounds around, so 0 is the least.
    const Vec2 play = glm::max((area.size() - theCamera->viewSize()) / 2.0f, Vec2{0});
    object().setPosition(glm::clamp(curPos, area.centre() - play, area.centre() + play));
}

} // namespace cinder::match
