/*
 * Checks the land of the levels, and what is placed on it, against the land's own height_at. The
 * tests append their Lua to landLua, so that land and themes are locals they can use, and return
 * the objects to load. Rules on placing are Lua asserts, which raise an error inside the chunk.
 */
#include "support/stage.hpp"

namespace cinder {
namespace {

// Land with every kind of piece: a step at 20, a pit from 30 to 36, a bridge from 46 to 58 and a hill from 62 to 82.
const std::string landLua = R"(
    local g = require "prefabs.kit.ground"
    local themes = require "prefabs.themes"
    local land = g.lay { g.flat(10), g.slope(10, 2), g.step_up(3), g.flat(10), g.pit(6), g.step_down(1), g.flat(10),
                         g.bridge(12), g.flat(4), g.hill(20, 4), g.climb(10, -2), g.flat(200) }
)";

TEST(Scenery, BodiesComeToRestWhereTheLandSaysTheGroundIs) {
    Stage stage;
    stage.loadLua(landLua + R"(
        local objects = { require("prefabs.kit.terrain")(themes.desert, land) }
        assert(land:height_at(33) == nil)
        for _, x in ipairs { -40, 15, 25, 33, 40, 52, 72, 100 } do
          objects[#objects + 1] = { name = "At" .. x, position = { x, land:height_at(x) or 5 }, children = { {
            name = "Weight", position = { 0, 1 }, components = {
              { "Body", fixedRotation = true }, { "CircleCollider", radius = 0.1, offset = { 0, 0.1 }, friction = 9 } },
          } } }
        end
        return { objects = objects }
    )");
    stage.run(1.5);

    // Adding up the pieces gives these: 1 halfway up the slope of 2, 5 after the step of 3, 4
    // after the step down beyond the pit and on the bridge, 8 on top of the hill, and 2 after the
    // climb of -2.
    const std::pair<int, float> heights[] = {{-40, 0}, {15, 1}, {25, 5}, {40, 4}, {52, 4}, {72, 8}, {100, 2}};
    for (const auto& [x, height] : heights) {
        // The Lua list holds whole numbers, so both sides spell a mark the same way, such as
        // At-40.
        const std::string mark = "At" + std::to_string(x);
        EXPECT_NEAR(stage[mark].position().y, height, 0.001) << mark;
        // The circle reaches down exactly to the weight's origin, so at rest its y is the height
        // of the ground. Friction and the fixed rotation keep it from sliding or rolling off the
        // slopes.
        EXPECT_NEAR(stage[mark + "/Weight"].position().y, height, 0.15) << mark;
    }
    // With no ground at 33 the mark stands at 5, so its weight starts at 6 and has to fall through
    // the pit.
    EXPECT_LT(stage["At33/Weight"].position().y, -10);
}

// Pieces are sampled every 0.25 across their width. One based at 5 that reaches back to x = 19,
// where the ground is 1.8, gives -3.2 and hangs over the step. Above the pit height_at is nil, so
// the subtraction itself raises an error.
TEST(Scenery, NothingDealtHangsOverAnEdgeOrStandsWhereItIsNotWanted) {
    Stage stage;
    stage.loadLua(landLua + R"(
        for _, theme in pairs(themes) do
          local widths = {}
          for _, piece in ipairs(theme.scenery) do widths[piece[1]] = piece[2] end
          local dressed = require("prefabs.kit.scenery")(theme, land, { clear = { { 120, 150 } } })
          assert(#dressed.children > 15)
          for _, piece in ipairs(dressed.children) do
            local half = widths[piece.name] / 2
            for x = piece.position[1] - half, piece.position[1] + half, 0.25 do
              local buried = land:height_at(x) - piece.position[2]
              assert(buried > -0.001 and buried < 1, piece.name .. " floats or is buried")
              assert((x <= 46 or x >= 58) and (x <= 120 or x >= 150), piece.name .. " is in the way")
            end
          end
        end
        return { objects = {} }
    )");
}

// Missions use only some of these, so a misnamed picture in the rest would otherwise go unseen.
TEST(Scenery, EveryVariantLoadsWithAllItsSceneryAndStructures) {
    // The name is pasted after "themes.", so it must be a key that is also a plain Lua name. All
    // scenery pieces of the theme are set down as landmarks, at x = 14, 28 and so on, so that none
    // depends on being dealt.
    for (const char* name : {"old_town", "desert", "snow", "factory", "outpost", "graveyard", "foundry"}) {
        SCOPED_TRACE(name);
        Stage stage;
        stage.loadLua(landLua + "local usual = themes." + name + R"(
            local objects, landmarks = {}, {}
            for index, piece in ipairs(usual.scenery) do landmarks[index] = { piece[1], { index * 14, 0 } } end
            for variant in pairs(usual.variants) do
              local theme = usual[variant]
              objects[#objects + 1] = {
                require("prefabs.kit.backdrop")(theme, land),
                require("prefabs.kit.terrain")(theme, land),
                require("prefabs.kit.scenery")(theme, land, { landmarks = landmarks }),
              }
              for _, build in pairs(require("prefabs.kit.structures")(theme, land)) do
                objects[#objects + 1] = build { at = 100 }
              end
            end
            return { objects = objects }
        )");
        stage.frames(2);
    }
}

} // namespace
} // namespace cinder
