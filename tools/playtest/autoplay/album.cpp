/*
 * Saves each screenshot at full size as it comes and keeps a small copy in memory, from which
 * saveSheet lays out one picture in rows of four, in the order of adding.
 */
#include "playtest/autoplay/album.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace cinder::autoplay {
namespace {

constexpr int shrinking = 3, columns = 4, gutter = 4;

// Averages blocks of 3 by 3 pixels. Left-over pixels at the right and bottom are dropped: a width
// of 1280 gives 426 and leaves out two columns.
Bitmap shrunk(const Bitmap& whole) {
    Bitmap small{whole.width / shrinking, whole.height / shrinking};
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                int sum = 0;
                for (int i = 0; i < shrinking * shrinking; ++i)
                    sum += whole.at(x * shrinking + i % shrinking, y * shrinking + i / shrinking).*channel;
                small.at(x, y).*channel = static_cast<std::uint8_t>(sum / (shrinking * shrinking));
            }
    return small;
}

} // namespace

Album::Album(std::filesystem::path start) : stem(std::move(start)) {
    std::filesystem::create_directories(stem.parent_path());
}

void Album::add(const Bitmap& screenshot, double seconds) {
    // Padding with zeros makes the names sort by time up to 999.9 seconds: 7.5 becomes 007.5.
    screenshot.savePng(fmt::format("{}-{:05.1f}.png", stem.string(), seconds));
    thumbnails.push_back(shrunk(screenshot));
}

void Album::saveSheet() const {
    if (thumbnails.empty())
        return;
    // The first thumbnail sets the size of every cell, so all screenshots should be equally large.
    // Nine thumbnails take (9 + 3) / 4 = 3 rows.
    const int count = static_cast<int>(thumbnails.size());
    const int width = thumbnails.front().width + gutter, height = thumbnails.front().height + gutter;
    Bitmap sheet{columns * width, (count + columns - 1) / columns * height, {0, 0, 0, 255}};
    for (int i = 0; const Bitmap& thumbnail : thumbnails) {
        for (int y = 0; y < thumbnail.height; ++y)
            std::copy_n(&thumbnail.at(0, y), thumbnail.width, &sheet.at(i % columns * width, i / columns * height + y));
        ++i;
    }
    sheet.savePng(stem.string() + ".png");
}

} // namespace cinder::autoplay
