#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/kind.hpp"

namespace cinder::match {

class GameManager;
class PlayerController;

/// The rig of the match's camera: it follows the local fighter, leads towards its aim and stays inside the arena.
/// Its zooms are half the view's height.
class CameraController : public Component {
public:
    static void describe(Kind<CameraController>& kind);

    void doShake(float amount, float duration);

    void enable() override { restingPlace = theCamera->object().localPosition(); }
    void start() override { curPos = object().position(); }
    void late(float dt) override;

    Ref<Camera> theCamera; ///< Below the rig.
    Ref<PlayerController> target;

private:
    void zoom(const GameManager& manager, float dt);
    void shake(float dt);
    void follow(const GameManager& manager, float dt);

    float xFollowSpeed = 7, yFollowSpeed = 7;
    Vec2 followOffset{0};
    float normalZoom = 14, noPlayerZoom = 20, zoomChangeFactor = 0, zoomSpeed = 2;
    float shakeDamping = 1;

    Vec2 curPos{0}, restingPlace{0};
    Vec2 lastPlayerPos{0}, lastMousePos{0};
    float shakeAmount = 0, curShakeDur = 0;
};

} // namespace cinder::match
