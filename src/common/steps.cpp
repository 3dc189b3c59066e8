/*
 * Builds the actions that step tables are made of. The builders return an Action whose run does
 * the work later, with the rest filled in for Scripted to read beforehand: needs for the fields to
 * declare, check for the test at load, parameters for the animator names. Actions on whole objects
 * go through forEach(); switchOn(), freeze() and the animator actions go through
 * forEachComponent(), which adds the check. Kind and parameter names are captured as views, so
 * their text must outlive the action, as a literal does.
 */
#include "common/steps.hpp"

#include "common/tags.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"

namespace cinder::steps {
namespace {

/// Does something to the component of that kind on the object in each of the fields.
template <class T, class Act>
Action forEachComponent(std::string_view kind, const Names& fields, Act act) {
    // The cast is not checked, so T must be the class behind the kind's name or a base of it.
    Action action = forEach(fields, [kind, act](Object& object) { act(static_cast<T&>(object.get(kind))); });
    action.check = [kind, fields](Scripted& self) {
        // Looks each component up and drops it, so that a missing one fails at load and not in the
        // middle of play.
        for (const std::string& field : fields.list)
            self.target(field).get(kind);
    };
    return action;
}

Action setEnabled(std::string_view kind, const Names& fields, bool on) {
    return forEachComponent<Component>(kind, fields, [on](Component& component) { component.setEnabled(on); });
}

Action setting(std::string_view parameter, std::string_view field, std::function<void(Animator&)> set) {
    Action action = forEachComponent<Animator>("Animator", field, std::move(set));
    action.parameters = {{std::string{field}, std::string{parameter}}};
    return action;
}

Action setBool(std::string_view parameter, std::string_view field, bool value) {
    return setting(parameter, field, [=](Animator& it) { it.setBool(parameter, value); });
}

Action switchOnMainCamera(std::string_view kind, bool on) {
    // The camera is found by its tag at each run, as no field holds it. With no needs and no
    // check, a missing component shows up when the step runs.
    return {[=](Scripted& self) {
        Ref {
            self.world().findTagged(tags::mainCamera)
            } -> get(kind).setEnabled(on);
    }};
}

} // namespace

Names::Names(std::initializer_list<Names> groups) {
    for (const Names& group : groups)
        list.insert(list.end(), group.list.begin(), group.list.end());
}

Names numbered(std::string_view prefix, int first, int last) {
    Names names;
    // Both ends count, and a first above last gives no names.
    for (int number = first; number <= last; ++number)
        names.list.push_back(fmt::format("{}{}", prefix, number));
    return names;
}

Action after(float delay, std::string_view step) {
    // run keeps a view of the step's name, while next owns a copy for describe() to look up in the
    // table.
    return {.run = [=](Scripted& self) { self.scheduleStep(delay, step); }, .next = std::string{step}};
}

Action runStep(std::string_view step) {
    // Runs inside the current step, whose remaining actions wait for it, so a step must not lead
    // back to itself this way.
    return {.run = [=](Scripted& self) { self.runStep({step, false}); }, .next = std::string{step}};
}

Action all(std::vector<Action> actions) {
    const auto parts = std::make_shared<const std::vector<Action>>(std::move(actions));
    const auto each = [parts](std::function<void(Scripted&)> Action::*role) {
        return [parts, role](Scripted& self) {
            // A part without a check is passed over, since an empty std::function throws when it
            // is called.
            for (const Action& part : *parts)
                if (part.*role)
                    (part.*role)(self);
        };
    };
    Action whole{.run = each(&Action::run), .check = each(&Action::check)};
    // Scripted reads the outer action alone, so the fields and parameters of the parts have to be
    // copied up to it.
    for (const Action& part : *parts) {
        whole.needs.insert(whole.needs.end(), part.needs.begin(), part.needs.end());
        whole.parameters.insert(whole.parameters.end(), part.parameters.begin(), part.parameters.end());
    }
    return whole;
}

Action forEach(const Names& fields, std::function<void(Object&)> act) {
    Action action{[fields, act = std::move(act)](Scripted& self) {
        for (const std::string& field : fields.list)
            act(self.target(field));
    }};
    // The own object is no field and needs no declaration; target() resolves the empty name.
    for (const std::string& field : fields.list)
        if (!field.empty())
            action.needs.push_back(Scripted::need<Ref<Object>>(field));
    return action;
}

Action setActive(const Names& fields, bool active) {
    return forEach(fields, [active](Object& object) { object.setActive(active); });
}

Action removeNow(const Names& fields) {
    return forEach(fields, &Object::remove);
}

Action removeAfter(float delay, const Names& fields) {
    return forEach(fields, [delay](Object& object) { object.removeAfter(delay); });
}

Action switchOn(std::string_view kind, const Names& fields) {
    return setEnabled(kind, fields, true);
}
Action switchOff(std::string_view kind, const Names& fields) {
    return setEnabled(kind, fields, false);
}
Action selfOff() {
    return {&Scripted::switchOff};
}

Action set(std::string_view parameter, std::string_view field) {
    return setBool(parameter, field, true);
}
Action clear(std::string_view parameter, std::string_view field) {
    return setBool(parameter, field, false);
}

Action trigger(std::string_view parameter, std::string_view field) {
    return setting(parameter, field, [=](Animator& it) { it.setTrigger(parameter); });
}

Action playOnce(std::string_view field) {
    return {.run = [=](Scripted& self) { self.object().get<SoundSource>().playOnce(self.value<Sound>(field)); },
            .needs = {Scripted::need<Sound>(field)},
            .check = [](Scripted& self) { self.object().get<SoundSource>(); }};
}

Action spawn(std::string_view field) {
    return {.run =
                [=](Scripted& self) {
                    // The need is optional, so a scene may leave the field out; value() then makes
                    // an empty Template and nothing is copied.
                    if (const Template& original = self.value<Template>(field))
                        self.world().copyAt(original, self.object().position());
                },
            .needs = {Scripted::need<Template, false>(field)}};
}

Action freeze() {
    return forEachComponent<Body>("Body", own, [](Body& body) { body.setType(BodyType::kinematic); });
}

Action holdCamera() {
    return switchOnMainCamera("Camera1", false);
}
Action releaseCamera() {
    return switchOnMainCamera("Camera1", true);
}
Action musicOff() {
    return switchOnMainCamera("SoundSource", false);
}

} // namespace cinder::steps
