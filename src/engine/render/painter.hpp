#pragma once

#include "engine/render/fonts.hpp"
#include "engine/render/picture.hpp"

#include <span>

namespace cinder {

class Atlas;
struct Mesh;
struct Patch;

/// A corner of something to fill.
struct Corner {
    Vec2 position{0};
    Vec2 inPicture{0}; ///< From (0, 0), the picture's bottom left, to (1, 1).
    Colour colour;
};

/// Turns pictures, shapes and text into the frame's triangles. Everything is given in the space of `transform`, y up.
/// Where a picture is asked for, an empty one gives plain colour. What is out of sight is dropped early and cheaply,
/// and no change of state costs a draw call.
class Painter {
public:
    struct State {
        Transform transform; ///< Into screen space.
        Colour tint;         ///< Multiplies every colour.
        Box clip;            ///< In screen space.
        bool additive = false;
        bool seamless = false; ///< Drawing the pieces of a surface, which meet edge to edge and never overlap.
    };

    /// Puts the state back at the end of its scope.
    class Saved {
    public:
        explicit Saved(Painter& of) : painter(of), state(of.state), drawing(of.drawing) {}
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;
        ~Saved() { painter.state = state, painter.drawing = drawing; }

    private:
        Painter& painter;
        State state;
        const Object* drawing;
    };

    Painter(Atlas& atlas, Mesh& into, Box screen);

    State state;
    const Object* drawing = nullptr; ///< Whose drawable is painting.
    /// If set, has a line for each polygon of the mesh: "Parent/Object picture", where plain colour is "plain" and text
    /// is "letters".
    std::vector<std::string>* naming = nullptr;

    /// Goes into a space that is given in the present one.
    void enter(const Transform& inner) { state.transform = state.transform * inner; }
    /// Narrows the clip to the upright box around this one.
    void clipTo(const Box& box) { state.clip = state.clip.within(state.transform(box)); }
    bool sees(const Box& box) const { return state.tint.a > 0 && state.clip.overlaps(state.transform(box)); }
    /// The box, in the present space, outside which nothing is seen.
    Box visible() const { return state.transform.inverse()(state.clip); }

    void fill(const Box& box, Colour colour) { draw({}, box, colour); }
    /// Stretches the picture over the box. `part` leaves out the rest of both: {{0, 0}, {0.5, 1}} is the left half.
    void draw(Picture picture, const Box& box, Colour colour = {}, const Box& part = {{0, 0}, {1, 1}});
    /// Keeps a border of that many SVG pixels unstretched, at one to a unit of the present space. It shrinks in a box
    /// that is too small for it.
    void drawSliced(Picture picture, const Box& box, float border, Colour colour = {});
    /// A convex polygon of up to 16 corners. `pictureSize` is how large the whole picture would be, drawn like this.
    void polygon(std::span<const Corner> corners, Picture picture = {}, Vec2 pictureSize = Vec2{0});
    /// The same for a triangle or a quadrilateral, but `inPicture` may go beyond 0 and 1, and the picture repeats.
    void tiledPolygon(std::span<const Corner> corners, Picture picture, Vec2 pictureSize);
    /// Smooths an edge of a plain polygon that lies to its left, by fading out over one pixel.
    void feather(const Corner& from, const Corner& to);
    /// A smooth line, whose width is in pixels of the screen.
    void line(Vec2 from, Vec2 to, float pixels, Colour colour);
    /// All the outlines, and then all the letters.
    void text(std::span<const Glyph> glyphs, const TextStyle& style);

    /// Draws the sprites, shapes and effects at and below an object, sorted among themselves, with the present space
    /// as the object's own, in units. This is how a canvas shows a figure among its widgets.
    void objects(const Object& top);

private:
    Patch patchFor(Picture picture, Vec2 drawnSize);
    /// `cover` is a box of the polygon that it paints opaque, if it is. A polygon with corners in the middle of its
    /// sides, where it meets several others, is cut into triangles around its centre: those from a corner would run
    /// along a side, and leave a sliver between it and its neighbours.
    void fan(const Patch& patch, std::span<Corner> corners, Box cover = {}, bool aroundCentre = false);
    void quad(const Patch& patch, const Box& box, const Box& part, Colour colour);
    /// These take corners and covers in screen space.
    void addClipped(const Patch& patch, std::span<const Corner> corners, Box cover = {}, bool aroundCentre = false);
    void add(const Patch& patch, std::span<const Corner> corners, Box cover, bool aroundCentre);

    Atlas& atlas;
    Mesh& mesh;
    float screenHeight;
    std::string_view pictureName; ///< Of the last picture asked for.
    bool apart = false;           ///< What is being added meets nothing else that is painted.
};

} // namespace cinder
