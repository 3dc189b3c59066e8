#include "hero/controller.hpp"
#include "hero/controls.hpp"
#include "hero/hero_kinds.hpp"

namespace cinder::hero {
namespace {

/// The arm is held this many degrees below the line of fire, whichever way the hero faces.
constexpr float armDroop = 8;
constexpr float aimingRate = 5, restingRate = 8;

/// Blends two orientations linearly, as half angles, the shorter way round.
float blend(float from, float to, float share) {
    return from + 2 * angleOf(glm::mix(Vec2{1, 0}, direction(turnBetween(from, to) / 2), std::min(share, 1.0f)));
}

/// Turns the gun arm that it sits on after the aiming stick, and the hero with it.
class Rotationgun : public Component {
public:
    static void describe(Kind<Rotationgun>& kind) {
        kind.field("obj", &Rotationgun::hero).required("joystickThumb", &Rotationgun::thumb);
    }

    void physicsStep(float dt) override {
        const std::optional<Vec2> push = thumb.push();
        if (push)
            hero->faceAim(push->x > 0);
        // A mirrored arm points along its negative right.
        const float side = hero->facingRight() ? 1 : -1;
        const float target = (push ? angleOf(*push * side) : 0) - armDroop * side;
        object().setRotation(blend(object().rotation(), target, (push ? aimingRate : restingRate) * dt));
    }

private:
    Ref<HeroController> hero;
    Thumb thumb;
};

} // namespace

void addAimKinds(Kinds& kinds) {
    kinds.add<Rotationgun>("Rotationgun");
    kinds.add<Rotationgun>("Rotationgun0");
}

} // namespace cinder::hero
