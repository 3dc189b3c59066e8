/*
 * Draws the same sky in two ways and compares the pictures pixel by pixel. drawnSky sets up the
 * colours, bands and glow of an hour as Lua locals, and the snippet given to it turns them into
 * objects. Both pictures come from separate stages with the same screen and camera, so only the
 * snippets can make them differ.
 */
#include "engine/render/bitmap_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "support/stage.hpp"

namespace cinder {
namespace {

/// The sky of an hour, seen whole, drawn by `sky`: Lua that returns the sky's objects from `bands`, `glow` and `at`.
Bitmap drawnSky(const char* hour, const char* sky) {
    // The size is set before anything is drawn. At 640 by 360, a height of 40 goes with a width of
    // about 71, so bands reaching 42 to either side and from 24 down to -24 fill the picture.
    Stage stage;
    stage.world.get<Screen>().size = {640, 360};
    BitmapTarget target;
    Renderer renderer{stage.world, target};
    stage.loadLua(fmt::format(R"(
        local colour = require "prefabs.colour"
        local hour = require("prefabs.themes.hours").{}
        local top, middle, horizon = table.unpack(hour.sky)
        local bands = {{ {{ "Zenith", 24, 14, top, top }}, {{ "High", 14, 4.5, top, middle }},
          {{ "Low", 4.5, -4, middle, horizon }}, {{ "Horizon", -4, -24, horizon, horizon }} }}
        local glow, at = colour.faded(hour.orb.glow, 0.75), hour.orb.at
        local sky = {{ {} }}
        return {{ objects = {{ sky, {{ name = "Camera", tag = "MainCamera",
          components = {{ {{ "Camera", height = 40, background = "#000000" }} }} }} }} }})",
                              hour, sky));
    stage.frames(1);
    renderer.draw();
    return target.bitmap();
}

TEST(Sky, TheGlowWorkedIntoTheBandsLooksAsTheGlowPictureLaidOverThemDid) {
    for (const char* hour : {"dawn", "noon", "night", "polar_night", "red_moon"}) {
        SCOPED_TRACE(hour);
        // The 42 and 12 here belong to the corners at 42 and the picture 24 wide in the snippet
        // below; they have to change together.
        const Bitmap worked = drawnSky(hour, R"(require("prefabs.kit.halo").bands(bands, 42, at, 12, glow, 0))");
        const Bitmap laid = drawnSky(hour, R"(
            (function()
              local objects = {}
              for i, band in ipairs(bands) do
                objects[i] = { name = band[1], components = { { "Shape", colours = { band[4], band[4], band[5], band[5] },
                  points = { { -42, band[2] }, { 42, band[2] }, { 42, band[3] }, { -42, band[3] } } } } }
              end
              objects[#objects + 1] = { name = "Halo", position = at, components = { { "Sprite",
                picture = "effects/particles/glow", size = { 24, 24 }, colour = glow, order = 1 } } }
              return objects
            end)())");
        int most = 0;
        // Keeps the largest difference found in one colour channel, so a single bad pixel fails
        // the test: 120 against 124 is 4, over the limit of 3.
        for (std::size_t i = 0; i < worked.pixels.size(); ++i)
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                most = std::max(most, std::abs(worked.pixels[i].*channel - laid.pixels[i].*channel));
        EXPECT_LE(most, 3);
    }
}

} // namespace
} // namespace cinder
