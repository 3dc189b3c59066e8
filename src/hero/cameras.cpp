/*
 * Moves the main camera after the hero or the car, and stops it from moving. The following
 * components each pick a point in their own frame and hand it to one shared easing step, so a
 * component that is switched off leaves the view where it is. Zones and the free functions do this
 * by looking a component up by name on the object tagged as the main camera. Shakes go separately,
 * through the level's ShakeOn.
 */
#include "hero/cameras.hpp"

#include "common/tags.hpp"
#include "engine/physics/contact.hpp"
#include "hero/camera_shake.hpp"
#include "hero/hero_kinds.hpp"

namespace cinder::hero {
namespace {

void switchOffOnMainCamera(World& world, std::string_view kind) {
    if (const Object* camera = world.findTagged(tags::mainCamera))
        if (Component* component = camera->find(kind))
            component->switchOff();
}

/// Eases the camera towards a point. Switched off, it holds the view.
class Follow : public Component {
public:
    static void describe(Kind<Follow>& kind) {
        kind.field("damping", &Follow::damping).field("offset", &Follow::offset);
    }

protected:
    void follow(Vec2 point, float dt, bool lookLeft = false) {
        // Only the size of offset.x counts, and lookLeft picks the side: with an offset of (3, 6),
        // a point at x 10 gives 13, or 7 when looking left.
        const Vec2 target = point + Vec2{lookLeft ? -std::abs(offset.x) : std::abs(offset.x), offset.y};
        // The share is capped at 1 so that a long frame lands on the target and not past it: at a
        // damping of 1.5, a dt of 0.02 closes 3% of the gap and a dt of 1 closes all of it.
        object().setPosition(glm::mix(object().position(), target, std::min(1.0f, damping * dt)));
    }

private:
    float damping = 1.5f;
    Vec2 offset{0, 6};
};

/// Follows the hero.
class Camera1 : public Follow {
public:
    static void describe(Kind<Camera1>& kind) { kind.inherit<Follow>(); }

    void start() override { player = world().findTagged(tags::followPoint); }

    void frame(float dt) override {
        if (player)
            follow(player->position(), dt);
    }

private:
    Ref<Object> player;
};

/// Follows the hero between two side limits.
class Camera2 : public Camera1 {
public:
    static void describe(Kind<Camera2>& kind) {
        kind.inherit<Camera1>().required("leftLimit", &Camera2::leftLimit).required("rigtLimit", &Camera2::rightLimit);
    }

    void frame(float dt) override {
        Camera1::frame(dt);
        const Vec2 at = object().position();
        // Clamped after the easing, so the next frame eases from the limit: between 0 and 50, an x
        // of -3 becomes 0 and 60 becomes 50.
        object().setPosition(Vec2{at.x < leftLimit ? leftLimit : std::min(at.x, rightLimit), at.y});
    }

private:
    float leftLimit = 0, rightLimit = 0;
};

/// Follows the car. It can start out looking behind it, until the car moves.
class CameraCAR : public Follow {
public:
    static void describe(Kind<CameraCAR>& kind) { kind.inherit<Follow>().field("faceLeft", &CameraCAR::faceLeft); }

    void frame(float dt) override {
        const Object* car = world().findTagged(tags::car);
        if (!car)
            return;
        // Whole units hide small shifts: 10.2 to 10.4 is still 10. The first frame has nothing to
        // compare with, so faceLeft outlives it.
        const long x = std::lrint(car->position().x);
        if (lastX && x != *lastX)
            faceLeft = false;
        lastX = x;
        follow(car->position(), dt, faceLeft);
    }

private:
    std::optional<long> lastX;
    bool faceLeft = false;
};

/// A zone that holds the view and shuts the player in. Releasing both is up to the level.
class HoldZone : public Component {
public:
    struct Row {
        std::string_view name;
        tags::Tag visitor;
    };

    explicit HoldZone(const Row& row) : visitor(row.visitor) {}

    static void describe(Kind<HoldZone>& kind, const Row&) {
        kind.field("Notgo", &HoldZone::barrier).field("ExitTregger", &HoldZone::exitTrigger);
    }

    void triggerBegan(const Contact& contact) override {
        if (!contact.hasTag(visitor))
            return;
        holdView(world());
        barrier->show();
        exitTrigger->show();
    }

    // Repeated for the whole stay, so a follow that is switched on again meanwhile does not get
    // away.
    void triggerStays(const Contact& contact) override {
        if (contact.hasTag(visitor))
            holdView(world());
    }

    void triggerEnded(const Contact& contact) override { triggerStays(contact); }

private:
    tags::Tag visitor;
    Ref<Object> barrier, exitTrigger;
};

/// Shakes the camera when its object starts.
class PresetShake : public Component {
public:
    struct Row {
        std::string_view name;
        float length, power;
    };

    explicit PresetShake(const Row& preset) : row(preset) {}
    static void describe(Kind<PresetShake>&, const Row&) {}

    void start() override { shakeCamera(world(), row.length, row.power); }

private:
    // Not a copy, so the row must outlive the component.
    const Row& row;
};

constexpr HoldZone::Row holdZones[]{{"CameraStop", tags::player}, {"CameraStopCAR", tags::car}};
// Length, then power: Shake2 starts at a power of 1 and loses 5 a second, so it has faded after
// 0.2 seconds.
constexpr PresetShake::Row presetShakes[]{{"Shake2", 0.2f, 1}, {"Shake3", 0.3f, 0.3f}, {"Shake4", 0.1f, 0.1f}};

} // namespace

void holdView(World& world, std::string_view follow) {
    switchOffOnMainCamera(world, follow);
}

void stopMusic(World& world) {
    switchOffOnMainCamera(world, "SoundSource");
}

void addCameraKinds(Kinds& kinds) {
    kinds.add<Camera1>("Camera1");
    kinds.add<Camera2>("Camera2");
    kinds.add<CameraCAR>("CameraCAR");
    kinds.addFamily<HoldZone>(holdZones);
    kinds.add<ShakeOn>("ShakeOn");
    kinds.addFamily<PresetShake>(presetShakes);
}

} // namespace cinder::hero
