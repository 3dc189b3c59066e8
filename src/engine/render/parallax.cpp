/*
 * Shifts each enabled layer by a share of the main camera's position, first in start and then in
 * endFrame. The shift is worked out afresh from the place noted in wake, so shifts never add up.
 */
#include "engine/render/parallax.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

namespace cinder {

/// Moves them at the very end of the frame: a layer that moved before the camera did would tremble.
class Parallax::Layers : public System {
public:
    explicit Layers(World& of) : world(of) {}

    void endFrame() override {
        if (const Camera* camera = all.empty() ? nullptr : Camera::main(world))
            all.forEach([at = camera->object().position()](Parallax& layer) { layer.goAlongWith(at); });
    }

    Roster<Parallax> all;

private:
    World& world;
};

void Parallax::describe(Kind<Parallax>& kind) {
    kind.required("follow", &Parallax::follow);
}

void Parallax::wake() {
    placed = object().localPosition();
}

void Parallax::enable() {
    world().get<Layers>().all.join(*this, seat);
}

void Parallax::start() {
    if (const Camera* camera = Camera::main(world()))
        goAlongWith(camera->object().position());
}

// Without a parent, a layer placed at (2, 0) with a follow of (0.5, 0.5) goes to (7, 0) when the
// camera is at (10, 0).
void Parallax::goAlongWith(Vec2 camera) {
    const Object* parent = object().parent();
    object().setPosition((parent ? parent->pose().toWorld(placed) : placed) + follow * camera);
}

} // namespace cinder
