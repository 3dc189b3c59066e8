#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/geometry.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace cinder {

class World;

/// From one "#rrggbb" to another.
using Recolouring = std::map<std::string, std::string, std::less<>>;

/// One picture of an SVG file, in one colouring.
struct Artwork {
    /// What the pictures of one file share.
    struct Sheet {
        struct Symbol {
            Box box;
            std::string body;
        };

        std::string attributes;                             ///< The root's, without its size.
        std::string common;                                 ///< All that lies outside the symbols.
        std::map<std::string, Symbol, std::less<>> symbols; ///< A file that is one picture has one, named "".
    };

    std::string name;
    std::size_t index; ///< Counts the world's artworks from 0.
    const Sheet& sheet;
    const Sheet::Symbol& symbol;
    Recolouring recolouring;

    /// Fills exactly that many pixels.
    Bitmap rasterise(int width, int height) const;
};

/// The artworks of a world. A file is read when one of its pictures is first named.
class Gallery {
public:
    explicit Gallery(World& world);

    /// Throws `ContentError` if there is no such picture.
    const Artwork& find(std::string_view name, const Recolouring& recolouring = {});

private:
    const Artwork::Sheet* sheet(std::string_view path);

    std::string folder;
    std::set<std::string, std::less<>> files;                                   ///< Of the folder, without ".svg".
    std::map<std::string, std::unique_ptr<Artwork::Sheet>, std::less<>> sheets; ///< Null where there is no file.
    std::map<std::string, Artwork, std::less<>> artworks;
};

} // namespace cinder
