#pragma once

#include "engine/base/markup.hpp"
#include "engine/render/fonts.hpp"
#include "engine/ui/canvas.hpp"

namespace cinder {

/// A label in its object's rectangle. Its text is UTF-8 with colour tags: pass what comes from outside through
/// `escapeMarkup`. Setting it is cheap, because letters are measured only when they are needed.
class Text : public Face {
public:
    enum class Align { left, centre, right };
    enum class VerticalAlign { top, middle, bottom };

    static void describe(Kind<Text>& kind);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    /// True if it does not fit its rectangle even at its smallest size, or only by breaking a word.
    bool overflows() const;
    /// The size that it is drawn at.
    float shownSize() const;
    /// The width of some other plain text on one line, in this style.
    float widthOf(std::u32string_view letters) const;
    /// Where a line of plain text that runs on from `end` stops, letter by letter, before it would be wider than
    /// `room`: the same as asking `widthOf` each longer run, in a single pass.
    std::size_t fittingEnd(std::u32string_view letters, std::size_t end, float room) const;
    /// The size of its rectangle, given the one that it would otherwise have.
    Vec2 fitted(Vec2 size) const;

    void draw(Painter& painter) const override;

    /// A text field's caret: so many pixels from the start of the first line.
    std::optional<float> caret;

private:
    /// The text as it was last set into a box.
    struct Setting {
        Box box;
        Colour colour;
        float size = 0;
        bool overflows = false;
        Vec2 start{0};
        std::vector<Glyph> glyphs;
    };

    Weight weight() const { return bold ? Weight::bold : Weight::regular; }
    const Setting& setting() const;
    Setting setInto(const Box& box) const;

    std::string text_;
    float size = 24;
    float minSize = 0;
    bool bold = false;
    bool wrap = false;
    bool fit = false; ///< Its rectangle takes its height if it wraps, and else its width.
    Align align = Align::centre;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    Colour outline{0, 0, 0, 0};
    mutable std::optional<Setting> kept;
};

} // namespace cinder
