#include "common/tags.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/calls.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/bar.hpp"
#include "levels/level_kinds.hpp"

#include <algorithm>
#include <cmath>

namespace cinder::levels {
namespace {

/// While it is shown, brings the held camera round to its own position. Where the screen is too narrow for `width` it
/// pans with the hero as far as the edges, and it rises with him when he climbs.
class HeldView : public Component {
public:
    static void describe(Kind<HeldView>& kind) { kind.required("width", &HeldView::width); }

    void frame(float dt) override {
        Camera* camera = Camera::main(world());
        const Object* hero = world().findTagged(tags::followPoint);
        if (!camera || !hero)
            return;
        const float slack = std::max(0.0f, (width - camera->viewSize().x) / 2);
        const Vec2 centre = object().position();
        const Vec2 target{std::clamp(hero->position().x, centre.x - slack, centre.x + slack),
                          std::max(centre.y, hero->position().y - heroAboveCentre)};
        camera->object().setPosition(glm::mix(camera->object().position(), target, std::min(1.0f, damping * dt)));
    }

private:
    static constexpr float damping = 2.5f, heroAboveCentre = 3;

    float width = 0;
};

/// Makes its calls once, when a health bar is empty, or has no more than the share `left` in it.
class WhenEmpty : public Component {
public:
    static void describe(Kind<WhenEmpty>& kind) {
        kind.field("slider", &WhenEmpty::slider).field("left", &WhenEmpty::left).field("calls", &WhenEmpty::calls);
    }

    void frame(float) override {
        if (slider->value() > left * slider->max())
            return;
        switchOff();
        calls();
    }

private:
    BarRef slider;
    float left = 0;
    Calls calls;
};

/// Keeps an entrance off the hero: if he is within `room` of it to either side as it starts, it moves by `aside`.
class GiveRoom : public Component {
public:
    static void describe(Kind<GiveRoom>& kind) {
        kind.required("room", &GiveRoom::room).required("aside", &GiveRoom::aside);
    }

    void start() override {
        const Object* hero = world().findTagged(tags::followPoint);
        if (hero && std::abs(hero->position().x - object().position().x) < room)
            object().move(aside);
    }

private:
    float room = 0;
    Vec2 aside{0};
};

} // namespace

void addStaging(Kinds& kinds) {
    kinds.add<GiveRoom>("GiveRoom");
    kinds.add<HeldView>("HeldView");
    kinds.add<WhenEmpty>("WhenEmpty");
}

} // namespace cinder::levels
