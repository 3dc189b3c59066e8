#include "engine/render/painter.hpp"

#include "engine/render/atlas.hpp"
#include "engine/render/convex.hpp"
#include "engine/render/fill_count.hpp"
#include "engine/render/target.hpp"

#include <algorithm>

namespace cinder {
namespace {

constexpr Box whole{{0, 0}, {1, 1}};
/// Tiles of fewer pixels than this would be countless, and could not be told apart.
constexpr float smallestTile = 2;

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
    forEachStrip(shape, 0, [&](const Convex& column) {
        forEachStrip(column, 1, [&](Convex& cell) { fan(patch, cell.corners()); });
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
    std::array<Corner, 4> corners{{{box.min, part.min, colour},
                                   {{box.max.x, box.min.y}, {part.max.x, part.min.y}, colour},
                                   {box.max, part.max, colour},
                                   {{box.min.x, box.max.y}, {part.min.x, part.max.y}, colour}}};
    fan(patch, corners);
}

void Painter::fan(const Patch& patch, std::span<Corner> corners) {
    for (Corner& corner : corners)
        corner.position = state.transform(corner.position);
    addClipped(patch, corners);
}

void Painter::addClipped(const Patch& patch, std::span<const Corner> corners) {
    const auto unclipped = [&](const Corner& corner) { return state.clip.contains(corner.position); };
    if (std::ranges::all_of(corners, unclipped))
        return add(patch, corners);
    Convex shape{corners};
    if (!state.clip.overlaps(shape.bounds(&Corner::position)))
        return;
    shape.keepWithin(state.clip);
    // A corner that is not a number is outside every box, however it is cut.
    if (std::ranges::all_of(shape.corners(),
                            [](const Corner& c) { return std::isfinite(c.position.x + c.position.y); }))
        add(patch, shape.corners());
}

void Painter::add(const Patch& patch, std::span<const Corner> corners) {
    const auto count = static_cast<int>(corners.size());
    if (count < 3)
        return;
    if (counting)
        this->count(patch, corners);
    if (mesh.batches.empty() || (patch.page != Patch::anyPage && patch.page != mesh.batches.back().page))
        mesh.batches.push_back({std::max(patch.page, 0), mesh.vertices.size(), mesh.indices.size()});

    Mesh::Batch& batch = mesh.batches.back();
    for (const Corner& corner : corners)
        mesh.vertices.push_back({{corner.position.x, screenHeight - corner.position.y},
                                 patch.onPage.at(glm::clamp(corner.inPicture, 0.0f, 1.0f)),
                                 premultiplied(corner.colour * state.tint, state.additive)});
    for (int i = 2; i < count; ++i)
        for (const int corner : {0, i - 1, i})
            mesh.indices.push_back(batch.vertexCount + corner);
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

void Painter::count(const Patch& patch, std::span<const Corner> corners) {
    double twiceArea = 0;
    for (std::size_t i = 0, last = corners.size() - 1; i < corners.size(); last = i++)
        twiceArea += double{corners[last].position.x} * corners[i].position.y -
                     double{corners[i].position.x} * corners[last].position.y;
    const double pixels = std::abs(twiceArea) / 2;
    counting->pixels += pixels;
    if (!counting->detailed)
        return;
    std::string key;
    if (drawing && drawing->parent())
        key.append(drawing->parent()->name()).append("/");
    key.append(drawing ? drawing->name() : "").append(" ");
    key.append(patch.page == Patch::anyPage ? "plain" : pictureName);
    counting->byDrawing[key] += pixels;
}

} // namespace cinder
