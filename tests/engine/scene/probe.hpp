#pragma once

#include "engine/scene/calls.hpp"
#include "support/stage.hpp"

namespace cinder {

/// What the probes of a world have seen, in order.
struct Diary {
    std::string text;

    std::string take() { return std::exchange(text, {}); }
};

/// Notes its hooks in the diary, and has a field of each sort.
struct Probe : Component {
    static void describe(Kind<Probe>& kind) {
        kind.field("count", &Probe::count)
            .field("colour", &Probe::colour)
            .field("friends", &Probe::friends)
            .optional("target", &Probe::target)
            .optional("model", &Probe::model)
            .field("onWake", &Probe::onWake)
            .handler("Note", &Probe::note);
    }

    void note(const std::string& what) { world().get<Diary>().text += object().name() + "." + what + " "; }

    void wake() override {
        note("wake");
        onWake();
    }
    void enable() override { note("enable"); }
    void start() override { note("start"); }
    void disable() override { note("disable"); }
    void destroy() override { note("destroy"); }
    void physicsStep(float) override { ++steps; }
    void frame(float) override { ++frames; }

    int count = 0, steps = 0, frames = 0;
    Colour colour;
    std::vector<Ref<Probe>> friends;
    Ref<Object> target;
    Template model;
    Calls onWake;
};

/// Needs its target: shows it every frame, and counts the frames that got that far.
struct Needy : Component {
    static void describe(Kind<Needy>& kind) { kind.field("target", &Needy::target); }
    void frame(float) override {
        target->show();
        ++finishedFrames;
    }

    Ref<Object> target;
    int finishedFrames = 0;
};

/// A stage that knows the probes, and the diary that they write in.
struct ProbeTest : testing::Test {
    Stage stage{[](Kinds& kinds) {
        kinds.add<Probe>("Probe");
        kinds.add<Needy>("Needy");
    }};
    Diary& diary = stage.world.get<Diary>();
};

} // namespace cinder
