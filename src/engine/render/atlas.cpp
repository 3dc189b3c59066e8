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
/// A picture is cut into at most this many slabs side by side, each at least `narrowestSlab` pixels wide, and each of
/// them into at most `mostRuns` runs of rows with clear rows between them: enough to leave out the sky between stars.
constexpr int mostSlabs = 8, narrowestSlab = 6, mostRuns = 3;
/// Fewer clear rows than this are not worth another quad.
constexpr int narrowestGap = 6;

/// Filtering blends each pixel with its neighbours, and the edge of a picture with itself, so a slab is widened by a
/// pixel to take in what spills over, and its solid part narrowed by one to leave out what is blended with clear.
std::vector<Slab> slabsOf(const Bitmap& bitmap) {
    const int width = bitmap.width, height = bitmap.height;
    const auto alpha = [&](int x, int y) {
        return bitmap.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)).a;
    };
    const int count = std::clamp(width / narrowestSlab, 1, mostSlabs);
    const Vec2 size{width, height};
    // Rows count from the top, and shares from the bottom.
    const auto share = [&](int x, int rowsFromTop) {
        return Vec2{static_cast<float>(x), size.y - static_cast<float>(rowsFromTop)} / size;
    };

    std::vector<Slab> slabs;
    std::size_t lastSlabRuns = 0;
    for (int i = 0; i < count; ++i) {
        const int left = width * i / count, right = width * (i + 1) / count;
        // Of the pixels in and beside the slab: the first and last columns that are not clear, the runs of rows that
        // are not, from their top to below their bottom, and the longest run of rows that are wholly opaque.
        int firstColumn = right, lastColumn = left - 1;
        std::vector<std::pair<int, int>> runs;
        int solidFrom = 0, solidTo = -1, solidRun = 0;
        for (int y = 0; y < height; ++y) {
            bool solid = true, inked = false;
            for (int x = left - 1; x <= right; ++x) {
                const std::uint8_t a = alpha(x, y);
                solid = solid && a == 255;
                if (a > 0)
                    inked = true, firstColumn = std::min(firstColumn, x), lastColumn = std::max(lastColumn, x);
            }
            if (inked && !runs.empty() && y - 1 - runs.back().second < narrowestGap)
                runs.back().second = std::min(y + 2, height);
            else if (inked)
                runs.emplace_back(std::max(y - 1, 0), std::min(y + 2, height));
            if (!solid)
                solidRun = y + 1;
            else if (y - solidRun > solidTo - solidFrom)
                solidFrom = solidRun, solidTo = y;
        }
        if (runs.empty())
            continue;
        while (runs.size() > mostRuns) {
            std::size_t narrowest = 0;
            for (std::size_t run = 1; run + 1 < runs.size(); ++run)
                if (runs[run + 1].first - runs[run].second < runs[narrowest + 1].first - runs[narrowest].second)
                    narrowest = run;
            runs[narrowest].second = runs[narrowest + 1].second;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(narrowest) + 1);
        }

        const int from = std::max(firstColumn - 1, left), to = std::min(lastColumn + 2, right);
        const Box solid = solidTo < solidFrom ? Box{}
                                              : Box{share(left, solidTo == height - 1 ? height : solidTo),
                                                    share(right, solidFrom == 0 ? 0 : solidFrom + 1)};
        // A slab of one run that goes on from the last one, just as high, widens it.
        const Box first{share(from, runs[0].second), share(to, runs[0].first)};
        if (runs.size() == 1 && lastSlabRuns == 1) {
            Slab& last = slabs.back();
            if (last.painted.max.x == first.min.x && last.painted.min.y == first.min.y &&
                last.painted.max.y == first.max.y && last.solid.min.y == solid.min.y &&
                last.solid.max.y == solid.max.y) {
                last.painted.max.x = first.max.x, last.solid.max.x = solid.max.x;
                continue;
            }
        }
        for (const auto& [top, bottom] : runs) {
            Slab& slab = slabs.emplace_back(Slab{{share(from, bottom), share(to, top)}, {}});
            if (solidFrom >= top && solidTo < bottom)
                slab.solid = solid;
        }
        lastSlabRuns = runs.size();
    }
    return slabs;
}

/// Of the boxes that span solid parts of slabs side by side.
Box largestSolid(std::span<const Slab> slabs) {
    const auto area = [](const Box& box) { return box.empty() ? 0 : box.size().x * box.size().y; };
    Box largest;
    for (std::size_t first = 0; first < slabs.size(); ++first) {
        Box box = slabs[first].solid;
        for (std::size_t next = first + 1; !box.empty(); ++next) {
            if (area(box) > area(largest))
                largest = box;
            if (next == slabs.size() || slabs[next].solid.min.x != box.max.x)
                break;
            box = {{box.min.x, std::max(box.min.y, slabs[next].solid.min.y)},
                   {slabs[next].solid.max.x, std::min(box.max.y, slabs[next].solid.max.y)}};
        }
    }
    return largest;
}

/// The most corners that an outline may have, and the sides of the one with fewer.
constexpr std::size_t mostCorners = 16, fewerSides = 8;

/// Keeps what lies on the inner side of the line where `normal` reaches `reach`.
std::vector<Vec2> cut(const std::vector<Vec2>& polygon, Vec2 normal, float reach) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float beyondFrom = glm::dot(normal, from) - reach, beyondTo = glm::dot(normal, to) - reach;
        if (beyondFrom <= 0)
            kept.push_back(from);
        if ((beyondFrom < 0) != (beyondTo < 0) && beyondFrom != 0 && beyondTo != 0)
            kept.push_back(from + (to - from) * (beyondFrom / (beyondFrom - beyondTo)));
    }
    // Corners that all but meet are one.
    const auto apart = [](Vec2 a, Vec2 b) { return glm::distance(a, b) >= 1e-3f; };
    std::vector<Vec2> distinct;
    for (const Vec2 corner : kept)
        if (distinct.empty() || apart(distinct.back(), corner))
            distinct.push_back(corner);
    while (distinct.size() > 1 && !apart(distinct.front(), distinct.back()))
        distinct.pop_back();
    return distinct;
}

/// The polygon around the pixels that are not clear, each widened by a pixel as in a slab, whose sides lie at evenly
/// spread angles, each as far in as it goes. In shares of the picture from its bottom left; none if it has too many
/// corners, or the picture is clear.
Outline outlineOf(const Bitmap& bitmap, std::size_t sides, std::vector<Vec2>& corners) {
    const Vec2 size{bitmap.width, bitmap.height};
    // Only the ends of each row's run of painted pixels can touch a side.
    std::vector<Vec2> ends;
    for (int y = 0; y < bitmap.height; ++y) {
        int first = bitmap.width, last = -1;
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.at(x, y).a > 0)
                first = std::min(first, x), last = x;
        if (last >= 0)
            for (const int row : {y - 1, y + 2})
                ends.insert(ends.end(), {Vec2{first - 1, row}, Vec2{last + 2, row}});
    }
    if (ends.empty())
        return {};
    corners = {{0, 0}, {size.x, 0}, size, {0, size.y}};
    for (std::size_t side = 0; side < sides; ++side) {
        const Vec2 normal = direction(360.0f * static_cast<float>(side) / static_cast<float>(sides));
        float reach = glm::dot(normal, ends[0]);
        for (const Vec2 end : ends)
            reach = std::max(reach, glm::dot(normal, end));
        corners = cut(corners, normal, reach);
    }
    if (corners.size() < 3 || corners.size() > mostCorners)
        return {};
    double twiceArea = 0;
    for (std::size_t i = 0, last = corners.size() - 1; i < corners.size(); last = i++)
        twiceArea += double{corners[last].x} * corners[i].y - double{corners[i].x} * corners[last].y;
    for (Vec2& corner : corners)
        corner = Vec2{corner.x, size.y - corner.y} / size;
    return {corners, static_cast<float>(std::abs(twiceArea) / 2 / (size.x * size.y))};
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
    if (art.index >= rasters.size())
        rasters.resize(art.index + 1);
    Rasters& own = rasters[art.index];
    // Rasters are only ever added, so the first that fits a scale stays the first until the pages start again.
    if (own.lastScale == scale)
        return own.all[own.last].patch;

    const Vec2 size = art.symbol.box.size();
    const float side = std::sqrt(size.x * size.y);
    const float room = static_cast<float>(pageSize - 2 * whiteSize) / baseScale;
    const int highest = roundedDown(levelOf(std::min(largestSide / side, room / std::max(size.x, size.y))));

    // Filtering copes with anything from a hair too few pixels to twice too many.
    const float needed = levelOf(std::clamp(scale / baseScale, 0.01f, 1000.0f));
    const int coarsest = std::min(std::max(roundedDown(needed + 0.85f), lowestLevel), highest);
    const int finest = std::min(std::max(roundedDown(needed + 2.05f), lowestLevel), highest);

    for (std::size_t i = 0; i < own.all.size(); ++i)
        if (const Raster& raster = own.all[i]; raster.level >= coarsest && raster.level <= finest) {
            own.lastScale = scale, own.last = i;
            return raster.patch;
        }

    const float drawnSide = side * scale / baseScale;
    const int level = drawnSide <= smallSide ? finest : std::min(coarsest + (drawnSide <= mediumSide ? 1 : 0), finest);
    const glm::ivec2 pixels{glm::max(glm::round(size * baseScale * std::exp2(static_cast<float>(level) / 2)), 1.0f)};
    const Bitmap bitmap = art.rasterise(pixels.x, pixels.y);
    Raster& raster = own.all.emplace_back(
        Raster{level, store(bitmap, drawnSide <= mediumSide ? Use::small : Use::large), slabsOf(bitmap)});
    raster.patch.opaque = raster.slabs.size() == 1 && raster.slabs[0].solid == whole;
    raster.patch.slabs = raster.slabs;
    raster.patch.painted = 0;
    for (const Slab& slab : raster.slabs)
        raster.patch.painted += slab.painted.size().x * slab.painted.size().y;
    raster.patch.solid = largestSolid(raster.slabs);
    for (std::size_t i = 0; i < raster.outlines.size(); ++i)
        raster.patch.outlines[i] = outlineOf(bitmap, fewerSides << i, raster.outlines[i]);
    own.lastScale = scale, own.last = own.all.size() - 1;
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
