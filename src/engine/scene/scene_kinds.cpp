#include "engine/scene/scene_kinds.hpp"

#include "engine/scene/calls.hpp"
#include "engine/scene/kind.hpp"

namespace cinder {
namespace {

/// Makes its calls each time its object is shown, once everything that was shown with it has started.
class WhenShown : public Component {
public:
    static void describe(Kind<WhenShown>& kind) {
        kind.required("calls", &WhenShown::calls).field("delay", &WhenShown::delay);
    }

    void enable() override {
        waited = 0;
        due = true;
    }

    void late(float dt) override {
        if (due && waited >= delay) {
            due = false;
            calls();
        }
        waited += dt;
    }

private:
    Calls calls;
    float delay = 0;
    float waited = 0;
    bool due = false;
};

/// Removes its object a time after it starts.
class Lifetime : public Component {
public:
    static void describe(Kind<Lifetime>& kind) { kind.required("seconds", &Lifetime::seconds); }

    void start() override { object().removeAfter(seconds); }

private:
    float seconds = 0;
};

} // namespace

void addSceneKinds(Kinds& kinds) {
    kinds.add<WhenShown>("WhenShown");
    kinds.add<Lifetime>("Lifetime");
}

} // namespace cinder
