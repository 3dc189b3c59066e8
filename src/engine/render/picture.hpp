#pragma once

#include "engine/render/geometry.hpp"
#include "engine/scene/fields.hpp"

namespace cinder {

struct Artwork;

/// A drawing of `content/art/`, perhaps recoloured. It is a small handle, good for as long as its world, and nothing is
/// rasterised until it is drawn. A picture field must be set unless it is declared `optional`.
class Picture {
public:
    /// Of SVG pixels, to a unit of the world.
    static constexpr float pixelsPerUnit = 25;

    Picture() = default;
    explicit Picture(const Artwork& of) : art(&of) {}
    /// Throws `ContentError` if there is none of that name.
    static Picture named(World& world, std::string_view name);

    explicit operator bool() const { return art != nullptr; }
    bool operator==(const Picture&) const = default;

    /// Without its recolouring; "" for no picture.
    std::string_view name() const;
    /// Its extent around its pivot, in SVG pixels with y up; empty for no picture.
    Box box() const;
    Vec2 size() const { return box().size(); }

    const Artwork& artwork() const { return *art; }

private:
    const Artwork* art = nullptr;
};

template <>
inline constexpr bool mustBeSet<Picture> = true;

/// `"name"`, or `{ "name", recolour = { ["#from"] = "#to" } }`. Colours that the picture lacks are ignored.
void read(const Source& source, Picture& out);

} // namespace cinder
