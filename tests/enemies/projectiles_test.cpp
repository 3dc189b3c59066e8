/*
 * Fires one projectile at a tagged wall in a small scene and checks from the recorded trace and
 * the objects left behind how it ends: bursting, timing out or reaching the hero. The tests share
 * one stage, so `load` has to run before anything is read from it.
 */
#include "support/stage.hpp"
#include "support/times.hpp"

namespace cinder {
namespace {

struct Projectiles : testing::Test {
    /// Flies right from the origin. The hero is far off to the upper left, and a wall with that tag 5 units ahead.
    void load(std::string_view kind, std::string_view wallTag, std::string_view fields = "") {
        // One test loads several scenes in turn, so the trace and clock start afresh and the
        // expected times count from this load.
        stage.trace.clear();
        stage.world.clock.time = 0;
        stage.load(fmt::format(R"(
            {{ name = "Hero", tag = "Player", position = {{ -12, 12 }},
               components = {{ {{ "CircleCollider", radius = 1 }} }} }},
            {{ tag = "{}", position = {{ 5, 0 }}, components = {{ {{ "BoxCollider", size = {{ 1, 2 }} }} }} }},
            {{ name = "Shot", components = {{ {{ "Body", gravityScale = 0, velocity = {{ 10, 0 }} }},
                {{ "CircleCollider", radius = 0.5 }}, {{ "{}", Sparks = {{ name = "Sparks" }}, {} }} }} }})",
                               wallTag, kind, fields));
        stage.run(9);
    }

    Stage stage;
};

TEST_F(Projectiles, BurstOnTheirOwnTagsOrExpire) {
    load("AIBULLETS", "Plat", "Sands = { name = 'Sands' }");
    // The wall's near face is at 4.5 and the shot's radius is 0.5, so they meet at x = 4, which
    // takes 0.4 s at speed 10.
    EXPECT_THAT(stage.timesOf("removed", "Shot"), at({0.4}));
    EXPECT_EQ(stage.timesOf("spawned", "Sands").size(), 1u);
    EXPECT_FALSE(stage.has("Sparks"));

    load("AIBULLETS", "Bullet");
    EXPECT_THAT(stage.timesOf("removed", "Shot"), at({2}));

    load("AIBULLETS3", "HeroSckillRocket", "Obj = ref 'Shot', Sound = { name = 'Bang' }");
    EXPECT_TRUE(stage.has("Bang"));
    EXPECT_FALSE(stage.has("Sparks") || stage.has("Shot"));
}

TEST_F(Projectiles, ThoseThatSeekFindTheHero) {
    for (const auto& [kind, fields] :
         {std::pair{"Bullet2", ""}, {"Bullet3", ""}, {"HomingMissile", "Obj = ref 'Shot'"}}) {
        load(kind, "Nothing", fields);
        ASSERT_TRUE(stage.has("Sparks")) << kind;
        // With radii 1 and 0.5 the centres are 1.5 apart on contact, so sparks within 2 units mean
        // a hit.
        EXPECT_LT(glm::distance(stage["Sparks"].position(), stage["Hero"].position()), 2) << kind;
    }
}

} // namespace
} // namespace cinder
