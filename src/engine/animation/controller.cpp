/*
 * Turns a controller from scene data, where parameters, states and animated objects go by name,
 * into lists that refer to each other by index. Parameters are read first, then the states of a
 * layer, then its transitions, because each step looks up names from those before it. Clips that
 * animate the same property of the same object share a channel, and their pictures are joined in
 * one list. A parameter or state that is not found is a ContentError. A lone clip becomes a
 * controller with one state.
 */
#include "engine/animation/controller.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace cinder {

using ParameterType = Controller::ParameterType;
using Test = Controller::Test;

constexpr std::array<Choice<ParameterType>, 3> choices(ParameterType) {
    return {{{"bool", ParameterType::flag}, {"float", ParameterType::number}, {"trigger", ParameterType::trigger}}};
}

// `isSet` and `isClear` have no sign here, as they come from a condition that is plain text.
constexpr std::array<Choice<Test>, 4> choices(Test) {
    return {{{">", Test::above}, {"<", Test::below}, {">=", Test::atLeast}, {"<=", Test::atMost}}};
}

namespace {

// A controller as scene data has it, with names.

struct ConditionData {
    std::string parameter;
    Test test = Test::isSet;
    float limit = 0;
};

// The text "not moving" tests that the parameter moving is clear, and "moving" that it is set. A
// list such as { "speed", ">", 0.5 } compares a number.
void read(const Source& source, ConditionData& out) {
    if (source.value.isText()) {
        constexpr std::string_view negation = "not ";
        const std::string& text = source.value.asText();
        out = text.starts_with(negation) ? ConditionData{text.substr(negation.size()), Test::isClear}
                                         : ConditionData{text};
        return;
    }
    const std::vector<Value>& parts = source.value.asList();
    if (parts.size() != 3)
        source.value.expected("{ parameter, comparison, number }");
    out.parameter = parts[0].asText();
    read(source.with(parts[1]), out.test);
    read(source.with(parts[2]), out.limit);
}

struct OneOrMoreNames {
    std::vector<std::string> names;
};

void read(const Source& source, OneOrMoreNames& out) {
    if (source.value.isText())
        out.names = {source.value.asText()};
    else
        read(source, out.names);
}

struct TransitionData {
    static void describe(Record<TransitionData>& record) {
        record.field("from", &TransitionData::from)
            .required("to", &TransitionData::to)
            .field("when", &TransitionData::when)
            .field("atEnd", &TransitionData::atEnd)
            .field("blend", &TransitionData::blend);
    }

    // Absent means from every state but the target, while an empty list means from none.
    std::optional<OneOrMoreNames> from;
    std::string to;
    std::vector<ConditionData> when;
    // Asks for the end of the clip on top of the conditions in `when`.
    bool atEnd = false;
    float blend = 0;
};

struct StateData {
    static void describe(Record<StateData>& record) {
        record.field("clip", &StateData::clip).field("speed", &StateData::speed).field("speedBy", &StateData::speedBy);
    }

    std::shared_ptr<const Clip> clip;
    float speed = 1;
    // Names a float parameter that multiplies `speed` while the state plays.
    std::optional<std::string> speedBy;
};

struct LayerData {
    static void describe(Record<LayerData>& record) {
        record.required("start", &LayerData::start)
            .required("states", &LayerData::states)
            .field("transitions", &LayerData::transitions);
    }

    std::string start;
    // Being a map, it gives the states their indices in order of name, not as written.
    std::map<std::string, StateData> states;
    std::vector<TransitionData> transitions;
};

struct ControllerData {
    static void describe(Record<ControllerData>& record) {
        record.field("parameters", &ControllerData::parameters).required("layers", &ControllerData::layers);
    }

    std::map<std::string, ParameterType> parameters;
    std::vector<LayerData> layers;
};

/// The index of the entry that has that key; `entry` is added if there is none.
template <class T, class Key>
std::size_t place(std::vector<T>& list, const T& entry, Key key) {
    // The key alone decides a match, and the rest of `entry` is then ignored.
    const auto index = std::ranges::find(list, std::invoke(key, entry), key) - list.begin();
    if (index == std::ssize(list))
        list.push_back(entry);
    return static_cast<std::size_t>(index);
}

std::size_t parameterNamed(const Controller& controller, const std::string& name, bool number) {
    const std::optional<std::size_t> found = controller.findParameter(name);
    // A bool and a trigger pass for each other here, but neither passes for a float.
    if (!found || (controller.parameters[*found].type == ParameterType::number) != number)
        throw ContentError{fmt::format("there is no {} parameter '{}'", number ? "float" : "bool or trigger", name)};
    return *found;
}

std::size_t stateNamed(const Controller::Layer& layer, const std::string& name) {
    const auto found = std::ranges::find(layer.states, name, &Controller::State::name);
    if (found == layer.states.end())
        throw ContentError{fmt::format("there is no state '{}'", name)};
    return static_cast<std::size_t>(found - layer.states.begin());
}

// Adds the clip's targets, channels and pictures to the controller while building the state. Its
// channels keep the order of the clip's tracks, because `Playback::sample` pairs the two by
// position.
Controller::State makeState(Controller& controller, const std::string& name, const StateData& data) {
    Controller::State state{.name = name, .clip = data.clip, .speed = data.speed};
    if (data.speedBy)
        state.speedBy = parameterNamed(controller, *data.speedBy, true);
    if (!data.clip)
        return state;
    // If earlier clips brought 3 pictures, this is 3, and the clip's own picture 1 is found at 4.
    state.firstPicture = controller.pictures.size();
    controller.pictures.insert(controller.pictures.end(), data.clip->pictures.begin(), data.clip->pictures.end());
    for (const Track& track : data.clip->tracks) {
        const std::size_t target = place(controller.targets, {track.target, true}, &Controller::Target::path);
        // A new target starts as optional and stays so while each track on it is optional, so one
        // required track makes the object required.
        controller.targets[target].optional &= track.optional;
        state.channels.push_back(place(controller.channels, {target, track.property}, std::identity{}));
    }
    return state;
}

// Copies the transition into each state that it leaves from. The copies keep the order of the
// data, which decides between transitions that hold at the same time.
void addTransition(const Controller& controller, Controller::Layer& layer, const TransitionData& data) {
    Controller::Transition transition{.to = stateNamed(layer, data.to), .atEnd = data.atEnd, .blend = data.blend};
    for (const auto& [parameter, test, limit] : data.when) {
        const bool number = test != Test::isSet && test != Test::isClear;
        transition.conditions.push_back({parameterNamed(controller, parameter, number), test, limit});
    }
    if (data.from) {
        // The target may be named here too, and then it starts again from its beginning.
        for (const std::string& name : data.from->names)
            layer.states[stateNamed(layer, name)].transitions.push_back(transition);
        return;
    }
    // The target is left out, or it would start again in every frame for as long as the conditions
    // hold.
    for (Controller::State& state : layer.states)
        if (state.name != data.to)
            state.transitions.push_back(transition);
}

} // namespace

std::optional<std::size_t> Controller::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return i;
    return {};
}

// Searches the clips of all layers, because an animator's events are not tied to one state.
bool Controller::hasEvent(std::string_view name) const {
    for (const Layer& layer : layers)
        for (const State& state : layer.states)
            if (state.clip && std::ranges::count(state.clip->events, name, &Clip::Event::name) > 0)
                return true;
    return false;
}

void read(const Source& source, Controller& out) {
    ControllerData data;
    read(source, data);
    for (const auto& [name, type] : data.parameters)
        out.parameters.push_back({name, type});
    for (const LayerData& layerData : data.layers) {
        // This reference stays valid in the loops below, because `makeState` adds to the
        // controller's other lists but not to `layers`.
        Controller::Layer& layer = out.layers.emplace_back();
        for (const auto& [name, state] : layerData.states)
            layer.states.push_back(makeState(out, name, state));
        // All states of the layer exist by now, so a transition can lead to any of them, whatever
        // their order.
        layer.start = stateNamed(layer, layerData.start);
        for (const TransitionData& transition : layerData.transitions)
            addTransition(out, layer, transition);
    }
}

void read(const Source& source, OneClipController& out) {
    StateData state;
    read(source, state.clip);
    // `start` stays 0, which is this one state. There are no parameters, so setting one on such an
    // animator changes nothing.
    out.layers.push_back({.states = {makeState(out, "clip", state)}});
}

} // namespace cinder
