#include "playtest/autoplay/route.hpp"
#include "playtest/autoplay/terrain.hpp"
#include "support/stage.hpp"

namespace cinder::autoplay {
namespace {

/// Flat ground on both sides of a pit, and a ledge far to the right above a floor deep down, under a camera that starts
/// over the near side.
class SeenGround : public testing::Test {
protected:
    void SetUp() override {
        stage.load(R"({ name = "Camera", tag = "MainCamera", components = { { "Camera", height = 28 } } },
            { layer = "Ground", components = { { "EdgeCollider", points = { { -30, 0 }, { 10, 0 } } },
                                               { "EdgeCollider", points = { { 14, 0 }, { 50, 0 } } } } },
            { layer = "Ground", position = { 60, 0 },
              components = { { "BoxCollider", size = { 8, 1 }, offset = { 0, 4.5 } } } },
            { layer = "Ground", position = { 61, -14 }, components = { { "BoxCollider", size = { 6, 2 } } } })");
        stage.frames(1);
    }

    void lookFrom(float x, float y = 8) {
        stage["Camera"].setPosition(Vec2{x, y});
        stage.frames(1);
        terrain.survey({0, 0});
    }

    Stage stage;
    Terrain terrain{stage.world};
};

TEST_F(SeenGround, HoldsOnlyWhatHasBeenOnTheScreenAndKeepsIt) {
    lookFrom(0);
    EXPECT_EQ(terrain.floor(5, -1, 1), 0.0f);
    EXPECT_FALSE(terrain.floor(12, -40, 40)) << "a pit";
    EXPECT_FALSE(terrain.floor(40, -1, 1)) << "beyond the right edge";
    EXPECT_FALSE(terrain.floor(60, 0, 10)) << "beyond the right edge";

    lookFrom(55);
    EXPECT_EQ(terrain.floor(60, 0, 10), 5.0f);
    EXPECT_EQ(terrain.floor(40, -1, 1), 0.0f);

    lookFrom(0);
    EXPECT_EQ(terrain.floor(60, 0, 10), 5.0f) << "remembered";
}

TEST_F(SeenGround, TakesTheGroundUnderAnEnemyForSeen) {
    stage["Camera"].setPosition(Vec2{0, 20});
    stage.frames(1);
    terrain.standsThere({{20, 0}, {22, 4.8f}});
    terrain.survey({0, 0});
    EXPECT_EQ(terrain.floor(21, -1, 1), 0.0f);
    EXPECT_FALSE(terrain.floor(30, -1, 1));
}

TEST_F(SeenGround, ChartsTheWaysBitByBitAsIfAllTheGroundHadBeenSeenAtOnce) {
    const auto costs = [&](Route& route) {
        route.seek([](Vec2 feet) { return 8 * glm::distance(feet, Vec2{61, -13}); });
        std::vector<float> each;
        for (const Ledge& ledge : terrain.ledges())
            each.push_back(route.costAt({ledge.x, ledge.top}));
        return each;
    };
    Route bitByBit{terrain};
    // The far side of the pit comes into view, and then the deep floor, onto which a run off the end of the ground
    // comes down after it would have fallen out of the level.
    for (const Vec2 camera : {Vec2{-13, 8}, Vec2{0, 8}, Vec2{55, 8}, Vec2{61, -8}}) {
        lookFrom(camera.x, camera.y);
        bitByBit.chart();
        Route atOnce{terrain};
        atOnce.chart();
        EXPECT_EQ(costs(bitByBit), costs(atOnce)) << "seen from " << camera.x << ", " << camera.y;
    }
}

} // namespace
} // namespace cinder::autoplay
