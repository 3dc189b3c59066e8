#pragma once

#include "engine/render/fonts.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/skyline.hpp"

#include <array>
#include <optional>
#include <span>
#include <unordered_map>

namespace cinder {

class Target;

/// An upright band of a picture, in shares of it from its bottom left, outside which its pixels come out clear once
/// filtered, and within `solid` of which they come out opaque.
struct Slab {
    Box painted, solid;
};

/// A convex polygon around what is painted of a picture, in shares of it from its bottom left, and the share of the
/// picture that it takes.
struct Outline {
    std::span<const Vec2> corners;
    float area = 1;
};

/// A part of a page of the atlas.
struct Patch {
    static constexpr int anyPage = -1;

    int page = anyPage;
    Box onPage; ///< `min` is the bottom left of what it holds, and so has the greater y.
    /// What of it is painted, side by side; none for all of it. Good for as long as the patch.
    std::span<const Slab> slabs;
    float painted = 1;   ///< The share of it that the slabs take.
    Box solid;           ///< The largest upright box within which it is opaque, in shares of it.
    bool opaque = false; ///< Every pixel of it.
    /// Fitted with 8 and with 16 corners, for a round picture that is turned or too small to cut into slabs.
    std::array<Outline, 2> outlines;
};

/// Rasterises pictures and letters when they are first drawn at a size, and packs them into a few large pages.
/// When the pages run out it starts again from nothing, so what is no longer drawn does not stay.
class Atlas {
public:
    struct Letter {
        Patch patch;
        Box box; ///< Around the pen, in ems.
    };

    Atlas(World& world, Target& target) : world(world), target(target) {}

    /// Patches are good until the next call of this.
    void beginFrame(Vec2 screenSize);
    /// Has the next frame start from nothing.
    void clear() { pages.clear(); }

    /// It is on every page, so plain colour never costs a draw call.
    Patch white() const;
    /// `scale` is the screen's pixels to one of the picture's.
    Patch picture(const Artwork& art, float scale);
    /// `pixels` is the size of the em on the screen.
    const Letter& letter(char32_t letter, Weight weight, bool outline, float pixels);

private:
    /// Scenery has pages of its own, so that the many small things drawn in turn come from one page.
    enum class Use { small, large };
    struct Page {
        Use use;
        Skyline room;
    };
    struct Raster {
        int level; ///< Its scale is `baseScale`, times the square root of 2 to this power.
        Patch patch;
        std::vector<Slab> slabs;
        std::array<std::vector<Vec2>, 2> outlines;
    };

    void reset(float scale);
    void addPage(Use use);
    std::optional<std::pair<int, glm::ivec2>> findRoom(Use use, glm::ivec2 size);
    Patch store(const Bitmap& bitmap, Use use);

    World& world;
    Target& target;
    float baseScale = 0; ///< Of the screen that the pages were begun for.
    Vec2 lastScreenSize{0};
    int framesAtThisSize = 0;
    long framesSinceReset = 0;
    int pageSize = 0;
    std::size_t pageLimit = 0;
    std::vector<Page> pages;
    /// An artwork's rasters, and the one that was given for the scale asked for last: most things are drawn at the same
    /// scale frame after frame.
    struct Rasters {
        std::vector<Raster> all;
        std::optional<float> lastScale;
        std::size_t last = 0;
    };
    std::vector<Rasters> rasters; ///< By the artwork's index.
    std::unordered_map<std::uint64_t, Letter> letters;
};

} // namespace cinder
