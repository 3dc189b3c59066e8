/*
 * Checks when projectiles vanish, what they leave behind, how a missile steers and how long blasts
 * burn. A projectile built by `projectile()` flies level from (0, 50) at 20 units a second towards
 * a tagged block, and the event record then tells when it was removed and what was spawned.
 */
#include "hero/range.hpp"

namespace cinder::hero {
namespace {

// The script goes in as the inside of a Lua table: its quoted name, then any fields. Doubled
// braces are fmt's way of writing a single one.
std::string projectile(std::string_view script) {
    return fmt::format(R"({{ name = "Projectile", position = {{ 0, 50 }}, components = {{
        {{ {} }}, {{ "Body", gravityScale = 0, velocity = {{ 20, 0 }} }}, {{ "CircleCollider", radius = 0.2 }} }} }})",
                       script);
}

TEST(Projectiles, StopOnTheirListWithItsEffectsOrElseLiveOutTheirTime) {
    const std::string sparks = ", Sparks = { name = 'Sparks' }";
    const std::string bullet = sparks + ", Sands = { name = 'Sands' }, Bloods = { name = 'Bloods' }";
    const std::string skill = sparks + ", Sparks2 = { name = 'Sparks2' }";
    const struct {
        std::string script, tag;
        // Seconds until removal. A hit on the block at x = 3 comes after 0.13 s, or 2.6 units of
        // flight. Longer times are the projectile's own lifetime, for tags that do not stop it.
        double gone;
        std::vector<std::string> effects;
    } cases[]{
        {"'Bullet'" + bullet, "Eny", 0.13, {"Sparks"}},
        {"'Bullet'" + bullet, "Plat", 0.13, {"Sands"}},
        {"'Bullet'" + bullet, "AI2", 0.13, {"Bloods"}},
        {"'Bullet'" + bullet, "Damager", 0.13, {}},
        {"'Bullet'" + bullet, "ZOMBI", 0.13, {}}, // Its effect is left out.
        {"'Bullet'" + bullet, "Player", 0.41, {}},
        {"'BulletJEEP'" + bullet, "AI2", 0.38, {}},
        {"'BulletRocket'" + skill, "Plat", 0.13, {"Sparks"}},
        {"'BulletRocket'" + skill, "Damage9", 0.13, {"Sparks2"}},
        {"'BulletNapalm'" + skill, "Plat", 0.13, {"Sparks", "Sparks2"}},
        {"'BulletNapalm'" + skill, "AI", 0.13, {"Sparks"}},
        {"'BulletMissleRocket'" + skill, "Player", 10, {}},
    };
    for (const auto& shot : cases) {
        SCOPED_TRACE(shot.script + " at " + shot.tag);
        Range range;
        range.set(fmt::format("{}, block('{}', 3, 50)", projectile(shot.script), shot.tag));
        range[shot.tag].show();
        range.run(shot.gone + 0.1);
        EXPECT_NEAR(range.timesOf("removed", "Projectile").at(0), shot.gone + 0.015, 0.03);
        std::vector<std::string> effects;
        // Gathers all spawned objects in order, so an extra effect fails as surely as a missing
        // one.
        for (const Stage::Event& event : range.trace)
            if (event.event == "spawned")
                effects.push_back(event.subject);
        EXPECT_EQ(effects, shot.effects);
    }
}

TEST(Projectiles, AMissileHomesOnAnEnemyToEitherSide) {
    for (const int x : {-20, 20}) {
        Range range;
        // The block lies 5 below the line of flight, and once behind the start, so flying straight
        // would miss it both times.
        range.set(fmt::format("{}, block('AI', {}, 45)", projectile("'BulletMissleRocket', speed = 10"), x));
        range["AI"].show();
        // Removal within 5 s means a hit, as this missile's own lifetime is 10 s.
        EXPECT_TRUE(range.runUntil([&] { return !range.has("Projectile"); }, 5)) << x;
    }
}

TEST(Projectiles, AGrenadesBlastAndNapalmsFireAreLiveForAMomentOnly) {
    Range range;
    range.set(R"(with("Fire", { "StartFirenapalm" }, { "BoxCollider", size = { 1, 1 }, enabled = false }),
        { name = "Grenade", children = { with("Blast", { "BoxCollider", size = { 1, 1 }, enabled = false }) },
          components = { { "PlayerGran", bullet = ref "Blast" }, sprite(), { "CircleCollider", radius = 1 } } })");
    range.run(5);
    // Pointwise also compares the lengths, so a fourth burst of fire within the 5 s would fail.
    const auto about = [](std::vector<double> times) { return testing::Pointwise(testing::DoubleNear(0.09), times); };
    EXPECT_THAT(range.timesOf("on", "Fire"), about({1.1, 2, 3}));
    EXPECT_THAT(range.timesOf("off", "Fire"), about({1.3, 2.3, 3.3}));
    EXPECT_THAT(range.timesOf("on", "Blast"), about({2.4}));
    EXPECT_NEAR(range.timesOf("removed", "Grenade").at(0) - range.timesOf("on", "Blast").at(0), 0.1, 0.02);
}

} // namespace
} // namespace cinder::hero
