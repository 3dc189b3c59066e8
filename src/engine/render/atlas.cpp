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
    const Patch patch = store(art.rasterise(pixels.x, pixels.y), drawnSide <= mediumSide ? Use::small : Use::large);
    rasters[art.index].push_back({level, patch});
    return patch;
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
