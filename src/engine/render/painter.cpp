#include "engine/render/painter.hpp"

#include "engine/render/atlas.hpp"
#include "engine/render/convex.hpp"
#include "engine/render/target.hpp"

#include <algorithm>

namespace cinder {
namespace {

constexpr Box whole{{0, 0}, {1, 1}};
/// Tiles of fewer pixels than this would be countless, and could not be told apart.
constexpr float smallestTile = 2;

constexpr float pixelsForATriangle = Mesh::pixelsForATriangle;

/// Whether leaving out the clear part of a picture drawn over that many pixels saves more than its slabs cost in
/// triangles.
bool worthSlabs(const Patch& patch, float pixels) {
    return (1 - patch.painted) * pixels > pixelsForATriangle * 2 * static_cast<float>(patch.slabs.size());
}

/// The outline that saves more pixels than its triangles cost, and more than the slabs would, if any.
const Outline* outlineFor(const Patch& patch, float pixels, bool slabs) {
    float least =
        slabs ? patch.painted * pixels + pixelsForATriangle * 2 * static_cast<float>(patch.slabs.size()) : pixels;
    const Outline* best = nullptr;
    for (const Outline& outline : patch.outlines)
        if (const float cost =
                outline.area * pixels + pixelsForATriangle * static_cast<float>(outline.corners.size() - 2);
            !outline.corners.empty() && cost < least)
            least = cost, best = &outline;
    return best;
}

/// Whether it is an upright rectangle, corner after corner, once taken to the screen.
bool isUpright(std::span<const Corner> corners, const Transform& transform = {}) {
    if (corners.size() != 4)
        return false;
    std::array<Vec2, 4> at;
    for (std::size_t i = 0; i < 4; ++i)
        at[i] = transform(corners[i].position);
    return isUprightRectangle(at);
}

Colour clear(Colour colour) {
    return {colour.r, colour.g, colour.b, 0};
}

Pixel premultiplied(Colour colour, bool additive) {
    const float alpha = std::clamp(colour.a, 0.0f, 1.0f) * 255;
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha + 0.5f);
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b), channel(additive ? 0 : 1)};
}

/// Cuts a polygon at every whole number of its picture along one axis, and visits the strips, brought into 0 to 1.
template <class Visit>
void forEachStrip(Convex rest, int axis, Visit visit) {
    const Box bounds = rest.bounds(&Corner::inPicture);
    const auto end = static_cast<long>(std::ceil(bounds.max[axis]));
    for (auto tile = static_cast<long>(std::floor(bounds.min[axis])); tile < end && !rest.empty(); ++tile) {
        Convex strip = rest.cutBelow(&Corner::inPicture, axis, static_cast<float>(tile + 1));
        for (Corner& corner : strip.corners())
            corner.inPicture[axis] -= static_cast<float>(tile);
        if (!strip.empty())
            visit(strip);
    }
}

/// The part of a polygon whose picture lies within the box.
Convex within(Convex polygon, const Box& box) {
    if (box.empty())
        return {};
    // A cut that every corner is on one side of, or on, leaves the polygon as it was.
    const auto all = [&](auto test) { return std::ranges::all_of(polygon.corners(), test); };
    for (const int axis : {0, 1}) {
        if (!all([&](const Corner& corner) { return corner.inPicture[axis] >= box.min[axis]; }))
            polygon.cutBelow(&Corner::inPicture, axis, box.min[axis]);
        if (!all([&](const Corner& corner) { return corner.inPicture[axis] <= box.max[axis]; }))
            polygon = polygon.cutBelow(&Corner::inPicture, axis, box.max[axis]);
    }
    return polygon;
}

} // namespace

Painter::Painter(Atlas& from, Mesh& into, Box screen)
    : state{.clip = screen}, atlas(from), mesh(into), screenHeight(screen.max.y) {}

void Painter::draw(Picture picture, const Box& box, Colour colour, const Box& part) {
    if (colour.a > 0 && sees(box))
        quad(patchFor(picture, box.size()), {box.at(part.min), box.at(part.max)}, part, colour);
}

void Painter::drawSliced(Picture picture, const Box& box, float border, Colour colour) {
    if (!picture || border <= 0)
        return draw(picture, box, colour);
    if (colour.a <= 0 || box.empty() || !sees(box))
        return;
    const Vec2 cut = glm::min(Vec2{border}, picture.size() / 2.0f);
    const Vec2 room = box.size() / (2.0f * cut);
    const float shrink = std::min({1.0f, room.x, room.y});
    const Patch patch = patchFor(picture, picture.size() * shrink);

    const Vec2 lines[] = {box.min, box.min + cut * shrink, box.max - cut * shrink, box.max};
    const Vec2 shares[] = {Vec2{0}, cut / picture.size(), 1.0f - cut / picture.size(), Vec2{1}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            quad(patch, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                 {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}}, colour);
}

void Painter::polygon(std::span<const Corner> corners, Picture picture, Vec2 pictureSize) {
    Convex shape{corners};
    if (!shape.empty() && sees(shape.bounds(&Corner::position)))
        fan(patchFor(picture, pictureSize), shape.corners());
}

void Painter::tiledPolygon(std::span<const Corner> corners, Picture picture, Vec2 pictureSize) {
    if (!picture)
        return polygon(corners);
    Convex shape{corners};
    const Vec2 tile = pictureSize * state.transform.scale();
    if (shape.empty() || !sees(shape.bounds(&Corner::position)) || !(std::min(tile.x, tile.y) >= smallestTile))
        return;
    shape.keepWithin(visible());
    const Patch patch = patchFor(picture, pictureSize);
    // Only what is painted of each tile is filled, where the tile is an upright rectangle on the screen. Any other
    // may stretch its picture unevenly, which its triangles would follow differently once cut; and turned, the sides
    // of the slabs would not meet exactly.
    forEachStrip(shape, 0, [&](const Convex& column) {
        forEachStrip(column, 1, [&](Convex& cell) {
            if (!worthSlabs(patch, tile.x * tile.y) || !isUpright(cell.corners(), state.transform)) {
                Convex solid = within(cell, patch.solid);
                const bool covers = !solid.empty() && isUpright(solid.corners(), state.transform);
                return fan(patch, cell.corners(), covers ? solid.bounds(&Corner::position) : Box{});
            }
            for (const Slab& slab : patch.slabs) {
                Convex piece = within(cell, slab.painted);
                if (piece.empty())
                    continue;
                Convex solid = within(piece, slab.solid);
                const bool covers = !solid.empty() && isUpright(solid.corners(), state.transform);
                fan(patch, piece.corners(), covers ? solid.bounds(&Corner::position) : Box{});
            }
        });
    });
}

void Painter::feather(const Corner& from, const Corner& to) {
    const Vec2 a = state.transform(from.position), b = state.transform(to.position);
    // Level and upright edges have no steps to hide, and often meet a neighbour.
    if (a.x == b.x || a.y == b.y)
        return;
    const Vec2 along = normalised(b - a);
    const Vec2 out = Vec2{along.y, -along.x} * (state.transform.determinant() < 0 ? -1.0f : 1.0f);
    addClipped(atlas.white(), std::array<Corner, 4>{{{a, {}, from.colour},
                                                     {b, {}, to.colour},
                                                     {b + out, {}, clear(to.colour)},
                                                     {a + out, {}, clear(from.colour)}}});
}

void Painter::line(Vec2 from, Vec2 to, float pixels, Colour colour) {
    const Vec2 a = state.transform(from), b = state.transform(to), along = normalised(b - a);
    const Vec2 side{along.y, -along.x};
    const float core = std::max(pixels - 1, 0.0f) / 2;
    colour.a *= std::min(pixels, 1.0f);
    const auto band = [&](float first, Colour firstColour, float second, Colour secondColour) {
        addClipped(atlas.white(), std::array<Corner, 4>{{{a + side * first, {}, firstColour},
                                                         {b + side * first, {}, firstColour},
                                                         {b + side * second, {}, secondColour},
                                                         {a + side * second, {}, secondColour}}});
    };
    band(-core - 1, clear(colour), -core, colour);
    band(-core, colour, core, colour);
    band(core, colour, core + 1, clear(colour));
}

void Painter::text(std::span<const Glyph> glyphs, const TextStyle& style) {
    pictureName = "letters";
    const float scale = state.transform.scale().y;
    const bool level = state.transform.x.y == 0 && state.transform.y.x == 0 && scale > 0;
    const auto write = [&](const Glyph& glyph, bool outline, Colour colour) {
        if (glyph.letter == U' ' || colour.a <= 0 || !sees(Box::around(glyph.position, Vec2{style.size * 3})))
            return;
        const Atlas::Letter& letter = atlas.letter(glyph.letter, style.weight, outline, style.size * scale);
        Vec2 pen = glyph.position;
        // A baseline between two rows of pixels would blur every letter's foot.
        if (const float row = state.transform(pen).y; level)
            pen.y += (std::round(row) - row) / state.transform.y.y;
        quad(letter.patch, {pen + letter.box.min * style.size, pen + letter.box.max * style.size}, whole, colour);
    };
    for (const Glyph& glyph : glyphs)
        write(glyph, true, style.outline * Colour{1, 1, 1, glyph.colour.a});
    for (const Glyph& glyph : glyphs)
        write(glyph, false, glyph.colour);
}

Patch Painter::patchFor(Picture picture, Vec2 drawnSize) {
    pictureName = picture.name();
    if (!picture)
        return atlas.white();
    // What is stretched far along one side, such as a beam, has little detail that way.
    const Vec2 scale = glm::abs(drawnSize) * state.transform.scale() / picture.size();
    return atlas.picture(picture.artwork(), std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y)));
}

void Painter::quad(const Patch& patch, const Box& box, const Box& part, Colour colour) {
    const auto at = [&](Vec2 share) { return box.at((share - part.min) / part.size()); };
    const float pixels = std::abs(state.transform.determinant() * box.size().x * box.size().y);
    const bool slabs = worthSlabs(patch, pixels) && !part.empty();
    // A round picture, turned or small, is better filled within a polygon that hugs it.
    if (const Outline* outline = part == whole ? outlineFor(patch, pixels, slabs) : nullptr) {
        std::array<Corner, 16> corners;
        const std::size_t count = std::min(outline->corners.size(), corners.size());
        for (std::size_t i = 0; i < count; ++i)
            corners[i] = {at(outline->corners[i]), outline->corners[i], colour};
        const Box solid = part.within(patch.solid);
        apart = true;
        fan(patch, std::span{corners.data(), count}, solid.empty() ? Box{} : Box{at(solid.min), at(solid.max)});
        apart = false;
        return;
    }
    if (!slabs) {
        std::array<Corner, 4> corners{{{at(part.min), part.min, colour},
                                       {at({part.max.x, part.min.y}), {part.max.x, part.min.y}, colour},
                                       {at(part.max), part.max, colour},
                                       {at({part.min.x, part.max.y}), {part.min.x, part.max.y}, colour}}};
        const Box solid = part.within(patch.solid);
        // The whole of a picture meets nothing; a part of it, as in a picture drawn in nine, meets the rest.
        apart = part == whole;
        fan(patch, corners, solid.empty() ? Box{} : Box{at(solid.min), at(solid.max)});
        apart = false;
        return;
    }
    // Only what is painted of the picture is filled. Where two slabs meet, each takes the other's ends into its own
    // side: turned, two edges along one line that end in different places would not meet exactly.
    std::array<Box, 32> pieces;
    const std::size_t count = std::min(patch.slabs.size(), pieces.size());
    for (std::size_t i = 0; i < count; ++i)
        pieces[i] = part.within(patch.slabs[i].painted);
    for (std::size_t i = 0; i < count; ++i) {
        const Box& piece = pieces[i];
        if (piece.empty())
            continue;
        std::array<Corner, 16> corners;
        std::size_t used = 0;
        const auto corner = [&](float x, float y) {
            if (used < corners.size())
                corners[used++] = {at({x, y}), {x, y}, colour};
        };
        // Up the right side, or down the left.
        const auto side = [&](float x, bool right) {
            std::array<float, 12> ends;
            std::size_t found = 0;
            for (std::size_t other = 0; other < count; ++other)
                if (const Box& them = pieces[other]; !them.empty() && (right ? them.min.x : them.max.x) == x)
                    for (const float y : {them.min.y, them.max.y})
                        if (y > piece.min.y && y < piece.max.y && found < ends.size())
                            ends[found++] = y;
            std::sort(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(found));
            if (!right)
                std::reverse(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(found));
            for (std::size_t end = 0; end < found; ++end)
                if (end == 0 || ends[end] != ends[end - 1])
                    corner(x, ends[end]);
        };
        corner(piece.min.x, piece.min.y);
        corner(piece.max.x, piece.min.y);
        side(piece.max.x, true);
        corner(piece.max.x, piece.max.y);
        corner(piece.min.x, piece.max.y);
        side(piece.min.x, false);
        const Box solid = part.within(patch.slabs[i].solid);
        fan(patch, std::span{corners.data(), used}, solid.empty() ? Box{} : Box{at(solid.min), at(solid.max)},
            used > 4);
    }
}

void Painter::fan(const Patch& patch, std::span<Corner> corners, Box cover, bool aroundCentre) {
    for (Corner& corner : corners)
        corner.position = state.transform(corner.position);
    // Turned, a box covers less than the upright box around it.
    const bool upright = state.transform.x.y == 0 && state.transform.y.x == 0;
    addClipped(patch, corners, upright && !cover.empty() ? state.transform(cover) : Box{}, aroundCentre);
}

void Painter::addClipped(const Patch& patch, std::span<const Corner> corners, Box cover, bool aroundCentre) {
    cover = cover.within(state.clip);
    const auto unclipped = [&](const Corner& corner) { return state.clip.contains(corner.position); };
    if (std::ranges::all_of(corners, unclipped))
        return add(patch, corners, cover, aroundCentre);
    Convex shape{corners};
    if (!state.clip.overlaps(shape.bounds(&Corner::position)))
        return;
    shape.keepWithin(state.clip);
    // A corner that is not a number is outside every box, however it is cut.
    if (std::ranges::all_of(shape.corners(),
                            [](const Corner& c) { return std::isfinite(c.position.x + c.position.y); }))
        add(patch, shape.corners(), cover, aroundCentre);
}

void Painter::add(const Patch& patch, std::span<const Corner> corners, Box cover, bool aroundCentre) {
    const auto count = static_cast<int>(corners.size());
    if (count < 3)
        return;
    // A wide band of plain colour goes in pieces, so that what hides a part of it can leave that part out.
    if (patch.page == Patch::anyPage && isUpright(corners)) {
        const Box box = Convex{corners}.bounds(&Corner::position);
        const auto colourAt = [&](float y) {
            return std::ranges::find(corners, y, [](const Corner& corner) { return corner.position.y; })->colour;
        };
        const bool level = std::ranges::all_of(
            corners, [&](const Corner& corner) { return corner.colour == colourAt(corner.position.y); });
        if (level && box.size().x > 2 * Mesh::pieceWidth) {
            const Colour bottom = colourAt(box.min.y), top = colourAt(box.max.y);
            for (float left = box.min.x; left < box.max.x;) {
                const float right = std::min(box.max.x, (std::floor(left / Mesh::pieceWidth) + 1) * Mesh::pieceWidth);
                add(patch,
                    std::array<Corner, 4>{{{{left, box.min.y}, {}, bottom},
                                           {{right, box.min.y}, {}, bottom},
                                           {{right, box.max.y}, {}, top},
                                           {{left, box.max.y}, {}, top}}},
                    {}, false);
                left = right;
            }
            return;
        }
    }
    const bool opaque = !state.additive && std::ranges::all_of(corners, [&](const Corner& corner) {
        return (corner.colour * state.tint).a >= 1;
    });
    const std::size_t first = mesh.vertices.size();
    const auto vertex = [&](const Corner& corner) {
        mesh.vertices.push_back({{corner.position.x, screenHeight - corner.position.y},
                                 patch.onPage.at(glm::clamp(corner.inPicture, 0.0f, 1.0f)),
                                 premultiplied(corner.colour * state.tint, state.additive)});
    };
    if (aroundCentre) {
        Corner centre{Vec2{0}, Vec2{0}, Colour{0, 0, 0, 0}};
        for (const Corner& corner : corners) {
            centre.position += corner.position / static_cast<float>(count);
            centre.inPicture += corner.inPicture / static_cast<float>(count);
        }
        centre.colour = corners[0].colour;
        vertex(centre);
    }
    for (const Corner& corner : corners)
        vertex(corner);
    if (opaque && (patch.opaque || patch.page == Patch::anyPage) && isUpright(corners))
        cover = Convex{corners}.bounds(&Corner::position);
    if (!opaque)
        cover = {};
    else if (!cover.empty())
        cover = {{cover.min.x, screenHeight - cover.max.y}, {cover.max.x, screenHeight - cover.min.y}};
    mesh.polygons.push_back({patch.page, first, count + (aroundCentre ? 1 : 0), cover, aroundCentre,
                             opaque && patch.page == Patch::anyPage, apart,
                             opaque && (patch.opaque || patch.page == Patch::anyPage), state.seamless});

    if (naming) {
        std::string& name = naming->emplace_back();
        if (drawing && drawing->parent())
            name.append(drawing->parent()->name()).append("/");
        name.append(drawing ? drawing->name() : "").append(" ");
        name.append(patch.page == Patch::anyPage ? "plain" : pictureName);
    }
}

} // namespace cinder
