#pragma once

#include "common/scripted.hpp"

/// The vocabulary of step tables. An action names its objects by the fields that hold them, and so gives the kind those
/// fields. Delays are game seconds.
namespace cinder::steps {

/// In place of a field: the component's own object.
inline constexpr const char* own = "";

/// Names a step that scene data can call.
constexpr StepName handler(std::string_view name) {
    return {name, true};
}

/// Field names, in order.
struct Names {
    Names() = default;
    Names(const char* name) : list{name} {}
    Names(std::string_view name) : list{std::string{name}} {}
    Names(std::initializer_list<Names> groups);

    std::vector<std::string> list;
};

/// `numbered("a", 1, 3)` is "a1", "a2", "a3".
Names numbered(std::string_view prefix, int first, int last);

Action after(float delay, std::string_view step);
/// Runs another step of the table at once.
Action runStep(std::string_view step);

/// The actions in turn, as one.
Action all(std::vector<Action> actions);

/// The general form: does something to the object in each of the fields.
Action forEach(const Names& fields, std::function<void(Object&)> act);

Action setActive(const Names& fields, bool active);
template <class... Fields>
Action show(Fields... fields) {
    return setActive({Names{fields}...}, true);
}
template <class... Fields>
Action hide(Fields... fields) {
    return setActive({Names{fields}...}, false);
}

/// At the end of the frame.
Action removeNow(const Names& fields);
Action removeAfter(float delay, const Names& fields);

/// Switches the first component of that kind on each object. An object without one is an error at load.
Action switchOn(std::string_view kind, const Names& fields = own);
Action switchOff(std::string_view kind, const Names& fields = own);
Action selfOff();

// Parameters of the animator on the object in a field.
Action set(std::string_view parameter, std::string_view field = "anim");
Action clear(std::string_view parameter, std::string_view field = "anim");
Action trigger(std::string_view parameter, std::string_view field = "anim");

/// Plays the sound in a field once, on the sound source of the own object.
Action playOnce(std::string_view field);

/// Copies the template in a field to where the own object is, unless the scene left it out.
Action spawn(std::string_view field);

/// Makes the own body kinematic, so that it stays where it is.
Action freeze();

// The main camera.
Action holdCamera();
Action releaseCamera();
Action musicOff();

/// A named extension: a member function of the component's class, or any function of it.
template <class T>
Action call(void (T::*member)()) {
    return {[member](Scripted& self) { (static_cast<T&>(self).*member)(); }};
}
inline Action call(void (*function)(Scripted&)) {
    return {function};
}

} // namespace cinder::steps
