/*
 * Runs animators frame by frame: parameters set by other code go into a Playback, which picks
 * states and works out a pose, and a Puppet writes that pose to the objects. An enabled animator
 * joins two rosters, one for being advanced and one for still lacking a pose since it was enabled.
 * Loading has to come first, since it makes the Playback and the Puppet that advancing and posing
 * use.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/controller.hpp"

#include "engine/animation/playback.hpp"
#include "engine/animation/puppet.hpp"
#include "engine/scene/world.hpp"

namespace cinder {

/// Advances the live animators.
class Animators : public System {
public:
    explicit Animators(World& world) : clock(world.clock) {}

    Roster<Animator> live, unposed;

    void animate(float dt) override {
        live.forEach([&](Animator& animator) { animator.advance(animator.realTime ? clock.realDt : dt); });
    }

    // What was shown too late for this frame's animation must not flash up in its placed pose.
    void endFrame() override {
        unposed.forEach([](Animator& animator) { animator.takePose(); });
    }

private:
    const Clock& clock;
};

void Animator::describe(Kind<Animator>& kind) {
    kind.field("controller", &Animator::controller)
        .field("clip", &Animator::clip)
        .field("events", &Animator::events)
        .field("speed", &Animator::speed_)
        .field("realTime", &Animator::realTime);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::loaded() {
    // The two negations are equal when both are given or neither is, and both cases are errors.
    if (!controller == !clip)
        throw ContentError{"it needs either a controller or a clip"};
    if (clip)
        controller = clip;
    for (const auto& event : events)
        if (!controller->hasEvent(event.first))
            throw ContentError{fmt::format("events: no clip has the event '{}'", event.first)};
    playback_ = std::make_unique<Playback>(*controller);
    puppet = std::make_unique<Puppet>(*controller, object());
}

void Animator::enable() {
    Animators& animators = world().get<Animators>();
    animators.live.join(*this, seat);
    // takePose leaves this roster, so an animator that was advanced in the same frame is not posed
    // again by endFrame.
    animators.unposed.join(*this, unposedSeat);
}

void Animator::disable() {
    seat.leave();
    unposedSeat.leave();
}

// The reset waits for the next use, because an animator that is switched off is not told of being hidden.
Playback& Animator::playback() const {
    // The exchange stores the new count and compares it with the old one, so several hidings since
    // the last use cause a single reset.
    if (std::exchange(timesHidden, object().timesHidden()) != object().timesHidden())
        playback_->reset();
    return *playback_;
}

bool Animator::has(std::string_view parameter) const {
    return controller->findParameter(parameter).has_value();
}

void Animator::set(std::string_view parameter, float value) {
    const std::optional<std::size_t> index = controller->findParameter(parameter);
    if (!index) {
        if (const MissingParameters* missing = world().find<MissingParameters>())
            missing->note(object(), parameter);
        return;
    }
    if (!playback().set(*index, value, world().clock.frame) || !world().tracer)
        return;
    switch (controller->parameters[*index].type) {
    case Controller::ParameterType::flag:
        return world().trace("parameter", object(), fmt::format("{}={}", parameter, value != 0));
    case Controller::ParameterType::number:
        return world().trace("parameter", object(), fmt::format("{}={}", parameter, value));
    case Controller::ParameterType::trigger: return world().trace("parameter", object(), parameter);
    }
}

float Animator::getFloat(std::string_view parameter) const {
    const std::optional<std::size_t> index = controller->findParameter(parameter);
    return index ? playback().get(*index) : 0;
}

const std::string& Animator::state(std::size_t layer) const {
    return playback().state(layer).name;
}

void Animator::advance(float dt) {
    std::vector<std::string_view> passed;
    playback().advance(dt * speed_, passed);
    takePose();
    // Calls run once the pose is on the objects, so a parameter that a call sets here counts from
    // the next advance.
    for (const std::string_view name : passed)
        if (const auto calls = events.find(name); calls != events.end())
            guarded(calls->second);
}

void Animator::takePose() {
    unposedSeat.leave();
    // The layers are laid over the placed pose, so a channel that no playing state animates goes
    // back to how it was placed. The first call also records the objects, so it must come before
    // `take` changes them.
    pose = puppet->placedPose();
    playback().pose(pose);
    puppet->take(pose);
}

} // namespace cinder
