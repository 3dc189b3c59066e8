#pragma once

#include "engine/render/bitmap.hpp"

#include <filesystem>

namespace cinder::autoplay {

/// The screenshots of one run: a file for each, and a contact sheet of them all.
class Album {
public:
    /// The files' names begin with `stem`.
    explicit Album(std::filesystem::path stem);

    void add(const Bitmap& screenshot, double seconds);
    void saveSheet() const;

private:
    std::filesystem::path stem;
    std::vector<Bitmap> thumbnails;
};

} // namespace cinder::autoplay
