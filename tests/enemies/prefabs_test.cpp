/*
 * Sets each listed enemy prefab against the real hero, once with a hero who stands still and once
 * with one who shoots back. `foes` gives the prefabs with their places and expectations, `SetUp`
 * builds the duel from one entry, and the two parameterised tests run on it. A separate test at
 * the end checks how a walker deals with a pit and with a hero overhead.
 */
#include "support/stage.hpp"

#include "engine/physics/physics.hpp"
#include "engine/ui/bar.hpp"

#include <fmt/format.h>

namespace cinder {
namespace {

/// A prefab, and where a mission would put it for a hero who stands at the origin.
struct Foe {
    // Names the function in `prefabs.enemies` and also the test, so it has to be unique and made
    // of letters, digits and underscores.
    std::string prefab;
    Vec2 at{30, 0};
    // Expected either way: a foe marked false fails the test if it does hurt the hero.
    bool attacks = true;
    // False leaves out the duel with the pistols.
    bool mortal = true;
};

// Higher than the 10 that `SetUp` compares with, so such a foe gets no platform.
constexpr float flying = 12;

std::vector<Foe> foes() {
    std::vector<Foe> all{
        {"sniper", {20, 5.5}},
        {"roof_gunner", {16, 9}},
        {"kneeling_rifleman", {18, 0}},
        {"kneeling_gunner", {18, 0}},
        {"kneeling_grenadier", {19, 0}},
        {"rider_rifleman", {16, 3}},
        {"rider_commando", {16, 3}},
        {"rider_gunner", {16, 3}},
        {"rider_grenadier", {18, 3}},
        {"carrier_grenadier", {18, 3.5}},
        {"tank_grenadier", {19, 4.5}},
        {"tank_gunner", {20, 4.9}},
        {"mortar_crew", {19, 0}},
        {"field_gun", {20, 0}},
        {"gun_trolley", {20, 0}},
        {"sapper", {12, 0}},
        {"pursuit_trolley", {-14, 0}},
        {"pursuit_car", {-15, 0}},
        {"pursuit_tank", {-16, 0}},
        {"pursuit_carrier", {-25, 0}},
        {"chase_pickup", {-25, 0}},
        {"pursuit_helicopter", {-25, flying}},
        {"bomber_plane", {2, flying}},
        {.prefab = "scout", .attacks = false},
        {.prefab = "pillbox", .at = {20, 0}, .mortal = false},
        {.prefab = "rocket_battery", .at = {21, 0}, .mortal = false},
        {.prefab = "gun_van", .at = {20, 0}, .mortal = false},
        {.prefab = "drone", .at = {1, flying}, .mortal = false},
        {.prefab = "getaway_car", .attacks = false, .mortal = false},
        {.prefab = "tanker", .attacks = false},
        {.prefab = "van", .attacks = false, .mortal = false},
        {.prefab = "transport_helicopter", .at = {20, flying}, .attacks = false, .mortal = false},
    };
    for (const char* walker : {"rifleman",   "guard",         "commando",      "heavy_gunner",   "grenadier",
                               "bazooka",    "rocketeer",     "flamer",        "hook_fighter",   "bomber",
                               "zombie",     "zombie_runner", "sentry_robot",  "strider_robot",  "missile_robot",
                               "juggernaut", "plasma_gunner", "para_rifleman", "para_grenadier", "para_rocketeer"})
        all.push_back({walker});
    for (const char* robot : {"cutter_robot", "welder_robot", "walking_bomb", "forgemaster"})
        all.push_back({robot});
    for (const char* dead : {"crawler", "pallbearer", "skeleton", "bloater", "gravedigger", "dead_rifleman",
                             "dead_gunner", "wraith", "brute", "widow", "bone_king"})
        all.push_back({dead});
    for (const char* vehicle :
         {"jeep",         "buggy",       "technical",   "gun_truck", "mortar_pickup",  "gas_pickup",
          "gatling_jeep", "patrol_car",  "escort_car",  "carrier",   "convoy_carrier", "tank",
          "wheeled_tank", "convoy_tank", "assault_gun", "flak_tank", "missile_tank",   "launcher_truck",
          "rocket_truck", "mammoth",     "fortress"})
        all.push_back({vehicle});
    for (const char* aircraft : {"scout_helicopter", "helicopter", "missile_helicopter", "convoy_helicopter", "gunship",
                                 "jet", "hunter_drone"})
        all.push_back({aircraft, {28, flying}});
    return all;
}

/// The real hero with the starting pistols, and one enemy.
class Duel : public testing::TestWithParam<Foe> {
protected:
    void SetUp() override {
        const Foe& foe = GetParam();
        // A foe above 0 and below 10 gets a platform two units wide: the sniper at (20, 5.5)
        // stands on one from 19 to 21. Otherwise the `and` chain puts false in the list instead of
        // an object.
        stage.loadLua(fmt::format(R"(
            local function floor(left, right, y)
              return {{ tag = "Plat", layer = "Ground",
                components = {{ {{ "EdgeCollider", points = {{ {{ left, y }}, {{ right, y }} }} }} }} }}
            end
            local x, y = {1}, {2}
            return {{ objects = {{
              require("prefabs.player").on_foot(), floor(-200, 200, 0), y > 0 and y < 10 and floor(x - 1, x + 1, y),
              require("prefabs.enemies").{0} {{ name = "Foe", at = {{ x, y }} }},
            }} }})",
                                  foe.prefab, foe.at.x, foe.at.y));
        stage.frames(2);
        heroHealth = stage.get<Bar>("Health bar");
    }

    void shootAt(const Object& hitBox) {
        // A hit box at (30, 0) is aimed at 2.5 higher, while one above 10 is aimed at its own
        // position.
        const Vec2 middle = hitBox.position() + Vec2{0, hitBox.position().y > 10 ? 0 : 2.5f};
        stage.push("Aim", normalised(middle - stage["Chest"].position()));
    }

    // Counts from the start of the duel, so a caller has to compare two readings.
    std::size_t shotsFired() const { return stage.timesOf("spawned", "Enemy shot").size(); }

    Stage stage;
    BarRef heroHealth;
};

TEST_P(Duel, HurtsAHeroWhoStandsStill) {
    const bool hurt = stage.runUntil([&] { return heroHealth->share() < 1; }, 12);
    EXPECT_EQ(hurt, GetParam().attacks);
    // Three seconds more from the first wound, so the limit covers what follows it and not just a
    // single hit.
    stage.run(3);
    EXPECT_GT(heroHealth->share(), 0.25f) << "one attack must leave the hero time to answer";
}

TEST_P(Duel, FallsToTheStartingPistolsAndThenHoldsFire) {
    if (!GetParam().mortal)
        return;
    const BarRef health = stage.get<Bar>("Foe/Bar");
    const Ref<Object> hitBox = stage["Foe/HitBox"];
    ASSERT_GT(health->value(), 0);
    stage.tap("Draw P2000");
    // The hit box can go before the loop ends, so the reference is tested before use. The limit of
    // 1800 frames ends a duel that the pistols do not win, and the check after the loop then
    // fails.
    for (int frame = 0; frame < 30 * 60 && hitBox && health->value() > 0; ++frame) {
        shootAt(*hitBox);
        stage.frames(1);
    }
    ASSERT_EQ(health->value(), 0);
    stage.release("Aim");

    // Shots that still appear in these frames are counted before the reading. After that the
    // number has to stand still for eight seconds, in which the shots in flight have to vanish
    // too.
    stage.frames(3);
    const std::size_t fired = shotsFired();
    stage.run(8);
    EXPECT_EQ(shotsFired(), fired);
    EXPECT_GT(heroHealth->value(), 0);
    const Physics& physics = stage.world.get<Physics>();
    EXPECT_THAT(physics.overlapCircle({0, 0}, 100, {.layers = physics.layers({"Enemy", "Prop"})}), testing::IsEmpty())
        << "the dead must not stop shots";
    EXPECT_FALSE(stage.has("Enemy shot")) << "its shots must not live for ever";
}

INSTANTIATE_TEST_SUITE_P(Enemy, Duel, testing::ValuesIn(foes()), [](const auto& test) { return test.param.prefab; });

TEST(EnemyFooting, AWalkerStopsAtAPitAndDoesNotDitherBelowTheHero) {
    Stage stage;
    // The pit lies between 8 and 14. `Beyond` starts at 25 and has to stop about one unit before
    // the edge at 14, while `Below` starts at 5 and ends under the hero at 0.
    stage.load(R"(
        { name = "Hero", tag = "Player", position = { 0, 9 } },
        { layer = "Ground", components = { { "EdgeCollider", points = { { -20, 0 }, { 8, 0 } } } } },
        { layer = "Ground", components = { { "EdgeCollider", points = { { 14, 0 }, { 40, 0 } } } } },
        require("prefabs.enemies").zombie_runner { name = "Beyond", at = { 25, 0 } },
        require("prefabs.enemies").zombie_runner { name = "Below", at = { 5, 0 } })");
    stage.run(4);
    EXPECT_NEAR(stage["Beyond"].position().x, 15, 1);
    EXPECT_NEAR(stage["Beyond"].position().y, 0, 0.1);

    EXPECT_NEAR(stage["Below"].position().x, 0, 0.3);
    const Vec2 facing = stage["Below"].scale();
    // Right below the hero, a small step too far would put him on the other side and turn the
    // walker round, so its scale must not change for a second.
    EXPECT_FALSE(stage.runUntil([&] { return stage["Below"].scale() != facing; }, 1));
}

} // namespace
} // namespace cinder
