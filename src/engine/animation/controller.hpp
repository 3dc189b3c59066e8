#pragma once

#include "engine/animation/clip.hpp"

namespace cinder {

/// Layers of state machines, with every name turned into an index. Many animators share one.
struct Controller {
    enum class ParameterType { flag, number, trigger };
    enum class Test { isSet, isClear, above, below, atLeast, atMost };

    struct Parameter {
        std::string name;
        ParameterType type;
    };
    struct Condition {
        std::size_t parameter = 0;
        Test test = Test::isSet;
        float limit = 0;
    };
    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        bool atEnd = false;
        float blend = 0;
    };
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        float speed = 1;
        std::optional<std::size_t> speedBy;
        std::vector<std::size_t> channels;   ///< One for each track of the clip.
        std::size_t firstPicture = 0;        ///< Where the clip's pictures start among the controller's.
        std::vector<Transition> transitions; ///< The first that holds is taken.
    };
    struct Layer {
        std::vector<State> states;
        std::size_t start = 0;
    };
    struct Target {
        std::string path;
        bool optional = false;
    };
    /// A property of a target that some clip animates.
    struct Channel {
        std::size_t target;
        Property property;

        bool operator==(const Channel&) const = default;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Target> targets;
    std::vector<Channel> channels;
    std::vector<Picture> pictures;

    std::optional<std::size_t> findParameter(std::string_view name) const;
    bool hasEvent(std::string_view name) const;
};

/// The controller of an animator that is given just one clip.
struct OneClipController : Controller {};

void read(const Source& source, Controller& out);
void read(const Source& source, OneClipController& out);

} // namespace cinder
