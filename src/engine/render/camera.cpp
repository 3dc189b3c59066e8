/*
 * Finds the live main camera and works out the transform between the world and the screen, from
 * which the visible box follows.
 */
#include "engine/render/camera.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

namespace cinder {

void Camera::describe(Kind<Camera>& kind) {
    kind.field("height", &Camera::height).field("background", &Camera::background);
}

Camera* Camera::main(const World& world) {
    for (const Object* object : world.allTagged("MainCamera"))
        if (auto* camera = object->find<Camera>(); camera && camera->live())
            return camera;
    return nullptr;
}

void Camera::loaded() {
    if (height <= 0)
        throw ContentError{"height: must be above 0"};
}

Transform Camera::view() const {
    const Vec2 screen = world().get<Screen>().size;
    // Applied from right to left: the object goes to the origin, its tilt is undone, units become
    // pixels and the origin moves to mid-screen. With a height of 27 on 1080 pixels, a unit is 40
    // pixels.
    return Transform::moving(screen / 2.0f) * Transform::scaling(Vec2{screen.y / height}) *
           Transform::turning(-object().rotation()) * Transform::moving(-object().position());
}

Vec2 Camera::viewSize() const {
    const Vec2 screen = world().get<Screen>().size;
    return {height * screen.x / screen.y, height};
}

Box Camera::visible() const {
    return view().inverse()(world().get<Screen>().box());
}

} // namespace cinder
