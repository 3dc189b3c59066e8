/*
 * Turns SDL surfaces into bitmaps of premultiplied pixels, makes bordered and thickened copies,
 * and writes PNG files. Pixels come in through `take`, which multiplies colour by alpha once, so
 * `padded` can copy them as they are. The copies are new bitmaps and leave their source unchanged.
 * Surfaces sit in an owner that frees them on return and on a throw alike.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace cinder {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

} // namespace

Bitmap Bitmap::take(SDL_Surface* surface) {
    if (!surface)
        return {1, 1};
    // Taken over before the bitmap allocates, so that a failed allocation still frees the surface.
    const OwnedSurface owned{surface, SDL_FreeSurface};
    Bitmap bitmap{surface->w, surface->h};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest whole: 200 at alpha 128 gives 25727 / 255, which is
        // 100.
        const auto weighed = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        if (pixel.a < 255)
            pixel = {weighed(pixel.r), weighed(pixel.g), weighed(pixel.b), pixel.a};
    }
    return bitmap;
}

Bitmap Bitmap::padded() const {
    Bitmap larger{width + 2, height + 2};
    for (int y = 0; y < larger.height; ++y) {
        // A height of 3 reads rows 0, 0, 1, 2, 2. There must be at least one row and one column to
        // repeat.
        const Pixel* row = &at(0, std::clamp(y - 1, 0, height - 1));
        larger.at(0, y) = row[0];
        std::copy_n(row, width, &larger.at(1, y));
        larger.at(width + 1, y) = row[width - 1];
    }
    return larger;
}

Bitmap Bitmap::thickened(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    Bitmap thick{width + 2 * reach, height + 2 * reach};
    const auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && at(x, y).a == 255; };
    const auto stamp = [&](int x, int y, int extent) {
        // A fainter pixel reaches less far. With radius 1.5 an opaque one has its edge at 2.5, so
        // a pixel 2 away is half covered and gets alpha 127.
        const float edge = radius + static_cast<float>(at(x, y).a) / 255;
        for (int dy = -extent; dy <= extent; ++dy) {
            for (int dx = -extent; dx <= extent; ++dx) {
                const float cover = std::clamp(edge - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                Pixel& pixel = thick.at(x + reach + dx, y + reach + dy);
                const std::uint8_t alpha = std::max(pixel.a, static_cast<std::uint8_t>(cover * 255));
                pixel = {alpha, alpha, alpha, alpha};
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Between four solid neighbours a pixel stamps only itself, since pixels nearer the
            // outline do the growing. This spares large shapes a full disc for each pixel.
            const bool inside = solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
            if (at(x, y).a > 0)
                stamp(x, y, inside ? 0 : reach);
        }
    }
    return thick;
}

void Bitmap::savePng(const std::string& file) const {
    // The surface borrows the pixels and does not free them. SDL asks for a mutable pointer,
    // though saving only reads.
    const OwnedSurface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                  width * static_cast<int>(sizeof(Pixel)),
                                                                  SDL_PIXELFORMAT_RGBA32),
                               SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error{fmt::format("cannot write {}: {}", file, SDL_GetError())};
}

} // namespace cinder
