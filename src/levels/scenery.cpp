#include "common/tags.hpp"
#include "engine/physics/contact.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"
#include "levels/level_kinds.hpp"

#include <algorithm>

namespace cinder::levels {
namespace {

/// Scrolls the tiled picture of its object, by `speed` pictures a second.
class Waterfall : public Component {
public:
    static void describe(Kind<Waterfall>& kind) { kind.field("speed", &Waterfall::speed); }

    void loaded() override { water = object().get<TiledSprite>(); }

    void frame(float) override {
        const auto share = static_cast<float>(glm::fract(world().clock.time * speed));
        water->offset = {0, -share * water->picture.size().y / Picture::pixelsPerUnit};
    }

private:
    float speed = 0;
    Ref<TiledSprite> water;
};

/// Spins its object, in degrees a second about each axis. Seen from the front, a turn about x or y is a squash.
class Spiner : public Component {
public:
    static void describe(Kind<Spiner>& kind) { kind.field("speed", &Spiner::speed); }

    void start() override { fullScale = object().scale(); }

    void frame(float dt) override {
        if (speed.z != 0)
            object().setLocalRotation(std::fmod(object().localRotation() + speed.z * dt, 360.0f));
        if (speed.x != 0 || speed.y != 0) {
            tilt = glm::mod(tilt + Vec2{speed} * dt, 360.0f);
            object().setScale(fullScale * Vec2{direction(tilt.y).x, direction(tilt.x).x});
        }
    }

private:
    Vec3 speed{0};
    Vec2 tilt{0}, fullScale{1};
};

/// An endless background: its children lie side by side, and the one left behind is moved ahead of the camera.
class BackgroundMoveScript : public Component {
public:
    static void describe(Kind<BackgroundMoveScript>& kind) {
        kind.field("scrolling", &BackgroundMoveScript::scrolling)
            .field("paralax", &BackgroundMoveScript::parallax)
            .field("backgroundSize", &BackgroundMoveScript::backgroundSize)
            .field("paralaxSpeed", &BackgroundMoveScript::parallaxSpeed);
    }

    void start() override {
        for (const auto& child : object().children())
            layers.emplace_back(*child);
        camera = world().findTagged(tags::mainCamera);
        lastCameraX = camera->position().x;
    }

    void frame(float) override {
        const float cameraX = camera->position().x;
        if (parallax)
            object().move({(cameraX - lastCameraX) * parallaxSpeed, 0});
        lastCameraX = cameraX;
        if (!scrolling || layers.empty())
            return;

        if (cameraX < layers.front()->position().x + viewZone) {
            layers.back()->setPosition(Vec3{layers.front()->position().x - backgroundSize, 0, 0});
            std::rotate(layers.begin(), layers.end() - 1, layers.end());
        }
        if (cameraX > layers.back()->position().x - viewZone) {
            layers.front()->setPosition(Vec3{layers.back()->position().x + backgroundSize, 0, 0});
            std::rotate(layers.begin(), layers.begin() + 1, layers.end());
        }
    }

private:
    static constexpr float viewZone = 10;

    bool scrolling = false, parallax = false;
    float backgroundSize = 0, parallaxSpeed = 0;
    Ref<Object> camera;
    std::vector<Ref<Object>> layers; ///< From left to right.
    float lastCameraX = 0;
};

/// A background that slides by the clock, and jumps back after each `scrollOffset`.
class BackgroundMoveScript2 : public Component {
public:
    static void describe(Kind<BackgroundMoveScript2>& kind) {
        kind.field("scrollSpeed", &BackgroundMoveScript2::scrollSpeed)
            .field("scrollOffset", &BackgroundMoveScript2::scrollOffset);
    }

    void loaded() override {
        if (scrollOffset <= 0)
            throw ContentError{"scrollOffset must be above 0"};
    }

    void start() override { startPos = object().position(); }

    void frame(float) override {
        const auto behind = static_cast<float>(glm::mod(-world().clock.time * scrollSpeed, double{scrollOffset}));
        object().setPosition(Vec3{startPos.x - behind, startPos.y, 0});
    }

private:
    float scrollSpeed = 0.5f, scrollOffset = 0;
    Vec2 startPos{0};
};

/// Raises dust where its trigger meets the ground or an obstacle.
class EffectJump : public Component {
public:
    static void describe(Kind<EffectJump>& kind) {
        kind.field("DustPlat", &EffectJump::groundDust).field("DustEny", &EffectJump::obstacleDust);
    }

    void triggerBegan(const Contact& contact) override {
        if (contact.hasTag(tags::ground))
            world().copy(groundDust, {.position = object().position()});
        if (contact.hasTag(tags::obstacle))
            world().copy(obstacleDust, {.position = object().position()});
    }

private:
    Template groundDust, obstacleDust;
};

/// Runs the game at 60 frames a second, whatever the display's own rate. `FPS`.
class FrameRate : public Component {
public:
    void start() override { world().get<Screen>().framesPerSecond = 60; }
};

/// Keeps its object when the scene changes.
class DontDestroy : public Component {
public:
    void wake() override { object().keepAcrossScenes(); }
};

} // namespace

void addScenery(Kinds& kinds) {
    kinds.add<Waterfall>("Waterfall");
    kinds.add<Spiner>("Spiner");
    kinds.add<BackgroundMoveScript>("BackgroundMoveScript");
    kinds.add<BackgroundMoveScript2>("BackgroundMoveScript2");
    kinds.add<EffectJump>("EffectJump");
    kinds.add<FrameRate>("FPS");
    kinds.add<DontDestroy>("DontDestroy");
}

} // namespace cinder::levels
