/*
 * Moves the selection when a button is pressed and shows the selected item anew each frame. Since
 * frame() reads the state every time, step() only has to change the index and run
 * onChangeSelected.
 */
#include "match/menu/selector.hpp"

namespace cinder::match {

void SelectorUI::Item::describe(Record<Item>& record) {
    record.field("name", &Item::name).field("value", &Item::value).optional("icon", &Item::icon);
}

void SelectorUI::describe(Kind<SelectorUI>& kind) {
    kind.required("items", &SelectorUI::items)
        .field("loop", &SelectorUI::loop)
        .field("next", &SelectorUI::next)
        .field("prev", &SelectorUI::prev)
        .optional("nameText", &SelectorUI::nameText)
        .optional("valueText", &SelectorUI::valueText)
        .optional("preview", &SelectorUI::preview)
        .field("onChangeSelected", &SelectorUI::onChangeSelected)
        .handler("Next", [](SelectorUI& selector) { selector.step(1); })
        .handler("Prev", [](SelectorUI& selector) { selector.step(-1); });
}

void SelectorUI::loaded() {
    // selectedItem() indexes the list without a check, so there must be at least one item.
    if (items.empty())
        throw ContentError{"it has no items"};
}

void SelectorUI::frame(float) {
    const Item& item = selectedItem();
    if (nameText)
        nameText->setText(item.name.in(world()));
    if (valueText)
        valueText->setNumber(item.value);
    if (preview)
        preview->picture = item.icon;
    next->interactable = canStep(1);
    prev->interactable = canStep(-1);
}

void SelectorUI::step(int by) {
    if (!canStep(by))
        return;
    // Adding count() keeps the sum from going negative. With three items, a step of 1 from 2 gives
    // 6 % 3 = 0, and a step of -1 from 0 gives 2 % 3 = 2.
    selected = (selected + by + count()) % count();
    onChangeSelected();
}

} // namespace cinder::match
