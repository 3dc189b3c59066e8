#include "enemies/enemy_kinds.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/graphic.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/bar.hpp"

#include <cmath>

namespace cinder::enemies {
namespace {

float facing(const Object& object) {
    return std::copysign(1.f, object.pose().scale.x);
}

/// Shows an enemy's health on the enemy: it reddens at a hit and smokes when badly hurt, and its bar stays level and
/// unmirrored, and goes when it dies.
class HealthDisplay : public Component {
public:
    static void describe(Kind<HealthDisplay>& kind) {
        kind.field("slider", &HealthDisplay::slider)
            .field("overhead", &HealthDisplay::overhead)
            .field("look", &HealthDisplay::look)
            .optional("smoke", &HealthDisplay::smoke);
    }

    void start() override { lastHealth = slider->value(); }

    void late(float dt) override {
        const float health = slider->value();
        flash = health < lastHealth ? 1 : std::max(0.f, flash - dt / flashSeconds);
        lastHealth = health;

        look->colour = {1, 1 - 0.5f * flash, 1 - 0.55f * flash, 1};
        overhead->setActive(health > 0);
        if (facing(*overhead) < 0)
            overhead->setScale(overhead->scale() * Vec2{-1, 1});
        if (overhead->rotation() != 0)
            overhead->setRotation(0);
        if (smoke)
            smoke->setActive(health > 0 && slider->share() < smokesBelow);
    }

private:
    static constexpr float flashSeconds = 0.12f;
    static constexpr float smokesBelow = 0.4f;

    BarRef slider;
    Ref<Object> overhead, smoke;
    Ref<Group> look;
    float lastHealth = 0;
    float flash = 0;
};

/// Keeps a walker on the ground. It holds it back from the edge of a pit, where it would fall out of the hero's reach
/// alive, and tilts one that has a `wheelbase` with the slope.
class Footing : public Component {
public:
    static void describe(Kind<Footing>& kind) { kind.field("wheelbase", &Footing::wheelbase); }

    void start() override {
        ground = world().get<Physics>().layers({"Ground"});
        probedX = lastX = object().position().x;
        measureSlope();
    }

    void late(float dt) override {
        if (std::abs(object().position().x - probedX) >= probeEvery)
            probe();
        lastX = object().position().x;

        const float turn = turnBetween(object().rotation(), slope);
        if (wheelbase > 0 && std::abs(turn) > 0.1f)
            object().setRotation(object().rotation() + turn * std::min(1.f, dt * tiltRate));
    }

private:
    static constexpr float toes = 1, probeEvery = 0.25f;
    static constexpr float longestStep = 2; ///< Anything longer is a script placing it.
    static constexpr float highestRise = 3, deepestDrop = 6;
    static constexpr float steepestSlope = 28, tiltRate = 10;

    std::optional<Hit> groundAt(float offset) const {
        return world().get<Physics>().castRay(object().position() + Vec2{offset, highestRise}, {0, -1},
                                              highestRise + deepestDrop, {.layers = ground, .triggers = false});
    }

    void probe() {
        const Vec2 at = object().position();
        const float moved = at.x - probedX;
        if (std::abs(moved) < longestStep && !groundAt(std::copysign(std::max(toes, wheelbase / 2), moved))) {
            object().setPosition(Vec2{lastX, at.y});
            return;
        }
        probedX = at.x;
        measureSlope();
    }

    /// A ledge under one axle is not a slope.
    void measureSlope() {
        if (wheelbase == 0)
            return;
        const auto left = groundAt(-wheelbase / 2), right = groundAt(wheelbase / 2);
        const float angle = left && right ? angleOf(right->point - left->point) : 0;
        slope = std::abs(angle) <= steepestSlope ? angle : 0;
    }

    float wheelbase = 0;
    std::uint64_t ground = 0;
    float lastX = 0, probedX = 0;
    float slope = 0;
};

/// Turns a wheel by the distance that it is carried, whatever moves its vehicle.
class Rolling : public Component {
public:
    static void describe(Kind<Rolling>& kind) { kind.required("radius", &Rolling::radius); }

    void start() override { lastX = object().position().x; }

    void late(float) override {
        const float travelled = object().position().x - lastX;
        if (travelled == 0)
            return;
        lastX += travelled;
        const float turn = toDegrees(travelled / radius) * facing(object());
        object().setLocalRotation(std::fmod(object().localRotation() - turn, 360.f));
    }

private:
    float radius = 1;
    float lastX = 0;
};

/// Points a picture that is drawn flying left the way that its body flies. An `upright` one keeps its top on top.
class FaceVelocity : public Component {
public:
    static void describe(Kind<FaceVelocity>& kind) { kind.field("upright", &FaceVelocity::upright); }

    void wake() override {
        if (Body* found = object().findAbove<Body>())
            body = *found;
    }

    void late(float) override {
        const Vec2 velocity = body->velocity();
        if (velocity != Vec2{0})
            object().setRotation(angleOf(-velocity));
        if (upright && (velocity.x > 0) != (object().scale().y < 0))
            object().setScale(object().scale() * Vec2{1, -1});
    }

private:
    bool upright = false;
    Ref<Body> body;
};

} // namespace

void addPresenceKinds(Kinds& kinds) {
    kinds.add<HealthDisplay>("HealthDisplay");
    kinds.add<Footing>("Footing");
    kinds.add<Rolling>("Rolling");
    kinds.add<FaceVelocity>("FaceVelocity");
}

} // namespace cinder::enemies
