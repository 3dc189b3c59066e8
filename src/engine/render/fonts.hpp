#pragma once

#include "engine/base/math.hpp"

#include <memory>

namespace cinder {

struct Bitmap;

enum class Weight { regular, bold };

/// A letter of a line that has been laid out.
struct Glyph {
    char32_t letter = 0;
    Vec2 position{0}; ///< Of the pen, on the baseline.
    Colour colour;
};

struct TextStyle {
    float size = 24; ///< The em, in the painter's space.
    Weight weight = Weight::regular;
    Colour outline{0, 0, 0, 0}; ///< Its width follows from the size.
};

/// The game's typeface, with a second one for the letters that it lacks: `world.get<Fonts>()`. It needs no display.
/// Measures are in ems, to be multiplied by the text's size, and are the same on every screen.
class Fonts {
public:
    static constexpr float ascent = 0.937f, descent = 0.22f, capHeight = 0.65f;
    static constexpr float lineHeight = ascent + descent;

    Fonts();
    ~Fonts();

    /// How far the pen moves on after a letter.
    float advance(char32_t letter, Weight weight);
    /// What to add to that between these two.
    float kerning(char32_t left, char32_t right, Weight weight);

    /// A white letter with an em of that many pixels. `pen` is set to where the pen stands, from its top left corner.
    Bitmap rasterise(char32_t letter, Weight weight, int pixels, Vec2& pen);

private:
    class Family;
    Family& family(Weight weight);

    std::unique_ptr<Family> families[2];
};

} // namespace cinder
