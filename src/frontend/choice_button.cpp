/*
 * Ties a choice button to a saved index and to the marks of its screen. Registration turns the
 * marks named by a row's options into scene fields, start() marks what was saved, and select()
 * saves before it marks. Both find the option by the button's name.
 */
#include "frontend/choice_button.hpp"

#include "engine/prefs/prefs.hpp"

#include <algorithm>

namespace cinder::frontend {

void ChoiceButton::describe(Kind<ChoiceButton>& kind, const ChoiceRow& row) {
    kind.field(row.indexField, &ChoiceButton::index).handler("Select", &ChoiceButton::select);
    for (const Option& option : row.options)
        for (const auto& fields : {option.shows, option.hides})
            for (const std::string& field : fields) {
                // The name is copied into the lambda, since the lists looped over here are
                // temporary copies.
                const auto place = [field](ChoiceButton & self) -> auto& {
                    return self.marks[field];
                };
                // Options share marks, so a field that an earlier option declared is skipped.
                if (!kind.hasField(field))
                    row.marksOptional ? kind.optional(field, place) : kind.required(field, place);
            }
}

void ChoiceButton::start() {
    const Prefs& prefs = world().get<Prefs>();
    const Option* option = ownOption();
    // Index and marker must both match, and a key never saved marks nothing, not even the button
    // with index 0.
    if (option && prefs.has(row.key) && prefs.get(row.key) == index &&
        prefs.get(option->pressed.key) == option->pressed.marker)
        mark(*option);
}

// The choice and its marker go into one save, so that the menu never marks one thing while a level loads another.
void ChoiceButton::select() {
    Prefs& prefs = world().get<Prefs>();
    const Option* option = ownOption();
    prefs.set(row.key, index);
    if (option)
        prefs.set(option->pressed.key, option->pressed.marker);
    prefs.save();
    if (option) {
        mark(*option);
        chosen();
    }
}

const Option* ChoiceButton::ownOption() const {
    const auto found = std::ranges::find(row.options, object().name(), &Option::button);
    return found == row.options.end() ? nullptr : &*found;
}

void ChoiceButton::mark(const Option& option) {
    const auto setActive = [this](const std::vector<std::string>& fields, bool active) {
        // A mark with no entry is passed over, where marks[field] would add an empty one.
        for (const std::string& field : fields)
            if (const auto found = marks.find(field); found != marks.end())
                found->second->setActive(active);
    };
    setActive(option.hides, false);
    setActive(option.shows, true);
}

} // namespace cinder::frontend
