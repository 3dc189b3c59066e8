/*
 * Holds one line of typed letters with a caret, and shows the part that fits in a label. Typing
 * arrives through `insert` and keys through `edit`, which change `letters` and call the handlers;
 * `late` then picks the visible stretch and passes it to the label. `Widgets::focus` holds the one
 * focused field, so a field that takes the focus first makes the former holder drop it.
 */
#include "engine/ui/text_field.hpp"

#include "engine/scene/kind.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/widgets.hpp"

namespace cinder {

void TextField::describe(Kind<TextField>& kind) {
    kind.field("label", &TextField::label).optional("placeholder", &TextField::placeholder);
    kind.field("text", &TextField::initial).field("maxLength", &TextField::maxLength);
    kind.field("interactable", &TextField::interactable).field("keys", &TextField::keys);
    kind.field("onChange", &TextField::onChange).field("onSubmit", &TextField::onSubmit);
    kind.field("onLeave", &TextField::onLeave).handler("Focus", &TextField::takeFocus);
}

void TextField::loaded() {
    Touchable::loaded();
    setText(initial);
}

std::string TextField::text() const {
    return toUtf8(letters);
}

void TextField::setText(std::string_view text) {
    letters.clear();
    caret = firstShown = 0;
    put(text);
}

void TextField::put(std::string_view text) {
    // Control characters, line ends among them, are dropped, and the limit counts letters, not
    // bytes. Each letter goes in at the caret, which moves past it.
    for (const char32_t letter : fromUtf8(text))
        if (letter >= ' ' && letter != 0x7f && std::ssize(letters) < maxLength)
            letters.insert(caret++, 1, letter);
}

bool TextField::focused() const {
    return world().get<Widgets>().focus.get() == this;
}

void TextField::takeFocus() {
    if (focused() || !live() || !interactable)
        return;
    Ref<TextField>& focus = world().get<Widgets>().focus;
    if (focus)
        focus->dropFocus();
    focus = this;
    caret = letters.size();
    lastEdit = world().clock.realTime;
}

void TextField::dropFocus() {
    if (!focused())
        return;
    // Cleared before the call, so that a handler of `onLeave` finds the field without the focus
    // and may place it elsewhere.
    world().get<Widgets>().focus = {};
    onLeave();
}

void TextField::insert(std::string_view typed) {
    const std::size_t before = letters.size();
    put(typed);
    lastEdit = world().clock.realTime;
    if (letters.size() != before)
        onChange();
}

void TextField::edit(Key key) {
    const std::size_t before = letters.size();
    lastEdit = world().clock.realTime;
    switch (key) {
    // The comparison counts as 1 or 0, so the unsigned caret cannot pass below 0, nor beyond the
    // text in the next case.
    case Key::left: caret -= caret > 0; break;
    case Key::right: caret += caret < letters.size(); break;
    case Key::home: caret = 0; break;
    case Key::end: caret = letters.size(); break;
    // At the end of the text this removes nothing, and `onChange` is not called.
    case Key::del: letters.erase(caret, 1); break;
    case Key::backspace:
        if (caret > 0)
            letters.erase(--caret, 1);
        break;
    case Key::escape: return dropFocus();
    case Key::enter: dropFocus(); return onSubmit(); // In this order, so that a handler can give the focus back.
    default: break;
    }
    if (letters.size() != before)
        onChange();
}

void TextField::touchEnded(bool tapped) {
    if (tapped)
        takeFocus();
}

bool TextField::wantsKeys(const Input& input) const {
    return input.pressed(keys);
}

void TextField::followKeys(const Input&, bool working) {
    if (working)
        takeFocus();
}

// A text that is too long for the label shows the part around the caret.
void TextField::late(float) {
    if (!interactable)
        dropFocus();
    const bool typing = focused();
    const float room = Rect::of(label->object()).size().x;
    const auto widthUpTo = [&](std::size_t end) {
        return label->widthOf(std::u32string_view{letters}.substr(firstShown, end - firstShown));
    };
    // The letter before the caret stays in view, so moving back through a long text scrolls it.
    // The loop below then moves the start on until the caret fits.
    firstShown = typing ? std::min(firstShown, caret - (caret > 0)) : 0;
    while (typing && firstShown < caret && widthUpTo(caret) > room)
        ++firstShown;
    // While typing, the run is extended from the caret, since the letters before it are already
    // known to fit; otherwise it starts from 0.
    const std::size_t end = firstShown + label->fittingEnd(std::u32string_view{letters}.substr(firstShown),
                                                           (typing ? caret : 0) - firstShown, room);

    label->setText(escapeMarkup(toUtf8(letters.substr(firstShown, end - firstShown))));
    // Shown for the first 0.6 of each second since the last edit, so it stays visible during quick
    // typing.
    const bool blink = std::fmod(world().clock.realTime - lastEdit, 1.0) < 0.6;
    label->caret = typing && blink ? std::optional{widthUpTo(caret)} : std::nullopt;
    if (placeholder)
        placeholder->setActive(letters.empty() && !typing);
}

void TextField::disable() {
    Touchable::disable();
    dropFocus();
}

} // namespace cinder
