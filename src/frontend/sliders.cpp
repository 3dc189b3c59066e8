#include "common/steps.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect.hpp"
#include "frontend/frontend_kinds.hpp"

#include <cmath>

// The menu's moving parts.
namespace cinder::frontend {
namespace {

/// Raises the strip of menu buttons, and lets two of them be pressed after a while.
class ScrollButtonmenu : public Scripted {
public:
    using Scripted::Scripted;
    static void describe(Kind<ScrollButtonmenu>& kind, const StepTable& table) {
        kind.field("speed", &ScrollButtonmenu::speed)
            .field("checkPos", &ScrollButtonmenu::checkPos)
            .inherit<Scripted>(table);
    }

    void frame(float) override {
        Rect& strip = object().get<Rect>();
        if (const float gap = checkPos - (strip.offset().y + strip.box().min.y); gap > 0)
            strip.setOffset(strip.offset() + Vec2{0, std::min(speed, gap)});
    }

private:
    float speed = 5;    ///< Pixels a frame.
    float checkPos = 0; ///< Where its lower edge stops, from its anchor.
};

struct DriftRow {
    std::string_view name;
    float speed;
    double period;
};

constexpr DriftRow drifts[] = {{"Scroll", 0.1f, 150}, {"ScrollLevel", -0.1f, 300}};

/// Drifts sideways and jumps back, in time with the game's clock and so the same in every scene.
class Drift : public Component {
public:
    explicit Drift(const DriftRow& from) : period(from.period), scrollspeed(from.speed) {}
    static void describe(Kind<Drift>& kind, const DriftRow&) { kind.field("scrollspeed", &Drift::scrollspeed); }

    void start() override { startPos = object().position(); }
    void frame(float) override {
        const double travelled = world().clock.time * scrollspeed;
        const double along = travelled - std::floor(travelled / period) * period;
        object().setPosition(Vec3{startPos + Vec2{along, 0}, 0});
    }

private:
    double period;
    float scrollspeed;
    Vec2 startPos{0};
};

/// Slides in each time it is shown.
class CarAnimation : public Component {
public:
    static void describe(Kind<CarAnimation>& kind) { kind.field("finalPosition", &CarAnimation::finalPosition); }

    void wake() override { initialPosition = object().localPosition(); }
    void frame(float) override { object().setPosition(Vec3{glm::mix(object().position(), finalPosition, 0.1f), 0}); }
    void disable() override { object().setLocalPosition(initialPosition); }

private:
    Vec2 finalPosition{0};
    Vec3 initialPosition{0}; ///< Local, because a widget has no place in the world until it is laid out.
};

} // namespace

void addSliders(Kinds& kinds) {
    using namespace steps;
    kinds.add<ScrollButtonmenu>("ScrollButtonmenu",
                                StepTable{
                                    {onStart, {after(2.77f, "Create")}},
                                    {"Create", {switchOn("Button", {"Option", "Play"}), show("buttonADS")}},
                                });
    kinds.addFamily<Drift>(drifts);
    kinds.add<CarAnimation>("CarAnimation");
}

} // namespace cinder::frontend
