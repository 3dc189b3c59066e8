#pragma once

#include "engine/scene/calls.hpp"
#include "engine/scene/kind.hpp"

namespace cinder {

struct Controller;
struct OneClipController;
class Playback;
class Puppet;

/// Where a check keeps each parameter that was set on an animator that lacks it. Without one, nothing is kept.
struct MissingParameters {
    std::function<void(const Object& animated, std::string_view parameter)> note;
};

/// Plays a clip, or a controller's state machines, on the objects at and below it; see docs/scene-data.md. It runs
/// after the frame hooks and routines, so a bool that is true for one frame is seen. Parameters may be set at any time,
/// and one that the controller lacks does nothing. Hiding the object resets the animator; switching it off holds it.
class Animator : public Component {
public:
    static void describe(Kind<Animator>& kind);

    Animator();
    ~Animator() override;

    void setBool(std::string_view parameter, bool value) { set(parameter, value ? 1 : 0); }
    void setFloat(std::string_view parameter, float value) { set(parameter, value); }
    /// Fires a trigger, which stays set until a transition uses it up.
    void setTrigger(std::string_view parameter) { set(parameter, 1); }

    /// Also tells whether a trigger is waiting. False and 0 for a parameter that the controller lacks.
    bool getBool(std::string_view parameter) const { return getFloat(parameter) != 0; }
    float getFloat(std::string_view parameter) const;
    bool has(std::string_view parameter) const;

    /// Multiplies the speed of every state.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    /// The name of the state that a layer is in, or is fading to.
    const std::string& state(std::size_t layer = 0) const;

    void loaded() override;
    void enable() override;
    void disable() override;

private:
    friend class Animators;

    void set(std::string_view parameter, float value);
    Playback& playback() const;
    void advance(float dt);
    void takePose();

    std::shared_ptr<const Controller> controller;
    std::shared_ptr<const OneClipController> clip;
    std::map<std::string, Calls, std::less<>> events;
    float speed_ = 1;
    bool realTime = false;

    std::unique_ptr<Playback> playback_;
    mutable unsigned timesHidden = 0;
    std::unique_ptr<Puppet> puppet;
    std::vector<float> pose;
    Roster<Animator>::Seat seat, unposedSeat;
};

} // namespace cinder
