/*
 * Moves an animator's states through time and blends them into a pose, which has one number for
 * each channel of the controller. In `advance`, each layer plays its states, may change to a new
 * one and drops those that a state of full weight covers; then the parameters are made ready for
 * the next frame. `pose` lays the layers in order over the numbers it is given, so later layers
 * cover earlier ones. States are pointers into the controller, which has to outlive this.
 */
#include "engine/animation/playback.hpp"

#include <algorithm>

namespace cinder {
namespace {

/// More states than this fade out together only when a controller flips between states in every frame.
constexpr std::size_t mostPlaying = 8;

float blended(Property property, float from, float to, float weight) {
    // A picture or a shown flag cannot be halfway, so the incoming one counts from the very start
    // of a fade.
    if (jumps(property))
        return to;
    return from + (property == Property::rotation ? turnBetween(from, to) : to - from) * weight;
}

} // namespace

Playback::Playback(const Controller& controller) : controller(controller) {
    reset();
}

void Playback::reset() {
    values.assign(controller.parameters.size(), {});
    layers.clear();
    for (const Controller::Layer& layer : controller.layers)
        layers.push_back({{&layer.states[layer.start]}});
}

// If 1 is set after the advance of frame 10 and 0 in frame 11, `unseenSince` is 10 and the value
// is held for the advance of frame 11. Both within one frame, with no advance between them, leave
// nothing held.
bool Playback::set(std::size_t parameter, float value, long frame) {
    Setting& setting = values[parameter];
    if (std::exchange(setting.value, value) == value)
        return false;
    // A bool that a late hook sets, and the next frame's hooks clear, was true for a frame all the same.
    if (value == 0 && setting.unseenSince && *setting.unseenSince != frame)
        setting.held = true;
    setting.unseenSince = value != 0 ? std::optional{frame} : std::nullopt;
    return true;
}

void Playback::advance(float dt, std::vector<std::string_view>& events) {
    for (std::vector<Playing>& layer : layers) {
        bool atEnd = false;
        // The current state is last, so its result is the one that remains in `atEnd`, and it
        // alone passes events.
        for (Playing& playing : layer)
            atEnd = play(playing, dt, &playing == &layer.back() ? &events : nullptr);
        changeState(layer, atEnd);
        // A new state with a blend of 0 has weight 1 at once, so the older ones go in the same
        // advance.
        while (layer.size() > mostPlaying ||
               std::any_of(layer.begin() + 1, layer.end(), [](const Playing& later) { return later.weight() == 1; }))
            layer.erase(layer.begin());
    }
    // This clears `held`, `used` and `unseenSince` as well. A trigger that was taken falls to 0,
    // and one that was not keeps waiting.
    for (Setting& setting : values)
        setting = {.value = setting.used ? 0 : setting.value};
}

bool Playback::play(Playing& playing, float dt, std::vector<std::string_view>* events) const {
    playing.age += std::abs(dt);
    const Controller::State& state = *playing.state;
    // Without a clip there is no end to wait for, so a transition with `atEnd` can be taken at
    // once.
    if (!state.clip)
        return true;
    const Clip& clip = *state.clip;
    const float from = playing.time;
    const float to = from + dt * state.speed * (state.speedBy ? get(*state.speedBy) : 1);
    // In a loop of length 2, a step from 1.5 to 2.5 makes 1 lap and leaves the time at 0.5. A step
    // from 0.2 to -0.3 makes -1 laps and leaves it at 1.7.
    const float laps = clip.loop ? std::floor(to / clip.length) : 0;
    playing.time = std::max(to - laps * clip.length, 0.0f);

    if (events && to > from) {
        // The start counts and the end does not, so an event on the border of two steps is passed
        // once.
        const auto pass = [&](float first, float end) {
            for (const Clip::Event& event : clip.events)
                if (event.time >= first && event.time < end)
                    events->push_back(event.name);
        };
        pass(from, laps > 0 ? std::numeric_limits<float>::max() : to);
        if (laps > 0)
            pass(0, playing.time);
    }
    // The time of a clip that does not loop runs on past its length, so its end stays reached. A
    // loop is at its end only in a step that wraps round.
    return clip.loop ? laps != 0 : to > clip.length;
}

bool Playback::holds(const Controller::Condition& condition) const {
    const Setting& setting = values[condition.parameter];
    switch (condition.test) {
    case Controller::Test::isSet: return setting.value != 0 || setting.held;
    case Controller::Test::isClear: return setting.value == 0 && !setting.held;
    case Controller::Test::above: return setting.value > condition.limit;
    case Controller::Test::below: return setting.value < condition.limit;
    case Controller::Test::atLeast: return setting.value >= condition.limit;
    case Controller::Test::atMost: return setting.value <= condition.limit;
    }
    return false;
}

void Playback::changeState(std::vector<Playing>& layer, bool atEnd) {
    // The index comes from the address, so `layer` must be an element of `layers`.
    const auto& states = controller.layers[static_cast<std::size_t>(&layer - layers.data())].states;
    for (const Controller::Transition& transition : layer.back().state->transitions) {
        if ((transition.atEnd && !atEnd) ||
            !std::ranges::all_of(transition.conditions, [&](const auto& condition) { return holds(condition); }))
            continue;
        // Triggers are used up only after the last layer, so that one can move the legs and the arms.
        for (const Controller::Condition& condition : transition.conditions)
            if (controller.parameters[condition.parameter].type == Controller::ParameterType::trigger)
                values[condition.parameter].used = true;
        layer.push_back({.state = &states[transition.to], .blend = transition.blend});
        return;
    }
}

// Writes the channels that this state animates and leaves the others as they are.
void Playback::sample(const Playing& playing, std::vector<float>& pose) {
    const Controller::State& state = *playing.state;
    for (std::size_t i = 0; i < state.channels.size(); ++i) {
        const Track& track = state.clip->tracks[i];
        const float first = track.property == Property::picture ? static_cast<float>(state.firstPicture) : 0;
        pose[state.channels[i]] = first + track.at(std::min(playing.time, state.clip->length));
    }
}

void Playback::pose(std::vector<float>& pose) {
    for (const std::vector<Playing>& layer : layers) {
        // An incoming state is laid over what was there before this layer, not over the state that
        // is fading out. A channel that it lacks fades back: from 10, with 0 below, weight 0.25
        // gives 7.5.
        if (layer.size() > 1)
            below = pose;
        sample(layer.front(), pose);
        for (auto playing = layer.begin() + 1; playing != layer.end(); ++playing) {
            incoming = below;
            sample(*playing, incoming);
            for (std::size_t i = 0; i < pose.size(); ++i)
                pose[i] = blended(controller.channels[i].property, pose[i], incoming[i], playing->weight());
        }
    }
}

} // namespace cinder
