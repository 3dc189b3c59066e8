/*
 * Hits an enemy with projectiles that differ in tag and in trigger or solid contact, and measures
 * what its bar loses. `load` builds the enemy together with a set of inactive shots named by sort
 * and tag, and `hit` shows one of them for a few frames. Further tests cover the starting value, a
 * disabled health component and death.
 */
#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/bar.hpp"
#include "support/stage.hpp"
#include "support/times.hpp"

namespace cinder {
namespace {

struct EnemyHealth : testing::Test {
    /// A rifleman's body with that kind of health, whose brain is `AIControlShoot`.
    void load(std::string_view kind, std::string_view fields = "") {
        // The shots wait at height 1.2 with radius 0.3, so they reach down to 0.9: into the box,
        // whose top is at 1, but not to the circle of radius 0.1. `fields` comes last in its
        // table, where Lua accepts a trailing comma, so it may be empty.
        stage.load(fmt::format(R"(
            {{ name = "Foe", children = {{ {{ name = "Cry", components = {{ {{ "SoundSource", enabled = false }} }} }} }},
               components = {{
                {{ "Bar", value = 700, max = 700 }}, {{ "SoundSource" }},
                {{ "BoxCollider", size = {{ 2, 2 }} }}, {{ "CircleCollider", radius = 0.1 }},
                {{ "Animator", controller = {{ parameters = {{ Die = "trigger" }},
                    layers = {{ {{ start = "idle", states = {{ idle = {{}} }} }} }} }} }},
                {{ "AIControlShoot", slider = ref "Foe", Shooter = ref "Foe", Bullet = {{}}, shootAi1 = "ui/tap" }},
                {{ "{}", slider = ref "Foe", anim = ref "Foe", BODY = ref "Foe", AIDead1 = ref "Cry", {} }} }} }},
            (function()
              local shots = {{}}
              for tag in ("Bullet Bullet2 Knites Player2 SckillNapalm HeroSckillRocket"):gmatch "%S+" do
                for sort, trigger in pairs {{ trigger = true, solid = false }} do
                  shots[#shots + 1] = {{ name = sort .. " " .. tag, tag = tag, active = false, position = {{ 0, 1.2 }},
                    components = {{ {{ "Body" }}, {{ "CircleCollider", radius = 0.3, trigger = trigger }} }} }}
                end
              end
              return shots
            end)())",
                               kind, fields));
        // Looked up anew, since a test may load several enemies. The frame after it lets the
        // health component set the bar before a test reads it.
        bar = stage.get<Bar>("Foe");
        stage.frames(1);
    }

    /// Returns what the hit took away.
    float hit(const char* shot) {
        const float before = bar->value();
        stage[shot].show();
        stage.frames(3);
        // Hidden again, so that it does not stay in contact during later hits.
        stage[shot].hide();
        return before - bar->value();
    }

    Stage stage;
    BarRef bar;
};

TEST_F(EnemyHealth, GoesByTheKindTheTagAndTheSortOfContact) {
    stage.world.get<Prefs>().set(saved::heroRocketDamage, 130.0f);
    const std::tuple<const char*, const char*, float> cases[] = {
        {"AIShoot", "solid Bullet", 100},
        {"AIShoot", "trigger Bullet", 0},
        {"AIShoot", "trigger Knites", 400},
        {"AIShoot", "solid Knites", 0},
        {"AIShoot", "trigger Player2", 400},
        {"AIShoot", "solid HeroSckillRocket", 130},
        {"AIShoot", "trigger SckillNapalm", 0},
        {"AIShootCar", "trigger SckillNapalm", 150},
        {"AIShootCar", "solid HeroSckillRocket", 0},
        {"AIShootCar", "trigger Knites", 0},
    };
    for (const auto& [kind, shot, amount] : cases) {
        load(kind);
        EXPECT_EQ(hit(shot), amount) << kind << ", " << shot;
    }
}

TEST_F(EnemyHealth, StartsWithinItsKindsMaximum) {
    // The scene gives the bar 700, and 650 is cut to 400, while 150 is below that limit and stays.
    load("AIShoot", "currentHealth = 650");
    EXPECT_EQ(bar->value(), 400);
    load("AIShoot", "currentHealth = 150");
    EXPECT_EQ(bar->value(), 150);
}

TEST_F(EnemyHealth, WhileSwitchedOffTakesBulletsButNoSalvos) {
    load("AIShoot", "enabled = false");
    EXPECT_EQ(hit("solid HeroSckillRocket"), 0);
    EXPECT_EQ(hit("solid Bullet"), 100);
}

TEST_F(EnemyHealth, ADeathStopsTheBrainAndKeepsItsFirstRemoval) {
    load("AIShoot");
    hit("solid Bullet2");
    EXPECT_FALSE(stage["Foe"].get("AIControlShoot").enabled());
    EXPECT_FALSE(stage["Foe"].get("BoxCollider").enabled());
    EXPECT_TRUE(stage["Cry"].get("SoundSource").enabled());

    stage.run(0.5);
    // The box is off by now, so the bullet is moved from 1.2 to the centre, where the circle of
    // radius 0.1 lies. A late hit must not put off the removal, which stays at 0.95.
    stage["trigger Bullet"].setPosition(Vec2{0, 0});
    hit("trigger Bullet");
    stage.run(1);
    EXPECT_THAT(stage.timesOf("removed", "Foe"), at({0.95}));
    EXPECT_EQ(bar->value(), 0);
}

} // namespace
} // namespace cinder
