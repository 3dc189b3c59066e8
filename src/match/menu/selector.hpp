/*
 * Declares a selector whose options come from the scene's data and whose state is a single index,
 * read by other code through curSelected() and selectedItem().
 */
#pragma once

#include "common/translated.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace cinder::match {

/// Picks one of a list of options with a previous and a next button.
class SelectorUI : public Component {
public:
    struct Item {
        static void describe(Record<Item>& record);

        Translated name;
        // The number that the option stands for, which need not be its place in the list.
        int value = 0;
        Picture icon;
    };

    static void describe(Kind<SelectorUI>& kind);

    int curSelected() const { return selected; }
    const Item& selectedItem() const { return items[static_cast<std::size_t>(selected)]; }

    void loaded() override;
    void frame(float) override;

private:
    int count() const { return static_cast<int>(items.size()); }
    // Without loop, the ends hold: of three items, the last is 2, and 2 + 1 < 3 fails.
    bool canStep(int by) const { return loop || (selected + by >= 0 && selected + by < count()); }
    void step(int by);

    std::vector<Item> items;
    bool loop = false;
    Ref<Button> next, prev;
    Ref<Text> nameText, valueText;
    Ref<Image> preview;
    Calls onChangeSelected;
    // Counts from 0 and stays below count(), as step() is what changes it.
    int selected = 0;
};

} // namespace cinder::match
