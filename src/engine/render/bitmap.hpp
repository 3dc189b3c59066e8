#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace cinder {

/// Its colour is already multiplied by its alpha. Filtering then leaves no dark fringes, and an alpha of 0 adds light.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    /// Converts and frees the surface. Null gives one clear pixel.
    static Bitmap take(SDL_Surface* surface);

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// A pixel larger on every side, where the edge is repeated: filtering at the edge then meets nothing foreign.
    Bitmap padded() const;
    /// Its shape in white, grown by a radius. It is `ceil(radius)` larger on every side.
    Bitmap thickened(float radius) const;

    /// Throws `std::runtime_error` if the file cannot be written.
    void savePng(const std::string& file) const;
};

} // namespace cinder
