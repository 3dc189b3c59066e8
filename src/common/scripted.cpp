/*
 * Runs a component from a table of steps. describe() gives the kind its handlers and fields; at
 * run time a step is found by its text and its actions run in table order. The actions share field
 * values through one map, keyed by field name.
 */
#include "common/scripted.hpp"

#include <algorithm>

namespace cinder {

void Scripted::describe(Kind<Scripted>& kind, const StepTable& steps) {
    for (const Step& step : steps) {
        if (step.name.isHandler)
            kind.handler(step.name.text, [name = step.name](Scripted& self) { self.runStep(name); });
        for (const Action& action : step.actions) {
            if (!action.next.empty() && !findStep(steps, action.next))
                throw std::logic_error{"a step table schedules '" + action.next + "' and does not have it"};
            for (const Action::Need& need : action.needs)
                if (!kind.hasField(need.field))
                    need.declare(kind, need.field);
        }
    }
}

void Scripted::loaded() {
    for (const Step& step : table)
        for (const Action& action : step.actions)
            if (action.check)
                action.check(*this);
}

void Scripted::parametersSet(const ParameterUse& use) const {
    for (const Step& step : table)
        for (const Action& action : step.actions)
            for (const auto& [field, name] : action.parameters) {
                const auto slot = values.find(field);
                const Ref<Object>* held = slot == values.end() ? nullptr : std::any_cast<Ref<Object>>(&slot->second);
                // An empty name means the own object, and a reference that is not set is passed
                // over.
                if (field.empty() || (held && *held))
                    use(field.empty() ? object() : **held, name);
            }
}

void Scripted::runStep(StepName name) {
    if (const Step* step = findStep(table, name.text))
        for (const Action& action : step->actions)
            action.run(*this);
}

void Scripted::scheduleStep(float delay, std::string_view name) {
    // The step must be in the table, as the result is used untested. The name is taken from the
    // table because the timer keeps a view, and the argument's text may be gone when it fires.
    const StepName step = findStep(table, name)->name;
    schedule(delay, step.text, [this, step] { runStep(step); });
}

const Step* Scripted::findStep(const StepTable& steps, std::string_view name) {
    const auto found = std::ranges::find(steps, name, [](const Step& step) { return step.name.text; });
    return found == steps.end() ? nullptr : &*found;
}

std::any& Scripted::slotFor(std::string_view field) {
    const auto found = values.find(field);
    // A string is made just for a new slot. Map nodes stay put, so references handed out earlier
    // survive the insertion.
    return found != values.end() ? found->second : values[std::string{field}];
}

} // namespace cinder
