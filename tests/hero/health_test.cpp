/*
 * Checks what harms the hero and the car, where their maximum comes from, how the health bar moves
 * and what follows death. Contacts are made by showing a tagged solid block or trigger zone, with
 * `flash()` for a single touch and `show()` for a lasting one. Bar and panel checks then run the
 * clock and compare times with the moment of death.
 */
#include "common/saved_keys.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "hero/range.hpp"

namespace cinder::hero {
namespace {

TEST(Health, EachContactCostsWhatItsTagAndKindSay) {
    const struct {
        const char* tag;
        // Health lost in one contact, for the hero and for the car, against a solid block and
        // against a trigger zone. For example, Damage4 costs the hero 5 as a block but 8 as a
        // zone.
        float heroSolid, heroTrigger, carSolid, carTrigger;
    } cases[]{
        {"Damage", 1, 1, 1, 0},  {"Damage2", 2, 2, 2, 0},      {"Damage3", 3, 3, 1, 1}, {"Damage4", 5, 8, 3, 0},
        {"Damage5", 5, 5, 2, 1}, {"Damage6", 5, 7, 7, 0},      {"Damage7", 5, 0, 2, 0}, {"Damage8", 18, 0, 10, 0},
        {"Damage9", 6, 0, 2, 0}, {"Damage10", 100, 100, 0, 0}, {"Damager", 4, 0, 3, 0}, {"Bomb", 0, 23, 0, 0},
    };
    Range range;
    for (const auto& harm : cases) {
        // Rebuilds the scene for each measurement, so health starts from 100 again and one Range
        // can serve the whole table. A Bomb zone leaves the hero 77, a cost of 23.
        const auto cost = [&](const char* victim, const char* shape) {
            range.set(fmt::format("{}, {} '{}'", victim, shape, harm.tag));
            range.flash(harm.tag);
            return 100 - range.health();
        };
        SCOPED_TRACE(harm.tag);
        for (const char* rig : {"hero(1)", "hero(2)"}) {
            EXPECT_EQ(cost(rig, "block"), harm.heroSolid) << rig;
            EXPECT_EQ(cost(rig, "zone"), harm.heroTrigger) << rig;
        }
        EXPECT_EQ(cost("car()", "block"), harm.carSolid);
        EXPECT_EQ(cost("car()", "zone"), harm.carTrigger);
    }
}

TEST(Health, StartsAtTheLoadersMaximumWhicheverWakesFirst) {
    // The loader is placed before the hero and after it, since the maximum must not depend on
    // which of the two wakes first.
    for (const char* scene : {"with('Loader', { 'UpdateHealfh017', obj = ref 'Hero' }), hero(2)",
                              "hero(2), with('Loader', { 'UpdateHealfh017', obj = ref 'Hero' })",
                              "hero(1), with('Loader', { 'UpdateHealfh17', obj = ref 'Hero' })"}) {
        // A fresh Range for each scene, or the 180 saved in one pass would hide the default of 130
        // in the next.
        Range range;
        range.set(scene);
        EXPECT_EQ(range.health(), 130) << scene;
        // The list counts from zero, so entry 16 belongs to the loader numbered 17.
        range.prefs().set(saved::heroes[16].maxHealth, 180);
        range.set(scene);
        EXPECT_EQ(range.health(), 180) << scene;
    }
}

TEST(Health, TheChipTrailsALossAndLeadsTheMedkitsGain) {
    Range range;
    range.prefs().set(saved::medkitHealing, 50);
    range.set("hero(1), zone 'Bomb'");
    const Image &front = range.get<Image>("h1"), &chip = range.get<Image>("h2");
    range.flash("Bomb");
    // The bomb costs 23 of 100. The front bar drops to 0.77 at once, while the chip stays near
    // full, in red, and catches up within 2.1 s.
    EXPECT_FLOAT_EQ(front.fill(), 0.77f);
    EXPECT_GT(chip.fill(), 0.95f);
    EXPECT_EQ(chip.colour, (Colour{1, 0, 0}));
    range.run(2.1);
    EXPECT_EQ(chip.fill(), front.fill());

    range.press({"Medkit"});
    range.frames(1);
    // 77 + 50 would be 127, so health is held to the maximum of 100. Now the green chip jumps
    // ahead and the front bar follows it.
    EXPECT_EQ(range.health(), 100);
    EXPECT_EQ(chip.fill(), 1);
    EXPECT_LT(front.fill(), 0.8f);
    EXPECT_EQ(chip.colour, (Colour{0, 1, 0}));
    EXPECT_FALSE(range.get<Button>("buttonmedic").interactable);
    EXPECT_TRUE(range.has("Shooter/Healing"));
}

// A save with such a value killed the hero a moment into every mission, or made the medkit kill.
TEST(Health, SavedMaximumOrHealingOfZeroOrLessOrNotANumberReadsAsItsDefault) {
    for (const float bad : {0.0f, -100.0f, NAN, INFINITY}) {
        Range range;
        range.prefs().set(saved::heroes[0].maxHealth, bad);
        range.prefs().set(saved::medkitHealing, bad);
        range.set("hero(1), with('Loader', { 'UpdateHealfh1', obj = ref 'Hero' }), zone 'Bomb'");
        EXPECT_EQ(range.health(), 100) << bad;
        range.flash("Bomb");
        range.press({"Medkit"});
        range.frames(1);
        // The default healing is 10: 100 - 23 + 10 = 87.
        EXPECT_EQ(range.health(), 87) << bad;
    }
}

TEST(HeroDeath, StopsEverythingAndShowsThePanelThenItsButtons) {
    for (const char* rig : {"hero(1)", "hero(2)"}) {
        SCOPED_TRACE(rig);
        Range range;
        range.set(fmt::format("{}, zone 'Damage'", rig));
        range.press({"Scar"});
        range.hold("Fire1");
        range["Damage"].show();
        // The controls vanish at death, so hiding them marks the moment. A zone costing 1 per
        // physics step needs 100 steps.
        ASSERT_TRUE(range.runUntil([&] { return !range.shown("Buttons"); }, 3));
        const double died = range.world.clock.time;
        EXPECT_NEAR(died, 2.1, 0.05) << "a point in every physics step";

        // Fire1 is still held from before death. The count taken here must not grow, whatever is
        // held or pushed afterwards.
        const std::size_t shots = range.copies("Shot");
        range.push("Horizontal2", 1);
        range.hold("Fire2");
        range.run(7.1);
        EXPECT_EQ(range.copies("Shot"), shots);
        EXPECT_EQ(range.copies("Grenade"), 0u);
        EXPECT_EQ(range["Hero"].position().x, 0);
        EXPECT_FALSE(range.shown("Scar firing") || range.shown("joistick"));
        EXPECT_FALSE(range.on("Camera", "Camera1") || range.on("Camera", "SoundSource"));
        EXPECT_FALSE(range["Rotation"].components()[0]->enabled());
        EXPECT_TRUE(range.on("Dead", "SoundSource"));
        EXPECT_LT(range.get<Image>("h2").fill(), 0.02f) << "the chip bar runs out";
        EXPECT_NEAR(range.timesOf("shown", "PanelLose").at(0) - died, 2.2, 0.04);
        EXPECT_NEAR(range.timesOf("shown", "Restart").at(0) - died, 7, 0.05);
    }
}

TEST(HeroDeath, FallingOutHoldsTheViewAndKillsOnLeavingTheZone) {
    Range range;
    range.set("hero(1), zone('FlyDead', 0, -4)");
    range["FlyDead"].show();
    // With no ground the hero drops through the zone. Entering it only stops the camera following,
    // with health still at 100, and leaving it kills without the Die animation parameter.
    range["Ground"].hide();
    ASSERT_TRUE(range.runUntil([&] { return !range.on("Camera", "Camera1"); }, 1));
    EXPECT_EQ(range.health(), 100);
    range.run(3);
    EXPECT_EQ(range.health(), 0);
    EXPECT_TRUE(range.shown("PanelLose"));
    EXPECT_TRUE(range.timesOf("parameter", "Hero", "Die").empty());
}

TEST(HeroDeath, NeedsNoCamera) {
    Range range;
    range.set("hero(2), zone 'Damage10'");
    range["Camera"].hide();
    // Damage10 takes all 100 points in one touch, so the 7.1 s run starts at death and covers the
    // wait for the last buttons.
    range.flash("Damage10");
    range.run(7.1);
    EXPECT_TRUE(range.shown("Exit"));
}

} // namespace
} // namespace cinder::hero
