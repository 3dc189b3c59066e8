#pragma once

#include "engine/animation/controller.hpp"

namespace cinder {

/// How far one animator is in its controller: the parameters, and what each layer is playing.
class Playback {
public:
    explicit Playback(const Controller& controller);

    void reset();

    float get(std::size_t parameter) const { return values[parameter].value; }
    /// Returns whether that changed it.
    bool set(std::size_t parameter, float value, long frame);
    const Controller::State& state(std::size_t layer) const { return *layers.at(layer).back().state; }

    /// Plays on, and takes at most one transition in each layer. Adds the names of the events that it passes.
    void advance(float dt, std::vector<std::string_view>& events);
    /// Lays what is playing over a pose.
    void pose(std::vector<float>& pose);

private:
    struct Setting {
        float value = 0;
        std::optional<long> unseenSince; ///< The frame in which a bool became true, until `advance` has seen it.
        bool held = false;               ///< Counts as true once more, though it has been cleared.
        bool used = false;               ///< A trigger that a transition has just taken.
    };
    struct Playing {
        const Controller::State* state;
        float time = 0;
        float blend = 0;
        float age = 0;

        float weight() const { return age >= blend ? 1 : eased(Ease::smooth, age / blend); }
    };

    /// Returns whether the clip has come to its end.
    bool play(Playing& playing, float dt, std::vector<std::string_view>* events) const;
    bool holds(const Controller::Condition& condition) const;
    void changeState(std::vector<Playing>& layer, bool atEnd);
    static void sample(const Playing& playing, std::vector<float>& pose);

    const Controller& controller;
    std::vector<Setting> values;
    std::vector<std::vector<Playing>> layers; ///< Each has its current state last, after those that are fading out.
    std::vector<float> below, incoming;
};

} // namespace cinder
