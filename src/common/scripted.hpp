#pragma once

#include "engine/scene/kind.hpp"

#include <any>

namespace cinder {

class Scripted;

/// One thing that a step does. `common/steps.hpp` has the vocabulary.
struct Action {
    /// A field that the action reads, and which its kind therefore has.
    struct Need {
        std::string field;
        void (*declare)(Kind<Scripted>&, const std::string& field);
    };

    std::function<void(Scripted&)> run;
    std::vector<Need> needs;
    /// Throws if the scene cannot serve the action. It runs at load.
    std::function<void(Scripted&)> check;
    /// The step that it schedules, if it does.
    std::string next;
    /// The animation parameters that it sets on the object in a field.
    struct Parameter {
        std::string field, name;
    };
    std::vector<Parameter> parameters;
};

/// What runs a step: its name, for one that is scheduled, or a moment that the component's class knows.
struct StepName {
    constexpr StepName(const char* name) : text(name) {}
    constexpr StepName(std::string_view name, bool isPublic) : text(name), isHandler(isPublic) {}

    std::string_view text;
    bool isHandler = false;
};

/// One row of a step table: the actions that run together when it comes.
struct Step {
    StepName name;
    std::vector<Action> actions;
};

using StepTable = std::vector<Step>;

/// A row of a family whose members differ in their steps alone.
struct Script {
    std::string_view name;
    StepTable steps;
};

inline constexpr StepName onWake = "(wake)";
inline constexpr StepName onStart = "(start)";

/// A component that acts by a table of steps. By itself it runs `onWake`, `onStart` and its public handlers; derived
/// classes run the table at moments of their own. The table must outlive it, as a kind's row does.
class Scripted : public Component {
public:
    explicit Scripted(const StepTable& steps) : table(steps) {}
    explicit Scripted(const Script& script) : table(script.steps) {}

    /// Declares the handlers of the table, and every field that its actions name and the kind does not have yet.
    static void describe(Kind<Scripted>& kind, const StepTable& steps);
    static void describe(Kind<Scripted>& kind, const Script& script) { describe(kind, script.steps); }

    void loaded() override;
    void parametersSet(const ParameterUse& use) const override;
    void wake() override { runStep(onWake); }
    void start() override { runStep(onStart); }

    /// Does nothing if the table has no such step.
    void runStep(StepName name);
    void scheduleStep(float delay, std::string_view name);

    /// The value of a field that an action needs.
    template <class T>
    T& value(std::string_view field) {
        std::any& slot = slotFor(field);
        return slot.has_value() ? *std::any_cast<T>(&slot) : slot.emplace<T>();
    }
    /// The object in a field; the own object for an empty name.
    Object& target(std::string_view field) { return field.empty() ? object() : *value<Ref<Object>>(field); }

    template <class T, bool required = mustBeSet<T>>
    static Action::Need need(std::string_view field) {
        return {std::string{field}, [](Kind<Scripted>& kind, const std::string& name) {
                    const auto place = [name](Scripted& self) -> T& { return self.value<T>(name); };
                    required ? kind.required(name, place) : kind.optional(name, place);
                }};
    }

private:
    static const Step* findStep(const StepTable& steps, std::string_view name);
    std::any& slotFor(std::string_view field);

    const StepTable& table;
    std::map<std::string, std::any, std::less<>> values;
};

} // namespace cinder
