#pragma once

#include "common/saved_keys.hpp"
#include "engine/scene/kind.hpp"

namespace cinder::frontend {

/// One option of a choice screen.
struct Option {
    std::string button; ///< The name of its button's object.
    saved::ButtonMark pressed;
    std::vector<std::string> shows, hides; ///< The fields of the marks.
};

struct ChoiceRow {
    std::string_view name;
    IntKey key;
    std::string_view indexField;
    std::vector<Option> options;
    bool marksOptional = false; ///< A scene names only the marks that it has.
};

/// A button of a choice screen. It saves its index, and marks its option when it is pressed and when the menu opens.
/// It knows its option by its object's name; with any other name it only saves.
class ChoiceButton : public Component {
public:
    explicit ChoiceButton(const ChoiceRow& from) : row(from) {}
    static void describe(Kind<ChoiceButton>& kind, const ChoiceRow& row);

    void start() override;

protected:
    /// After a press has marked the option.
    virtual void chosen() {}

private:
    void select();
    const Option* ownOption() const;
    void mark(const Option& option);

    const ChoiceRow& row;
    int index = 0;
    std::map<std::string, Ref<Object>> marks;
};

} // namespace cinder::frontend
