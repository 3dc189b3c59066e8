/*
 * Measures and draws letters with SDL_ttf, falling back to a second typeface where the first lacks
 * a letter. Each weight has a family of fonts that is opened on first use. Advances and kernings
 * are measured once at a fixed large size and kept as shares of an em, while `rasterise` sets the
 * size it needs on a separate font. Opening and closing go through one lock for the whole process.
 */
#include "engine/render/fonts.hpp"

#include "engine/render/bitmap.hpp"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace cinder {
namespace {

/// The typeface's own grid, on which its measures are whole numbers.
constexpr int measuringSize = 1000;

using Font = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

/// All fonts of a process share one library, which worlds on different threads must open and close in turn.
std::unique_lock<std::mutex> lockLibrary() {
    static std::mutex library;
    return std::unique_lock{library};
}

// Takes the lock itself, and the mutex is not recursive, so it must not be called with the lock
// held.
Font openFont(std::string_view file) {
    const auto lock = lockLibrary();
    const std::string path = fmt::format("{}/{}", CINDERFRONT_FONT_DIR, file);
    Font font{TTF_OpenFont(path.c_str(), measuringSize), TTF_CloseFont};
    if (!font)
        throw std::runtime_error{fmt::format("cannot open the font {}: {}", path, TTF_GetError())};
    // Hinting would shift outlines to suit the pixel grid, and measures would no longer scale
    // evenly.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// One font file, opened twice because a change of size empties its caches.
struct Face {
    // `measuring` stays at `measuringSize`, while `drawing` changes size with each letter drawn.
    explicit Face(std::string_view file) : measuring(openFont(file)), drawing(openFont(file)) {}

    Font measuring, drawing;
};

/// Leaves one clear pixel around the ink, and moves the pen to match.
Bitmap cropped(const Bitmap& whole, Vec2& pen) {
    // Starts inside out, so that the first inked pixel sets both corners; without ink, `last`
    // stays at -1.
    glm::ivec2 first{whole.width, whole.height}, last{-1};
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.at(x, y).a > 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    if (last.x < 0)
        return {1, 1};
    // Ink in columns 5 to 9 is 5 wide, and 7 with its border. It moves left by 4, so a pen at 6
    // ends up at 2.
    Bitmap ink{last.x - first.x + 3, last.y - first.y + 3};
    for (int y = first.y; y <= last.y; ++y)
        std::copy_n(&whole.at(first.x, y), ink.width - 2, &ink.at(1, y - first.y + 1));
    pen -= Vec2{first - 1};
    return ink;
}

} // namespace

class Fonts::Family {
public:
    Family(std::string_view file, std::string_view fallback) : main(file), spareFile(fallback) {}

    // The spare face is opened only once a letter is missing from the main one, and is returned
    // whether or not it has that letter.
    Face& faceFor(char32_t letter) {
        if (TTF_GlyphIsProvided32(main.measuring.get(), letter))
            return main;
        if (!spare)
            spare = std::make_unique<Face>(spareFile);
        return *spare;
    }

    Face main;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;

private:
    // A view and not a copy, so the text must outlive the family, as the literals in
    // `Fonts::family` do.
    std::string_view spareFile;
    std::unique_ptr<Face> spare;
};

Fonts::Fonts() {
    const auto lock = lockLibrary();
    if (TTF_Init() != 0)
        throw std::runtime_error{fmt::format("cannot set up fonts: {}", TTF_GetError())};
}

Fonts::~Fonts() {
    const auto lock = lockLibrary();
    // Fonts have to be closed before the library shuts down, and under the lock, so this cannot
    // wait for the members' own destruction.
    for (auto& family : families)
        family.reset();
    TTF_Quit();
}

Fonts::Family& Fonts::family(Weight weight) {
    std::unique_ptr<Family>& family = families[static_cast<int>(weight)];
    if (!family)
        family = weight == Weight::bold ? std::make_unique<Family>("play/Play-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf")
                                        : std::make_unique<Family>("play/Play-Regular.ttf", "dejavu/DejaVuSans.ttf");
    return *family;
}

float Fonts::advance(char32_t letter, Weight weight) {
    Family& faces = family(weight);
    const auto [entry, isNew] = faces.advances.try_emplace(letter);
    if (isNew) {
        int width = 0;
        TTF_GlyphMetrics32(faces.faceFor(letter).measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &width);
        // A width of 560 on the grid of 1000 is 0.56 em, or 13.44 at a text size of 24.
        entry->second = static_cast<float>(width) / measuringSize;
    }
    return entry->second;
}

float Fonts::kerning(char32_t left, char32_t right, Weight weight) {
    Family& faces = family(weight);
    // The left letter fills the upper 32 bits and the right one the lower, so AV and VA are
    // separate entries. It is widened before the shift, which would otherwise lose it.
    const auto [entry, isNew] = faces.kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew)
        entry->second =
            static_cast<float>(TTF_GetFontKerningSizeGlyphs32(faces.main.measuring.get(), left, right)) / measuringSize;
    return entry->second;
}

Bitmap Fonts::rasterise(char32_t letter, Weight weight, int pixels, Vec2& pen) {
    TTF_Font* font = family(weight).faceFor(letter).drawing.get();
    TTF_SetFontSize(font, pixels);
    // Ink that starts 3 pixels left of the pen gives a `left` of -3, and so a pen at x = 3.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    // The surface is a whole line high, and larger still for a letter that reaches out of it.
    pen = {std::max(0, -left), std::max(TTF_FontAscent(font), top)};
    // If rendering fails, `take` makes one clear pixel of the null, and `cropped` returns the same
    // for want of ink.
    return cropped(Bitmap::take(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})), pen);
}

} // namespace cinder
