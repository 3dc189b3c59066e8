#pragma once

#include "engine/scene/calls.hpp"
#include "engine/ui/touchable.hpp"

#include <string>

namespace cinder {

class Text;

/// One line that the player can type. A tap or one of its keys gives it the focus; Return, Escape and a touch elsewhere
/// take it away.
class TextField : public Touchable {
public:
    static void describe(Kind<TextField>& kind);

    /// UTF-8, without tags or control characters.
    std::string text() const;
    /// Cuts it to `maxLength` letters, and makes no calls.
    void setText(std::string_view text);

    bool focused() const;
    void takeFocus();
    void dropFocus();

    // What the keyboard does to it.

    void insert(std::string_view typed);
    void edit(Key key);

    bool usable() const override { return interactable; }
    bool yieldsToScrolling() const override { return true; }
    void touchEnded(bool tapped) override;
    bool wantsKeys(const Input& input) const override;
    void followKeys(const Input& input, bool working) override;

    void loaded() override;
    void late(float) override;
    void disable() override;

    bool interactable = true;
    Calls onChange; ///< After each edit.
    Calls onSubmit; ///< At Return.
    Calls onLeave;  ///< When it loses the focus, however that comes.

private:
    void put(std::string_view text);

    Ref<Text> label;
    Ref<Object> placeholder; ///< Shown while it is empty.
    std::string initial;
    int maxLength = 200;
    Keys keys;

    std::u32string letters;
    std::size_t caret = 0;
    std::size_t firstShown = 0;
    double lastEdit = 0;
};

} // namespace cinder
