#include "engine/render/atlas.hpp"

#include "engine/render/artwork.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/target.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace cinder {
namespace {

constexpr std::size_t usualPages = 2, sparePages = 1;
constexpr int whiteSize = 4;
/// While a window is being dragged to a new size, the old pages will do.
constexpr int framesToSettle = 15;

// Sides of a square, in pixels of the reference screen.
constexpr float smallSide = 110;  ///< Up to here a picture gets twice the pixels each way: it stays crisp as it turns.
constexpr float mediumSide = 260; ///< Up to here, some more than it needs.
constexpr float largestSide = 1000; ///< Beyond this it is stretched.

constexpr int lowestLevel = -6;
constexpr int largestEm = 256;
constexpr float outlineInEms = 0.075f;

float levelOf(float scale) {
    return 2 * std::log2(scale);
}
int roundedDown(float value) {
    return static_cast<int>(std::floor(value));
}

constexpr Box whole{{0, 0}, {1, 1}};
/// A picture is cut into at most this many slabs, each at least `narrowestSlab` pixels wide.
constexpr int mostSlabs = 8, narrowestSlab = 6;

/// Filtering blends each pixel with its neighbours, and the edge of a picture with itself, so a slab is widened by a
/// pixel to take in what spills over, and its solid part narrowed by one to leave out what is blended with clear.
std::vector<Slab> slabsOf(const Bitmap& bitmap) {
    const int width = bitmap.width, height = bitmap.height;
    const auto alpha = [&](int x, int y) {
        return bitmap.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)).a;
    };
    const int count = std::clamp(width / narrowestSlab, 1, mostSlabs);
    const Vec2 size{width, height};

    std::vector<Slab> slabs;
    for (int i = 0; i < count; ++i) {
        const int left = width * i / count, right = width * (i + 1) / count;
        // Of the pixels in and beside the slab: the first and last columns and rows that are not clear, and the rows
        // that are wholly opaque.
        int firstColumn = right, lastColumn = left - 1, firstRow = height, lastRow = -1;
        int solidFrom = 0, solidTo = -1, runFrom = 0;
        for (int y = -1; y <= height; ++y) {
            bool solid = y >= 0 && y < height;
            for (int x = left - 1; x <= right; ++x) {
                const std::uint8_t a = alpha(x, y);
                solid = solid && a == 255;
                if (a > 0 && y >= 0 && y < height) {
                    firstColumn = std::min(firstColumn, x), lastColumn = std::max(lastColumn, x);
                    firstRow = std::min(firstRow, y), lastRow = std::max(lastRow, y);
                }
            }
            if (!solid)
                runFrom = y + 1;
            else if (y - runFrom > solidTo - solidFrom)
                solidFrom = runFrom, solidTo = y;
        }
        if (lastRow < 0)
            continue;
        // Rows count from the top, and shares from the bottom.
        const auto share = [&](float x, float rowsFromTop) { return Vec2{x, size.y - rowsFromTop} / size; };
        const float from = static_cast<float>(std::max(firstColumn - 1, left)),
                    to = static_cast<float>(std::min(lastColumn + 2, right));
        Slab slab{{share(from, static_cast<float>(std::min(lastRow + 2, height))),
                   share(to, static_cast<float>(std::max(firstRow - 1, 0)))},
                  {}};
        if (solidTo >= solidFrom)
            slab.solid = {share(static_cast<float>(left), static_cast<float>(solidTo == height - 1 ? height : solidTo)),
                          share(static_cast<float>(right), static_cast<float>(solidFrom == 0 ? 0 : solidFrom + 1))};
        if (!slabs.empty() && slabs.back().painted.min.y == slab.painted.min.y &&
            slabs.back().painted.max.y == slab.painted.max.y && slabs.back().painted.max.x == slab.painted.min.x &&
            slabs.back().solid.min.y == slab.solid.min.y && slabs.back().solid.max.y == slab.solid.max.y)
            slabs.back().painted.max.x = slab.painted.max.x, slabs.back().solid.max.x = slab.solid.max.x;
        else
            slabs.push_back(slab);
    }
    return slabs;
}

} // namespace

void Atlas::beginFrame(Vec2 screenSize) {
    framesAtThisSize = screenSize == lastScreenSize ? std::min(framesAtThisSize + 1, framesToSettle) : 0;
    lastScreenSize = screenSize;
    // If one frame alone fills more than the usual pages, starting again would gain nothing.
    if (++framesSinceReset == 1)
        pageLimit = std::max(usualPages, pages.size()) + sparePages;

    const float scale = screenSize.y / Screen::reference.y;
    if (pages.empty() || pages.size() > pageLimit || (scale != baseScale && framesAtThisSize == framesToSettle))
        reset(scale);
}

void Atlas::reset(float scale) {
    baseScale = scale;
    pageSize = std::clamp(static_cast<int>(std::ceil(scale * 2)) * 1024, 2048, 4096);
    framesSinceReset = 0;
    pages.clear();
    rasters.clear();
    letters.clear();
    target.removePages();
    addPage(Use::small);
}

void Atlas::addPage(Use use) {
    target.addPage(pageSize);
    Page& page = pages.emplace_back(Page{use, Skyline{pageSize}});
    target.write(static_cast<int>(pages.size()) - 1, *page.room.take(glm::ivec2{whiteSize}),
                 Bitmap{whiteSize, whiteSize, {255, 255, 255, 255}});
}

Patch Atlas::white() const {
    const Vec2 middle{whiteSize / 2.0f / static_cast<float>(pageSize)};
    return {Patch::anyPage, {middle, middle}};
}

std::optional<std::pair<int, glm::ivec2>> Atlas::findRoom(Use use, glm::ivec2 size) {
    for (int page = 0; page < std::ssize(pages); ++page)
        if (const auto place = pages[page].use == use ? pages[page].room.take(size) : std::nullopt)
            return std::pair{page, *place};
    return std::nullopt;
}

Patch Atlas::store(const Bitmap& bitmap, Use use) {
    const Bitmap padded = bitmap.padded();
    const glm::ivec2 size{padded.width, padded.height};
    auto room = findRoom(use, size);
    if (!room) {
        addPage(use);
        room = {static_cast<int>(pages.size()) - 1, pages.back().room.take(size).value()};
    }
    const auto [page, place] = *room;
    target.write(page, place, padded);
    const Vec2 topLeft{place + 1};
    const auto side = static_cast<float>(pageSize);
    return {page, {(topLeft + Vec2{0, bitmap.height}) / side, (topLeft + Vec2{bitmap.width, 0}) / side}};
}

Patch Atlas::picture(const Artwork& art, float scale) {
    const Vec2 size = art.symbol.box.size();
    const float side = std::sqrt(size.x * size.y);
    const float room = static_cast<float>(pageSize - 2 * whiteSize) / baseScale;
    const int highest = roundedDown(levelOf(std::min(largestSide / side, room / std::max(size.x, size.y))));

    // Filtering copes with anything from a hair too few pixels to twice too many.
    const float needed = levelOf(std::clamp(scale / baseScale, 0.01f, 1000.0f));
    const int coarsest = std::min(std::max(roundedDown(needed + 0.85f), lowestLevel), highest);
    const int finest = std::min(std::max(roundedDown(needed + 2.05f), lowestLevel), highest);

    if (art.index >= rasters.size())
        rasters.resize(art.index + 1);
    for (const Raster& raster : rasters[art.index])
        if (raster.level >= coarsest && raster.level <= finest)
            return raster.patch;

    const float drawnSide = side * scale / baseScale;
    const int level = drawnSide <= smallSide ? finest : std::min(coarsest + (drawnSide <= mediumSide ? 1 : 0), finest);
    const glm::ivec2 pixels{glm::max(glm::round(size * baseScale * std::exp2(static_cast<float>(level) / 2)), 1.0f)};
    const Bitmap bitmap = art.rasterise(pixels.x, pixels.y);
    Raster& raster = rasters[art.index].emplace_back(
        Raster{level, store(bitmap, drawnSide <= mediumSide ? Use::small : Use::large), slabsOf(bitmap)});
    raster.patch.opaque = raster.slabs.size() == 1 && raster.slabs[0].solid == whole;
    raster.patch.slabs = raster.slabs;
    return raster.patch;
}

const Atlas::Letter& Atlas::letter(char32_t letter, Weight weight, bool outline, float pixels) {
    // Small letters get twice the pixels, and so can stand between two without blurring. Sizes go in steps, or a label
    // that swells would fill the pages.
    const float wanted = std::clamp(pixels <= 40 ? 2 * pixels : std::max(pixels * 1.2f, 80.0f), 8.0f, float{largestEm});
    const int step = wanted <= 48 ? 2 : wanted <= 80 ? 4 : 16;
    const int em = static_cast<int>(std::lround(wanted / static_cast<float>(step))) * step;

    const std::uint64_t key =
        std::uint64_t{letter} << 32 | em << 2 | (weight == Weight::bold ? 2 : 0) | (outline ? 1 : 0);
    const auto [entry, isNew] = letters.try_emplace(key);
    if (isNew) {
        const auto emSize = static_cast<float>(em);
        Vec2 pen;
        Bitmap bitmap = world.get<Fonts>().rasterise(letter, weight, em, pen);
        if (outline) {
            bitmap = bitmap.thickened(emSize * outlineInEms);
            pen += std::ceil(emSize * outlineInEms);
        }
        const Vec2 topLeft{-pen.x, pen.y};
        entry->second = {store(bitmap, Use::small),
                         {(topLeft - Vec2{0, bitmap.height}) / emSize, (topLeft + Vec2{bitmap.width, 0}) / emSize}};
    }
    return entry->second;
}

} // namespace cinder
