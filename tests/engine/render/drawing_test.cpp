/*
 * Draws small scenes into a bitmap in memory and checks single pixels, counts of pixels, draw
 * calls and the area filled. Drawing::load wraps the given objects in a Lua scene with a camera,
 * opens it and draws one frame; a test may then move things and call draw() again. The screen is
 * 200 pixels square and shows 8 units, so a unit is 25 pixels and the view reaches from -4 to 4
 * both ways, from which the expected numbers follow. KeepingTarget and FillCount show how a
 * picture was made where the pixels alone cannot.
 */
#include "engine/render/artwork.hpp"
#include "engine/render/bitmap_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/fill_count.hpp"
#include "engine/render/render_kinds.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/kind.hpp"
#include "engine/scene/scenes.hpp"

#include <gmock/gmock.h>

namespace cinder {

// Lets a failed comparison show a pixel as a colour like #ff0000; alpha is left out. It stands
// outside the unnamed namespace, where the test library's lookup by argument type would not find
// it.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

namespace {

constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

/// Also keeps the last frame's draw calls.
class KeepingTarget : public BitmapTarget {
public:
    void draw(glm::ivec2 size, Pixel background, const Mesh& mesh) override {
        // Each draw replaces the list, so it describes the latest frame only.
        batches = mesh.batches;
        BitmapTarget::draw(size, background, mesh);
    }

    std::vector<Mesh::Batch> batches;
};

/// A world with three plain pictures, and a camera that sees 8 units by 8 of black.
class Drawing : public testing::Test {
protected:
    Drawing() {
        addRenderKinds(kinds);
        // Set before the first load, since the camera's scale depends on it.
        world.get<Screen>().size = {200, 200};
    }

    void load(std::string_view objects) {
        // The template's own braces are doubled for fmt, but the objects are an argument and keep
        // single ones. A test that formats its objects first has to double them there.
        world.get<Scenes>().openText(fmt::format(R"(
            local function thing(component, object)
              object = object or {{}}
              object.components = {{ component }}
              return object
            end
            local function square(colour, order)
              return thing {{ "Shape", points = {{ {{-1, -1}}, {{-1, 1}}, {{1, 1}}, {{1, -1}} }}, colour = colour, order = order }}
            end
            return {{ objects = {{
              thing({{ "Camera", height = 8, background = "#000000" }}, {{ name = "Camera", tag = "MainCamera" }}), {} }} }})",
                                                 objects));
        draw();
    }

    void draw() {
        // Advances a frame before drawing, so components that work by the frame have had their
        // turn. Tests that count time must reckon with it.
        world.advance(1.0 / 60);
        renderer.draw();
    }

    Pixel at(float x, float y) {
        // Screen heights count from the bottom and bitmap rows from the top, hence the turn: a
        // height of 3 is 175 on the screen and row 200 - 1 - 175 = 24.
        const glm::ivec2 pixel{Camera::main(world)->toScreen({x, y})};
        return target.bitmap().at(pixel.x, target.bitmap().height - 1 - pixel.y);
    }
    long count(const std::function<bool(Pixel)>& test) { return std::ranges::count_if(target.bitmap().pixels, test); }
    Object& object(std::string_view name) { return *world.root().findBelow(name); }

    Kinds kinds;
    World world{kinds, RENDER_DATA_DIR};
    KeepingTarget target;
    Renderer renderer{world, target};
};

TEST_F(Drawing, ASpriteStandsOnItsPivotAndFollowsItsObject) {
    // Each case names a point that must be red, one that must be blue and one just outside the
    // picture. Unturned, the flag is red on the left and stands with the middle of its lower edge
    // on the object's position. Flipped, it hangs below that. Turned by 90 degrees, anticlockwise,
    // what was at (-0.5, 1) comes to (-1, -0.5). The recolouring swaps red and blue in one go; one
    // after the other, both halves would end up alike.
    const struct {
        const char* object;
        Vec2 red, blue, empty;
    } cases[] = {
        {R"(thing { "Sprite", picture = "test/flag" })", {-0.9f, 1.9f}, {0.9f, 0.1f}, {0, -0.1f}},
        {R"(thing { "Sprite", picture = "test/flag", flipY = true, size = { 6, 0 } })",
         {-2.9f, -1},
         {1, -1.9f},
         {0, 0.1f}},
        {R"(thing({ "Sprite", picture = "test/flag" }, { scale = { -1, 1 } }))", {0.5f, 1}, {-0.5f, 1}, {1.1f, 1}},
        {R"(thing({ "Sprite", picture = "test/flag" }, { rotation = 90 }))", {-1, -0.5f}, {-1, 0.5f}, {0.1f, 0}},
        {R"(thing { "Sprite", picture = { "test/flag",
            recolour = { ["#ff0000"] = "#0000ff", ["#0000ff"] = "#ff0000", ["#123456"] = "#654321" } } })",
         {0.5f, 1},
         {-0.5f, 1},
         {0, 2.1f}},
    };
    for (const auto& sprite : cases) {
        SCOPED_TRACE(sprite.object);
        load(sprite.object);
        EXPECT_EQ(at(sprite.red.x, sprite.red.y), red);
        EXPECT_EQ(at(sprite.blue.x, sprite.blue.y), blue);
        EXPECT_EQ(at(sprite.empty.x, sprite.empty.y), black);
    }
}

TEST_F(Drawing, ThingsSortByOrderThenSceneOrderAndAGroupAsOne) {
    // In the third case the child's order of 9 counts only within its group, which as a whole has
    // order 1 and stays below 2. In the fourth the group's cyan multiplies the magenta on top,
    // leaving blue. In the last, cyan is added to red and gives white.
    const std::pair<const char*, Pixel> cases[] = {
        {R"(square("#ff0000", 1), square("#00ff00", 0))", red},
        {R"({ children = { square("#ff0000") } }, square("#00ff00"))", green},
        {R"(square("#00ff00", 2), thing({ "Group", order = 1 }, { children = { square("#ff0000", 9) } }))", green},
        {R"(thing({ "Group", colour = "#00ffff" }, { children = { square("#ff00ff", 1), square("#00ff00") } }))", blue},
        {R"(thing({ "Group", alpha = 0 }, { children = { square("#ff0000") } }))", black},
        {R"({ active = false, children = { square("#ff0000") } })", black},
        {R"(square("#ff0000"), thing { "Sprite", picture = "test/dot", colour = "#00ffff", additive = true })", white},
    };
    for (const auto& [objects, expected] : cases) {
        load(objects);
        EXPECT_EQ(at(0, 0), expected) << objects;
        // Groups, tints and additive drawing must still fit into one draw call with the rest.
        EXPECT_LE(renderer.drawCalls(), 1) << objects;
    }
}

TEST_F(Drawing, PlainColourThatFillsEnoughIsDrawnWithoutAPictureAndWhenOpaqueWithoutBlending) {
    constexpr int plain = Mesh::Batch::plain;
    // Covers the whole view of 8 by 8 units.
    const auto band = [](const char* colour) {
        return fmt::format(
            R"(thing {{ "Shape", points = {{ {{-4, -4}}, {{4, -4}}, {{4, 4}}, {{-4, 4}} }}, colour = "{}" }})", colour);
    };
    const struct {
        std::string objects;
        std::vector<std::pair<int, bool>> batches; ///< Their pages, and whether they blend.
        Pixel middle;
    } cases[] = {
        {band("#ff0000"), {{plain, false}}, red},
        {band("#ff000080"), {{plain, true}}, {128, 0, 0, 255}},
        {band("#ff0000") + ", " + band("#00ff0080"), {{plain, true}}, {127, 128, 0, 255}},
        // Too little to be worth a draw call of its own.
        {R"(square("#ff0000"), thing { "Sprite", picture = "test/dot", size = { 0.5, 0.5 }, order = 1 })",
         {{0, true}},
         red},
    };
    for (const auto& [objects, batches, middle] : cases) {
        load(objects);
        std::vector<std::pair<int, bool>> drawn;
        for (const Mesh::Batch& batch : target.batches)
            drawn.emplace_back(batch.page, batch.blended);
        EXPECT_EQ(drawn, batches) << objects;
        // Lies inside the square but beside the small dot, which reaches only a quarter of a unit
        // from the middle.
        EXPECT_EQ(at(0.7f, 0.7f), middle) << objects;
    }
}

TEST_F(Drawing, TilesAndEdgesLeaveNoSeamsOrFringes) {
    // Everything here is white and covers the view, so any darker pixel is a gap between tiles or
    // a fringe at an edge. The scenes lie around x = 400, where floats are coarser than near zero.
    for (const char* objects : {
             R"(thing({ "TiledSprite", picture = "test/tile", size = { 0, 60 }, endless = true, scroll = { 3, 1 } },
                      { position = { 0, -30 } }))",
             R"(thing { "Shape", picture = "test/tile",
                        points = { {-9, -20}, {500, -20}, {500, 9}, {403, 7}, {401, 19}, {200, 9}, {-9, 9} } })",
             R"(thing { "Ribbon", picture = "test/tile", width = 40, points = { {380, 20}, {401, 21}, {420, 20} } })",
             R"(thing({ "Shape", points = { {-9, -9}, {9, -9}, {9, 9}, {-9, 9} } }, { position = { 400, 0 } }),
                thing({ "Sprite", picture = "test/dot" }, { position = { 400, 0 }, scale = 2.7, rotation = 33 }))",
         }) {
        load(objects);
        for (int step = 0; step < 8; ++step) {
            // Uneven shifts and a slowly growing tilt make the borders fall on ever different
            // parts of a pixel.
            object("Camera").setPosition(Vec2{400 + step * 0.137f, step * 0.071f});
            object("Camera").setRotation(step * 1.3f);
            draw();
            EXPECT_EQ(count([](Pixel pixel) { return pixel.r < 254; }), 0) << objects;
        }
    }
}

TEST_F(Drawing, PiecesOfOneSurfaceMeetWithoutARimBetweenThem) {
    // Two halves of a square, cut along its diagonal: a rim along the cut would mix their colours.
    for (const bool seamless : {false, true}) {
        load(fmt::format(R"(thing {{ "Shape", points = {{ {{-3, -3}}, {{3, -3}}, {{3, 3}} }}, colour = "#ff0000",
                                    seamless = {0} }},
                            thing {{ "Shape", points = {{ {{-3, -3}}, {{3, 3}}, {{-3, 3}} }}, colour = "#00ff00",
                                    seamless = {0} }})",
                         seamless));
        // One half has only red and the other only green, so a pixel with both can only come from
        // the cut.
        const long mixed = count([](Pixel pixel) { return pixel.r > 0 && pixel.g > 0; });
        // The mixing has to be there without seamless, which proves that the count can find it.
        EXPECT_EQ(mixed > 0, !seamless) << mixed;
    }
}

TEST_F(Drawing, AConcaveShapeKeepsItsHollowAndEveryPointsColour) {
    // The points at (-3, 0) and (3, 0) lie on straight edges and add nothing to the outline, but
    // dropping them would lose their green. The one at (0, 1) makes the hollow.
    load(R"(thing { "Shape", points = { {-3, -3}, {-3, 0}, {-3, 3}, {0, 1}, {3, 3}, {3, 0}, {3, -3} },
                    colours = { "#ff0000", "#00ff00", "#ff0000", "#ff0000", "#ff0000", "#00ff00", "#ff0000" } })");
    EXPECT_EQ(at(0, 2), black);
    EXPECT_GT(at(-2.95f, 0).g, 240);
    EXPECT_GT(at(2.95f, 0).g, 240);
}

TEST_F(Drawing, APictureIsSharpHoweverLargeItIsDrawn) {
    load(R"(thing({ "Sprite", picture = "test/dot" }, { name = "Dot" }))");
    object("Dot").setScale(Vec2{8});
    draw();
    // The circle is 500 pixels round. Stretched from its first size, its edge would be several pixels wide.
    EXPECT_LT(count([](Pixel pixel) { return pixel.r > 20 && pixel.r < 235; }), 750);
    EXPECT_EQ(at(0, 3.1f), white);
}

TEST_F(Drawing, OnlyWhatIsSeenIsKeptAndThePagesAreBounded) {
    // The flag is 40 wide around x = 30 and starts at 10, well outside the view that ends at 4.
    load(R"(thing({ "Sprite", picture = "test/flag", size = { 40, 40 } }, { name = "Flag", position = { 30, 0 } }))");
    EXPECT_EQ(renderer.drawCalls(), 0);

    object("Flag").setPosition(Vec2{0});
    std::size_t most = 0;
    for (int shade = 0; shade < 250; ++shade) {
        // Every shade makes a picture of its own, so keeping all 250 would need more and more
        // pages.
        const Recolouring colours{{"#ff0000", fmt::format("#{:02x}0000", shade)}};
        object("Flag").get<Sprite>().picture = Picture{world.get<Gallery>().find("test/flag", colours)};
        draw();
        // Stops at the first wrong shade, which would mean that a picture kept from an earlier one
        // was shown.
        ASSERT_EQ(at(-1, 1).r, shade);
        most = std::max(most, target.pageCount());
    }
    EXPECT_LE(most, 4);
    // With nothing left to show, the pages shrink back to one.
    load("");
    EXPECT_EQ(target.pageCount(), 1);
}

TEST_F(Drawing, TheFillIsCountedOnTheScreenOnlyAndByWhatDrewIt) {
    FillCount count{.detailed = true};
    // Set before the load, as load itself draws the frame that is counted. The renderer holds only
    // a pointer, so the count must live as long as frames are drawn.
    renderer.counting = &count;
    load(R"(thing({ "Shape", points = { {-1, -1}, {-1, 1}, {1, 1}, {1, -1} } }, { name = "Whole" }),
            thing({ "Shape", points = { {-1, -1}, {-1, 1}, {1, 1}, {1, -1} } }, { name = "Half", position = { 4, 0 } }),
            { name = "Far", children = { thing({ "Sprite", picture = "test/flag", size = { 2, 2 } }, { name = "Flag" }) } })");
    // At 25 pixels to a unit a square of 2 units fills 2,500 pixels, and the sprite's box as many.
    EXPECT_NEAR(count.pixels, 6250, 1);
    EXPECT_NEAR(count.byDrawing["Whole plain"], 2500, 1);
    // The square's middle is on the right edge of the view at x = 4, so half of its 2,500 pixels
    // count.
    EXPECT_NEAR(count.byDrawing["Half plain"], 1250, 1);
    // The key is the object's path below the root and the name of its picture, or "plain" where
    // there is none.
    EXPECT_NEAR(count.byDrawing["Far/Flag test/flag"], 2500, 1);
}

TEST_F(Drawing, WhatALaterOpaqueShapeHidesIsNotFilledAndNothingElseChanges) {
    const auto band = R"(thing({ "Shape", points = { {-4, -4}, {4, -4}, {4, 4}, {-4, 4} },
                                colours = { "#000080", "#000080", "#0000ff", "#0000ff" } }, { name = "Band" }))";
    load(band);
    // Taken from the band alone, to compare with at the end. The lower point lies just above where
    // the last cover stops.
    const Pixel high = at(0, 3), low = at(0, 0.1f);

    FillCount count;
    renderer.counting = &count;
    const struct {
        std::string objects;
        double pixels;
    } cases[] = {
        {R"(thing { "Shape", points = { {-0.8, -0.8}, {0.8, -0.8}, {0.8, 0.8}, {-0.8, 0.8} }, colour = "#ff0000" },
            square("#00ff00", 1))",
         2500},
        {R"(square("#ff0000", 0), thing { "Shape", points = { {-1, -1}, {1, -1}, {1, 1}, {-1, 1} }, colour = "#00ff0080", order = 1 })",
         5000},
        {R"(square("#ff0000", 1), square("#00ff00", 0))", 5000},
        // Ground with a ridge, drawn as triangles, and its feathered edges.
        {fmt::format(
             R"({}, thing {{ "Shape", points = {{ {{-4, -4}}, {{4, -4}}, {{4, 0}}, {{0, 1}}, {{-4, 0}} }}, colour = "#00ff00", order = 1 }})",
             band),
         41169},
        // The band is cut a pixel below the ground's top.
        {fmt::format(
             R"({}, thing {{ "Shape", points = {{ {{-4, -4}}, {{4, -4}}, {{4, 0}}, {{-4, 0}} }}, colour = "#00ff00", order = 1 }})",
             band),
         40200},
        // A pixel above the bottom of what hangs over it.
        {fmt::format(
             R"({}, thing {{ "Shape", points = {{ {{-4, 0}}, {{4, 0}}, {{4, 4}}, {{-4, 4}} }}, colour = "#00ff00", order = 1 }})",
             band),
         40200},
        {fmt::format(
             R"({}, thing({{ "Sprite", picture = "test/flag", size = {{ 8, 4 }}, order = 1 }}, {{ position = {{ 0, -4 }} }}))",
             band),
         40200},

    };
    for (const auto& [objects, pixels] : cases) {
        // Each case starts from zero; the renderer goes on pointing at the same object.
        count = {};
        load(objects);
        EXPECT_NEAR(count.pixels, pixels, 1) << objects;
    }
    // The flag of the last case covers the band up to y = 0. Cutting the band there must not shift
    // its run of colours above.
    EXPECT_EQ(at(0, 3), high);
    EXPECT_EQ(at(0, 0.1f), low);
}

TEST_F(Drawing, WhatIsHiddenOfAPictureIsCutOffPieceByPieceAndWhatShowsIsUnchanged) {
    const auto glow = R"(thing({ "Sprite", picture = "test/glow", size = { 6, 6 } }, { rotation = 30 }))";
    load(glow);
    // A copy, since the target's own bitmap is drawn over by the next load.
    const Bitmap alone = target.bitmap();

    FillCount filled;
    renderer.counting = &filled;
    // Ground that is higher on the left, across a piece of 128 pixels, than on the right.
    load(fmt::format(
        R"({}, thing {{ "Shape", points = {{ {{-4, -4}}, {{1.2, -4}}, {{1.2, 1}}, {{-4, 1}} }}, order = 1 }},
                        thing {{ "Shape", points = {{ {{1.2, -4}}, {{4, -4}}, {{4, -1}}, {{1.2, -1}} }}, order = 1 }})",
        glow));
    // The left block is 5.2 by 5 units, or 130 by 125 pixels, and the right one 2.8 by 3, or 70 by
    // 75.
    const double ground = 130 * 125 + 70 * 75;
    // The glow's box is 6 units or 150 pixels wide, and what is left to fill of it must be less
    // than 45 percent.
    EXPECT_LT(filled.pixels - ground, 0.45 * 150 * 150);
    // Where the ground is not, every pixel is as it was, but for rounding.
    const Bitmap& frame = target.bitmap();
    int most = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (y < (x < 130 ? 75 : 125))
                most = std::max(most, std::abs(frame.at(x, y).r - alone.at(x, y).r));
    EXPECT_LE(most, 1);
}

TEST_F(Drawing, APictureFillsLittleMoreThanWhatIsPaintedOfItAndTurnedStillMeetsItself) {
    FillCount filled;
    renderer.counting = &filled;
    load(R"(thing({ "Sprite", picture = "test/veil" }, { name = "Veil", scale = 7 }))");
    // Half of its box is clear.
    EXPECT_LT(filled.pixels, 0.7 * 168 * 168);
    for (const float degrees : {0.0f, 33.0f, 90.0f, 151.0f}) {
        object("Veil").setRotation(degrees);
        draw();
        // Over black, half a white: a pixel filled twice would be lighter, one left out black.
        EXPECT_EQ(count([](Pixel pixel) { return pixel.r > 129; }), 0) << degrees;
        // The points are turned along with the picture and so stay inside its painted part, where
        // a gap would show as black.
        for (const Vec2 inside : {Vec2{0, 0}, Vec2{0, 1.5f}, Vec2{-2, -2}, Vec2{2, -2}, Vec2{1.1f, -0.4f}})
            EXPECT_NEAR(at(Transform::turning(degrees)(inside).x, Transform::turning(degrees)(inside).y).r, 128, 1)
                << degrees;
    }
}

TEST_F(Drawing, ARoundPictureFillsLittleMoreThanItsDiscAndLooksAsItsWholeBoxWould) {
    FillCount filled;
    renderer.counting = &filled;
    for (const float degrees : {0.0f, 33.0f, 90.0f, 151.0f}) {
        // Filled as a tile, it fills the whole of its box.
        load(fmt::format(
            R"(thing({{ "Shape", points = {{ {{-4, -4}}, {{4, -4}}, {{4, 4}}, {{-4, 4}} }}, colour = "#404040" }}),
                            {{ rotation = {0}, scale = 7, children = {{
                              thing({{ "TiledSprite", picture = "test/glow" }}, {{ position = {{ -0.48, -0.48 }} }}) }} }})",
            degrees));
        // Copied before the second load draws over it. The tiles start at a corner, so the child
        // is moved by half the box, 0.48 units, to bring its middle to the centre of turning.
        const Bitmap whole = target.bitmap();
        // Drops what the tiled version filled, so that only the sprite's frame is measured.
        filled = {};
        load(fmt::format(
            R"(thing({{ "Shape", points = {{ {{-4, -4}}, {{4, -4}}, {{4, 4}}, {{-4, 4}} }}, colour = "#404040" }}),
                            thing({{ "Sprite", picture = "test/glow" }}, {{ rotation = {0}, scale = 7 }}))",
            degrees));
        // The grey ground fills 200 * 200 and is taken off. A disc covers about 0.785 of its box,
        // so 0.87 leaves a little for its outline.
        EXPECT_LT(filled.pixels - 200 * 200, 0.87 * 168 * 168) << degrees;
        int most = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i)
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                most = std::max(most, std::abs(whole.pixels[i].*channel - target.bitmap().pixels[i].*channel));
        EXPECT_LE(most, 1) << degrees;
        // Makes sure the glow was drawn at all; two frames of bare ground would agree as well.
        EXPECT_GT(at(0, 0).r, 250) << degrees;
    }
}

TEST_F(Drawing, ALayerGoesAlongWithItsShareOfTheCamera) {
    load(R"(thing({ "Parallax", follow = { 0.5, 1 } }, { name = "Layer", position = { 1, 2 } }))");
    object("Camera").setPosition(Vec2{10, 4});
    draw();
    // The camera went from the origin to (10, 4), and the layer follows by half of that across and
    // all of it upwards: 1 + 5 and 2 + 4.
    EXPECT_EQ(object("Layer").position(), Vec2(6, 6));
}

TEST_F(Drawing, TheCameraTiltsAndConvertsBothWays) {
    load("");
    object("Camera").setPosition(Vec2{10, 4});
    object("Camera").setRotation(90);
    const Camera& camera = *Camera::main(world);
    // Turned by 90 degrees the camera's right is the world's up, so a point 4 units above its
    // middle appears at the right edge.
    EXPECT_LT(glm::distance(camera.toScreen({10, 8}), Vec2{200, 100}), 0.01f);
    // The middle of the screen's top edge is 4 units along the camera's up, which now points to
    // the world's left: 10 - 4 = 6.
    EXPECT_LT(glm::distance(camera.toWorld({100, 200}), Vec2{6, 4}), 0.01f);
}

TEST_F(Drawing, ParticlesFlyAndFallWhereTheyWereEmitted) {
    load(R"(thing({ "Particles", picture = "test/dot", burst = 1, life = 2, direction = 0, spread = 0, speed = 2,
                    gravity = 4 }, { name = "Effect", scale = { -1, 1 } }))");
    // Moved only after the particle was emitted at the origin, which must not drag it along.
    object("Effect").setPosition(Vec2{50, 50});
    // With the frame in load and the one in draw about a second passes. The mirrored scale sends
    // the particle left by 2 * 1 = 2, and it falls by half of 4 * 1 * 1 = 2.
    for (int frame = 0; frame < 59; ++frame)
        world.advance(1.0 / 60);
    draw();
    EXPECT_EQ(at(-2, -2), white);
}

TEST_F(Drawing, MistakesAreErrorsAtLoad) {
    // A folder's name or a path that leads out and back in again does not count as a picture, and
    // a colour has to be written in digits, not as a word.
    const std::pair<const char*, const char*> cases[] = {
        {R"(thing { "Sprite", picture = "test/banner" })", "no picture 'test/banner'"},
        {R"(thing { "Sprite", picture = "test" })", "no picture 'test'"},
        {R"(thing { "Sprite", picture = "../art/test/dot" })", "no picture"},
        {R"(thing { "Sprite", picture = { "test/dot", recolour = { ["#ffffff"] = "red" } } })", "not 'red'"},
        {R"(thing { "Shape", points = { {0, 0}, {1, 0}, {1, 1} }, colours = { "#ffffff" } })", "one for each point"},
        {R"(thing { "Particles", picture = "test/dot", duration = 0, loop = true })", "above 0"},
    };
    // The load is wrapped in a lambda because the matcher has to make the call itself to catch
    // what it throws.
    for (const auto& [objects, message] : cases)
        EXPECT_THAT([&] { load(objects); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
}

} // namespace
} // namespace cinder
