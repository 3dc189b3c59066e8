/*
 * Plays the hero's guns, knife and crates through buttons and triggers on a bare range, and checks
 * what a player would notice: shots, shells, the ammunition label and which objects are shown.
 * Guns are timed by the copies of "Shot" that appear while Fire1 is held, so the expected numbers
 * depend on the frame rate as well as on the scripts. Most tests use rig 1, and the first one runs
 * both rigs against the same table to hold them to the same behaviour.
 */
#include "common/saved_keys.hpp"
#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "hero/range.hpp"

namespace cinder::hero {
namespace {

TEST(Guns, EachIsTakenFromItsPickupAndFiresThroughAReload) {
    const struct {
        std::string name, tag;
        int rounds, spares, perShot;
        float speed;
        // At 60 frames a second 0.09 s needs 6 frames, and one more makes 7, or 0.1167 s, which
        // the table gives as 0.116.
        double gap, reload; // An automatic gun's gap is the range's interval of 0.09 s, in frames, and one more.
    } guns[]{
        {"P2000", "P2000", 24, 8, 2, 91.8f, 0.279, 0.7},
        {"DesertEagle", "DesertEagle", 7, 1, 1, 91.8f, 0.27, 0.72},
        {"FiveSeven", "FiveSeven", 20, 7, 1, 91.8f, 0.25, 0.72},
        {"Remington", "Shotgun", 7, 1, 1, 102, 0.47, 0.9},
        {"Benelly", "Shotgun2", 7, 3, 1, 102, 0.38, 0.9},
        {"Scorpion", "Uzitwo", 40, 1, 2, 91.8f, 0.116, 0.7},
        {"Compactxm8", "M15", 30, 4, 1, 91.8f, 0.116, 0.8},
        {"Mp5", "MP5", 40, 1, 1, 91.8f, 0.116, 0.72},
        {"Asval", "Sniper", 20, 2, 1, 102, 0.116, 0.8},
        {"Akms", "2AK47", 30, 1, 1, 91.8f, 0.116, 0.8},
        {"Scar", "Scar", 30, 2, 1, 91.8f, 0.116, 0.8},
        {"M4a1", "M16", 30, 1, 1, 91.8f, 0.116, 0.8},
        {"Ak74", "AK47", 60, 2, 1, 91.8f, 0.116, 0.8},
        {"Uzi", "UZI", 50, 1, 1, 91.8f, 0.116, 0.72},
    };
    for (const int rig : {1, 2}) {
        for (const auto& gun : guns) {
            SCOPED_TRACE(gun.name + " in rig " + std::to_string(rig));
            // A fresh range for each gun and rig keeps ammunition, saved values and logged copies
            // from carrying over.
            Range range;
            range.set(fmt::format("hero({}), {{ name = 'Pickups', children = {{ zone '{}' }} }}", rig, gun.tag));
            range["Pickups/" + gun.tag].show();
            range.frames(3);
            EXPECT_TRUE(range.shown("Take " + gun.name));
            range.press({"Select" + gun.name});
            range.frames(1);
            EXPECT_TRUE(range.shown("Draw " + gun.name));
            EXPECT_FALSE(range.shown("Take " + gun.name) || range.shown("Pickups/" + gun.tag));
            EXPECT_EQ(range.text("patron"), fmt::format("{}/{}", gun.rounds, gun.spares));

            range.hold("Fire1");
            // Long enough to empty one load and begin the next. P2000 fires 24 rounds two at a
            // time, so it gets 0.299 * 24 / 2 + 1 = 4.6 s, where the last second covers the
            // reload.
            const auto shots = range.watch("Shot", (gun.gap + 0.02) * gun.rounds / gun.perShot + 1);
            const auto rounds = static_cast<std::size_t>(gun.rounds);
            // The indexes below go up to rounds, so the test must stop here if the gun never fired
            // again after its reload.
            ASSERT_GT(shots.size(), rounds);
            EXPECT_NEAR(glm::length(shots[0].velocity), gun.speed, 0.01);
            // The first shot is taken to fall in frame 0. The window runs from 0.001 s before the
            // gap to 0.017 s after it, about one frame: for 0.116 it accepts 7 frames, 0.1167 s,
            // but not 8, 0.1333 s.
            EXPECT_NEAR(shots[static_cast<std::size_t>(gun.perShot)].time, gun.gap + 0.008, 0.009);
            // This is the pause between the last round of the first load and the first of the
            // second: for P2000, shots 23 and 24, which must lie 0.715 to 0.735 s apart.
            EXPECT_NEAR(shots[rounds].time - shots[rounds - 1].time, gun.reload + 0.025, 0.01);
            EXPECT_EQ(range.copies("Shell"), shots.size());
            // Only the spares are compared, since the rounds left depend on how far into the
            // second load the watch ended.
            EXPECT_THAT(range.text("patron"), testing::EndsWith(fmt::format("/{}", gun.spares - 1)));
        }
    }
}

TEST(Guns, RunDryUntilATakeRefillsThem) {
    const struct {
        std::string name, full, dry;
        // Scar has 30 rounds loaded and 5 spares of 30, so 30 + 150 = 180 shots. Minigun has its
        // 300 in one load and no spares.
        std::size_t shots;
    } guns[]{{"Minigun", "300", "0", 300}, {"Scar", "30/5", "0/0", 180}};
    for (const auto& gun : guns) {
        Range range;
        // The saved count goes in before the hero is loaded, so that his scripts start with it.
        range.prefs().set(saved::scar.magazines, 5);
        range.set("hero(1)");
        range.press({gun.name});
        range.hold("Fire1");
        // At 7 frames a shot the Minigun needs 300 * 0.1167 = 35 s, and Scar about 21 s and five
        // reloads, so both are dry well before the end.
        range.run(40);
        EXPECT_EQ(range.copies("Shot"), gun.shots);
        EXPECT_EQ(range.text("patron"), gun.dry);
        EXPECT_FALSE(range.shown(gun.name + " firing"));
        range.hold("Fire1", false);
        range.press({"Select" + gun.name});
        range.frames(1);
        EXPECT_EQ(range.text("patron"), gun.full);
    }
}

TEST(Guns, TheGoldEagleHasItsOwnFirstLoadAndATakeMakesItPlain) {
    Range range;
    range.set("hero(1)");
    range.press({"GOLDDesertEagle"});
    range.frames(1);
    EXPECT_EQ(range.text("patron"), "8/6");
    EXPECT_FALSE(range.on("Desert", "Sprite"));
    range.hold("Fire1");
    // At the plain Eagle's pace of about 0.283 s the eighth shot falls near 1.98 s and the next
    // comes some 0.74 s later, so 2.3 s ends inside that pause, with the new load of 7 still
    // whole.
    range.run(2.3);
    EXPECT_EQ(range.text("patron"), "7/5");

    range.hold("Fire1", false);
    range["GoldDesertEagle"].show();
    // Shown by hand, so that the last check can tell whether taking a sidearm also clears the
    // button of the other slot.
    range["Draw Scar"].show();
    range.press({"SelectDesertEagle"});
    range.frames(1);
    EXPECT_EQ(range.text("patron"), "7/1");
    EXPECT_FALSE(range.shown("GoldDesert") || range.shown("GoldDesertEagle"));
    EXPECT_TRUE(range.shown("Draw Scar")) << "the other slot keeps its button";
}

TEST(Guns, BuckshotFacesTheWayOfTheHero) {
    Range range;
    range.set("hero(1)");
    range.press({"Remington"});
    range.hold("Fire1");
    EXPECT_EQ(range.watch("Shot", 0.1).at(0).scale, Vec2(2.1f, 2.1f));
    range.push("Horizontal2", -1);
    // The next shot is due within 0.5 s of the first, so this watch catches it after the turn;
    // at(0) throws if none came.
    const Range::Copy shot = range.watch("Shot", 0.5).at(0);
    EXPECT_EQ(shot.scale, Vec2(-2.1f, 2.1f));
    // Buckshot flies at 102, and the limit of 100 leaves room for a slight tilt up or down.
    EXPECT_LT(shot.velocity.x, -100);
}

TEST(Switching, TheLastInputReadWinsAndAGunPutsTheKnifeAway) {
    Range range;
    range.set("hero(1)");
    // Both presses arrive in one frame and both draws happen, hence two clicks, but Akms is
    // handled later and stays in hand.
    range.press({"Akms", "FiveSeven"});
    EXPECT_TRUE(range.shown("Akms") && range.shown("Uparm"));
    EXPECT_FALSE(range.shown("FiveSeven"));
    EXPECT_EQ(range.copies("Click"), 2u);

    range.press({"Knite"});
    range.hold("Fire1");
    range.run(0.5);
    // The knife's time is 0.3 s, so half a second of holding gives swings at about 0 and 0.3 s and
    // no third.
    EXPECT_EQ(range.timesOf("parameter", "Hero", "Knigts=true").size(), 2u);
    EXPECT_EQ(range.copies("Shot"), 0u);
    EXPECT_EQ(range.text("patron"), "0");

    range.press({"SelectFiveSeven", "Knite"});
    EXPECT_TRUE(range.shown("FiveSeven") && range.shown("Uparm2"));
    EXPECT_FALSE(range.shown("Knife") || range.shown("Uparm"));
}

TEST(Switching, AGunPutAwayInABurstFallsSilentAndKeepsItsCount) {
    Range range;
    range.set("hero(1)");
    const Animator& animator = range.get<Animator>("Hero");
    range.press({"Scar"});
    // The press lasts a single frame, which is why one round is gone when the gun comes back at 29
    // of 30.
    range.press({"Fire1"});
    ASSERT_TRUE(animator.getBool("Scar") && range.shown("Scar firing"));
    range.press({"Mp5"});
    EXPECT_FALSE(animator.getBool("Scar") || range.shown("Scar firing"));

    range.press({"Scar"});
    EXPECT_TRUE(animator.getBool("SelectScar")) << "the animator must see the draw";
    range.frames(1);
    EXPECT_FALSE(animator.getBool("SelectScar"));
    EXPECT_EQ(range.text("patron"), "29/2");
}

TEST(Crates, SwitchToTheirGunOnTouch) {
    Range range;
    // The crate's zone and the opener are both at (0, 1), so they overlap as soon as the zone is
    // shown. Objects that the crate should reveal start hidden and those it should put away start
    // shown, so a script that did nothing would fail.
    range.set(R"(zone 'UZITWO', { name = "Opener", layer = "Hero", position = { 0, 1 }, children = {
        objects "GRANATA AK47 M16 Sniper PistolTwoo Shotgun M15 AK47Shoot M16Shoot Uzi2Shoot M15Shoot",
        objects "AK47box M16box M15box Sniperbox Usitwobox Shotgunbox Uparm2 forearm2 move_L_shoulder",
        objects "PatronPistoltwo PatronM16 PatronM15 PatronSniper PatronAK47 PatronShotgun",
        objects("Uzito PatronUzitwo Uparm forearm hand", false), with("clickUsitwo", source(false)), with("Other", source()),
      }, components = { { "CircleCollider", radius = 0.5 }, namesakes({ "Ammo2",
        clickAK47 = ref "Other", clickM16 = ref "Other", clickM15 = ref "Other", clickShotgun = ref "Other",
        clickSniper = ref "Other" }, [[GRANATA AK47 M16 Sniper Uzito PistolTwoo Shotgun M15 AK47Shoot M16Shoot Uzi2Shoot
        M15Shoot AK47box M16box M15box Sniperbox Usitwobox Shotgunbox PatronPistoltwo PatronUzitwo PatronM16 PatronM15
        PatronSniper PatronAK47 PatronShotgun clickUsitwo Uparm forearm hand Uparm2 forearm2 move_L_shoulder]]) } })");
    range.flash("UZITWO");
    std::vector<std::string> shown;
    for (const auto& child : range["Opener"].children())
        if (child->shown())
            shown.push_back(child->name());
    // The match is exact: a weapon or arm left over from before fails it just as a missing one
    // does.
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Uzito", "PatronUzitwo", "Uzi2Shoot", "Uparm", "forearm", "hand",
                                                     "AK47box", "M16box", "M15box", "Sniperbox", "Shotgunbox",
                                                     "clickUsitwo", "Other"));
    EXPECT_TRUE(range.on("clickUsitwo", "SoundSource"));
}

TEST(Sidearms, TheSparePistolKeepsFiringAndTheEjectorAnswersToEachPress) {
    Range range;
    range.set(R"(hero(1, {
        { "PISTOL2", player = ref "Hero", anim = ref "Hero", Shooter = ref "Shooter", Bullet = loose "Shot",
          shellExtractor = ref "Shooter", shell = loose "Shell" },
        { "ShellExtractorScript", shellExtractor = ref "Shooter", shell = loose "Loose shell" } }))");
    range.hold("Fire1");
    range.world.get<Input>().touchDown(1, {0, 0});
    range.run(2.7);
    // Ten shots in 2.7 s with the first at once mean a gap between 0.27 and 0.3 s. Fire1 and the
    // touch stay down throughout, so the single loose shell shows that holding does not repeat it.
    EXPECT_EQ(range.copies("Shot"), 10u);
    EXPECT_EQ(range.copies("Loose shell"), 1u);
}

} // namespace
} // namespace cinder::hero
