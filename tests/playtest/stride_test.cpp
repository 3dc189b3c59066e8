#include "engine/physics/body.hpp"
#include "playtest/autoplay/stride.hpp"
#include "support/stage.hpp"

namespace cinder::autoplay {
namespace {

/// Where the model lands a jump to the right from this start, at its least and most vigorous, the press a step late or
/// not, as the stand-in weighs a jump before it makes one.
std::pair<float, float> landingsOf(const Terrain& terrain, Vec2 feet, Vec2 velocity) {
    float nearest = Physics::unbounded, furthest = -Physics::unbounded;
    for (const int vigour : {-1, 0, 1})
        for (const int late : {0, 1}) {
            Stride stride{terrain, Stride::Lifts::real, feet, velocity};
            stride.vigour = vigour;
            for (int step = 0; step < late; ++step)
                stride.step(1);
            stride.step(1, true);
            while (!stride.standing() && stride.time() < 3)
                stride.step(1);
            nearest = std::min(nearest, stride.feet().x);
            furthest = std::max(furthest, stride.feet().x);
        }
    return {nearest, furthest};
}

// A jump from a standstill or a slow start takes off faster than the top speed of a run, and the model has to know.
TEST(Stride, LandsAJumpWhereTheHeroDoesFromAnyStart) {
    for (const int pushing : {0, 1, 2, 3, 4, 6, 9, 14, 40}) {
        SCOPED_TRACE(pushing);
        Stage stage;
        stage.load(R"(require("prefabs.player").on_foot {},
            { layer = "Ground", components = { { "EdgeCollider", points = { { -99, 0 }, { 999, 0 } } } } })");
        stage.run(0.5);
        Object& hero = *stage.world.findTagged("Player");
        Terrain terrain{stage.world};
        terrain.survey(hero.position());

        stage.push("Move", {1, 0});
        stage.frames(pushing);
        const auto [nearest, furthest] = landingsOf(terrain, hero.position(), hero.get<Body>().velocity());
        stage.tap("Jump");
        ASSERT_TRUE(stage.runUntil([&] { return hero.position().y > 1; }, 0.2));
        ASSERT_TRUE(stage.runUntil([&] { return hero.position().y < 0.05f; }, 2));
        EXPECT_GE(hero.position().x, nearest - 0.3f);
        EXPECT_LE(hero.position().x, furthest + 0.3f);
    }
}

} // namespace
} // namespace cinder::autoplay
