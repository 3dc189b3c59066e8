/*
 * Sets marked-up text into its object's rectangle: `setInto` parses it, breaks it with
 * `Paragraph`, shrinks it until it fits and yields placed glyphs. `setting` keeps that result
 * until the text, box or colour changes, so that drawing and the questions about size and overflow
 * share it. Paragraphs are measured in ems, and their lengths are multiplied by the font size to
 * give pixels. `widthOf` and `fittingEnd` measure other plain text at the full size and leave the
 * kept setting alone.
 */
#include "engine/ui/text.hpp"

#include "engine/render/painter.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/paragraph.hpp"
#include "engine/ui/rect.hpp"

#include <limits>

namespace cinder {
namespace {

constexpr float endless = std::numeric_limits<float>::infinity();
/// In pixels, for rounding.
constexpr float tolerance = 0.01f;
/// Capitals sit in the middle of a line's em.
constexpr float baseline = (1 + Fonts::capHeight) / 2;

/// 0, a half or 1, for the three values of an alignment.
template <class Alignment>
float shareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// The narrowest breaking into as many lines as `widest` has, so that a centred text's lines come out even and no word
/// is left alone on the last one.
Paragraph balanced(Fonts& fonts, const std::vector<Letter>& letters, Weight weight, Paragraph widest, float room) {
    const std::size_t lines = widest.lines.size();
    float low = 0, high = room;
    // Ten halvings find the width to within a 1024th of `room`. A try that breaks a word or needs
    // another number of lines counts as too narrow; the last good one is kept, or `widest` itself
    // if there is none.
    for (int step = 0; step < 10; ++step) {
        const float middle = (low + high) / 2;
        Paragraph tried{fonts, letters, weight, middle};
        if (tried.brokeWord || tried.lines.size() != lines) {
            low = middle;
        } else {
            high = middle;
            widest = std::move(tried);
        }
    }
    return widest;
}

} // namespace

static std::array<Choice<Text::Align>, 3> choices(Text::Align) {
    using enum Text::Align;
    return {{{"left", left}, {"centre", centre}, {"right", right}}};
}

static std::array<Choice<Text::VerticalAlign>, 3> choices(Text::VerticalAlign) {
    using enum Text::VerticalAlign;
    return {{{"top", top}, {"middle", middle}, {"bottom", bottom}}};
}

void Text::describe(Kind<Text>& kind) {
    kind.field("text", &Text::text_).field("size", &Text::size).field("minSize", &Text::minSize);
    kind.field("colour", &Text::colour).field("outline", &Text::outline).field("bold", &Text::bold);
    kind.field("align", &Text::align).field("verticalAlign", &Text::verticalAlign);
    kind.field("wrap", &Text::wrap).field("fit", &Text::fit);
}

void Text::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    kept.reset();
    // Only then does the text decide the rectangle's size, so that the canvas needs a new layout.
    if (fit)
        Canvas::changed(object());
}

bool Text::overflows() const {
    return setting().overflows;
}
float Text::shownSize() const {
    return setting().size;
}

float Text::widthOf(std::u32string_view letters) const {
    Fonts& fonts = world().get<Fonts>();
    float ems = 0;
    for (std::size_t i = 0; i < letters.size(); ++i)
        ems += fonts.advance(letters[i], weight()) + (i > 0 ? fonts.kerning(letters[i - 1], letters[i], weight()) : 0);
    return ems * size;
}

std::size_t Text::fittingEnd(std::u32string_view letters, std::size_t end, float room) const {
    Fonts& fonts = world().get<Fonts>();
    // Summed in the very order of `widthOf`, so that both agree to the last bit.
    const auto step = [&](std::size_t i) {
        return fonts.advance(letters[i], weight()) + (i > 0 ? fonts.kerning(letters[i - 1], letters[i], weight()) : 0);
    };
    float ems = 0;
    for (std::size_t i = 0; i < end; ++i)
        ems += step(i);
    for (; end < letters.size(); ++end) {
        const float longer = ems + step(end);
        // Written as a negation, so that a width or room that is not a number stops the run too.
        if (!(longer * size <= room))
            break;
        ems = longer;
    }
    return end;
}

Vec2 Text::fitted(Vec2 given) const {
    if (!fit)
        return given;
    const Paragraph paragraph{world().get<Fonts>(), parseMarkup(text_), weight(), wrap ? given.x / size : endless};
    return wrap ? Vec2{given.x, paragraph.height() * size} : Vec2{paragraph.width() * size, given.y};
}

const Text::Setting& Text::setting() const {
    // Layout comes first, because it may resize the box that the kept setting is compared with.
    if (const Canvas* canvas = object().findAbove<Canvas>())
        canvas->layOut();
    const Box box = Rect::of(object());
    if (!kept || kept->box != box || kept->colour != colour)
        kept = setInto(box);
    return *kept;
}

Text::Setting Text::setInto(const Box& box) const {
    const std::vector<Letter> letters = parseMarkup(text_);
    // A box of no width sets no limits: the text neither wraps nor overflows.
    const bool bounded = box.size().x > 0;
    const float smallest = minSize > 0 ? std::min(minSize, size) : size;

    Fonts& fonts = world().get<Fonts>();
    Setting set{box, colour, size};
    Paragraph paragraph;
    Vec2 room;
    // Each try breaks the text anew, as a smaller size leaves room for more ems. From 24 down to a
    // smallest size of 20.5 it tries 24, 23, 22, 21 and 20.5; without a `minSize` it tries once.
    for (;; set.size = std::max(set.size - 1, smallest)) {
        // The tolerance keeps a box that was made exactly as wide as its text from seeming too
        // narrow after rounding.
        room = (box.size() + tolerance) / set.size;
        paragraph = {fonts, letters, weight(), wrap && bounded ? room.x : endless};
        set.overflows = bounded && (paragraph.brokeWord || paragraph.width() > room.x || paragraph.height() > room.y);
        if (!set.overflows || set.size == smallest)
            break;
    }
    if (wrap && bounded && align == Align::centre && !set.overflows && paragraph.lines.size() > 1)
        paragraph = balanced(fonts, letters, weight(), std::move(paragraph), room.x);

    const float spare = box.size().y - paragraph.height() * set.size;
    // None, half or all of the spare height goes above the first line. In text that is too tall it
    // is negative, and the middle alignment lets both ends stick out equally.
    Vec2 pen{0, box.max.y - spare * shareOf(verticalAlign) - baseline * set.size};
    for (const Paragraph::Line& line : paragraph.lines) {
        pen.x = box.min.x + (box.size().x - line.width * set.size) * shareOf(align);
        if (line.first == 0)
            set.start = pen;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const auto& [code, tagged] = letters[i];
            // Spaces have their place in `pens` but need no glyph. Tagged letters keep their own
            // colour, yet fade with the label's alpha.
            if (code > ' ')
                set.glyphs.push_back({code, pen + Vec2{paragraph.pens[i] * set.size, 0},
                                      tagged ? *tagged * Colour{1, 1, 1, colour.a} : colour});
        }
        pen.y -= Fonts::lineHeight * set.size;
    }
    return set;
}

void Text::draw(Painter& painter) const {
    const Setting& set = setting();
    // Text that overflows or has an empty box may reach far outside it, so only other text is
    // skipped when its box, grown by one em, is out of sight.
    if (!set.box.empty() && !set.overflows && !painter.sees(set.box.grown(Vec2{set.size})))
        return;
    painter.text(set.glyphs, {set.size, weight(), outline * Colour{1, 1, 1, colour.a}});
    if (caret)
        painter.fill(Box::around(set.start + Vec2{*caret + 1, Fonts::capHeight * set.size / 2}, {2, set.size}), colour);
}

} // namespace cinder
