/*
 * Turns the entries of a `Calls` field into functions to run later. `bind` reads an entry, checks
 * that it asks for exactly one action, and resolves its target and handler at load, so that
 * mistakes in the data surface there. The functions keep a `Ref` to their target and look it up
 * again on each run, since it may have been removed by then.
 */
#include "engine/scene/calls.hpp"

#include "engine/scene/kind.hpp"

#include <fmt/core.h>

namespace cinder {
namespace {

/// A handler's argument, which can be read only once the handler is known.
struct Argument {
    Value value;
};

// Keeps the value unconverted, as its type depends on the handler, which `bind` looks up only
// after the whole entry is read.
void read(const Source& source, Argument& out) {
    out.value = source.value;
}

struct CallData {
    Ref<Object> show, hide, on;
    std::string call, kind, switchOn, switchOff;
    Argument with;

    static void describe(Record<CallData>& record) {
        // A `Ref` declared with `field` would have to be set, and no entry needs all three.
        record.optional("show", &CallData::show)
            .optional("hide", &CallData::hide)
            .optional("on", &CallData::on)
            .field("call", &CallData::call)
            .field("kind", &CallData::kind)
            .field("switchOn", &CallData::switchOn)
            .field("switchOff", &CallData::switchOff)
            .field("with", &CallData::with);
    }
};

// Matches by handler name, narrowed by `kind` if that is given. It goes on after the first match,
// so that a second one is an error and the order of components never decides.
Component& findHandlerOwner(const Object& target, const CallData& data) {
    Component* found = nullptr;
    for (const auto& component : target.components()) {
        if (!component->kind().handlers.contains(data.call) ||
            (!data.kind.empty() && component->kindName() != data.kind))
            continue;
        if (found)
            throw ContentError{fmt::format("both {} and {} have the handler '{}'; say which kind", found->kindName(),
                                           component->kindName(), data.call)};
        found = component.get();
    }
    if (!found)
        throw ContentError{fmt::format("'{}' has no handler '{}'", target.path(), data.call)};
    return *found;
}

std::function<void()> bind(const Source& source) {
    CallData data;
    read(source, data);
    // An entry with both `show` and `call` counts 2 and an empty one 0; both are refused.
    const int verbs =
        bool(data.show) + bool(data.hide) + !data.call.empty() + !data.switchOn.empty() + !data.switchOff.empty();
    if (verbs != 1)
        throw ContentError{"a call is exactly one of show, hide, call, switchOn and switchOff"};

    if (data.show || data.hide)
        return [object = data.show ? data.show : data.hide, show = bool(data.show)] { object->setActive(show); };

    // Without `on`, the call goes to the object whose component holds this field.
    const Object& target = data.on ? *data.on : source.owner();
    if (data.call.empty()) {
        const bool on = !data.switchOn.empty();
        return [component = Ref{target.get(on ? data.switchOn : data.switchOff)}, on] { component->setEnabled(on); };
    }

    Component& owner = findHandlerOwner(target, data);
    try {
        // The argument is read now, which is why its errors can be reported under the handler's
        // name.
        auto handler = owner.kind().handlers.find(data.call)->second(source.with(data.with.value));
        // The reference is followed outside `guarded`, so a target that is gone throws to whoever
        // runs the calls, while a missing reference inside the handler is reported by its
        // component.
        return [component = Ref{owner}, handler] { component->guarded([&] { handler(*component); }); };
    } catch (const ContentError& error) {
        throw error.within(data.call);
    }
}

} // namespace

// An exception from one call leaves the ones after it unrun.
void Calls::operator()() const {
    for (const auto& call : calls)
        call();
}

void read(const Source& source, Calls& out) {
    for (const Value* call : source.splicedItems())
        out.add(bind(source.with(*call)));
}

} // namespace cinder
