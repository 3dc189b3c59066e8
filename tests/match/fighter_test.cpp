/*
 * Plays two clients against each other through a server and checks movement, weapons, power-ups,
 * pickups and arena parts both on the owner's client and on the other's copy. Input goes in as
 * keys and mouse or as network calls, the venue is run so that the calls arrive, and then the two
 * views are compared. A second fixture lets Bob's client send claims that nothing backs, and looks
 * at what Ann's accepts and logs. The last test has a match of its own, for the touch sticks.
 */
#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "match/items/pickup.hpp"
#include "match/rules/game_map.hpp"
#include "match/venue.hpp"
#include "match/view/camera_controller.hpp"
#include "match/view/controls_manager.hpp"
#include "match/weapons/object_pooler.hpp"
#include "match/weapons/projectile.hpp"

namespace cinder::match {
namespace {

namespace calls = net::calls;
using net::Target;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

/// Ann is master. Bob stands 10 units to her right, and she has the mouse on his chest.
class Duel : public testing::Test {
protected:
    static constexpr int shotgun = 1, rocketLauncher = 4; // in the arena's list
    static constexpr int overshield = 3, grenades = 4;

    // The members below are ready by now, in their order of declaration: the venue first, then
    // Ann, whose initialiser also starts the match, then Bob. Moving them would make references
    // into a match that hasn't begun.
    Duel() { place({-20, 0}, {-10, 0}); }

    // Each fighter is moved by its own client, and the 1.5 seconds let the copies catch up and old
    // movement die down. The aim comes last, since it depends on where both ended up. Only Ann is
    // aimed; tests that need Bob's aim set it themselves.
    void place(Vec2 annAt, Vec2 bobAt) {
        ann.own().teleport(annAt);
        bob.own().teleport(bobAt);
        venue.run(1.5);
        pointAt(ann, bobAt + Vec2{0, 2.95f});
    }
    /// The camera leans towards the aim, which moves the point under the mouse.
    void pointAt(Guest& guest, Vec2 point) {
        for (int frame = 0; frame < 120; ++frame, venue.tick())
            input(guest).moveMouse(Camera::main(guest.world)->toScreen(point));
    }
    static Input& input(Guest& guest) { return guest.world.get<Input>(); }
    void hold(Guest& guest, Key key, double seconds) {
        input(guest).keyDown(key);
        venue.run(seconds);
        input(guest).keyUp(key);
    }
    // The last argument is a pickup slot, and -1 stands for none. The call comes back through the
    // server, so the gun is in hand only after the short run.
    void arm(int gun) {
        ann.own().view().send(calls::GrabWeapon, Target::allViaServer, gun, -1);
        venue.run(0.1);
    }
    /// As Ann sees it, and as he does.
    std::array<int, 2> bobsHealth() { return {ann.fighter(1).health, bob.own().health}; }
    static int timesHeard(Guest& guest, std::string_view sound) {
        return static_cast<int>(std::ranges::count_if(guest.trace, [&](const Stage::Event& event) {
            return event.event == "sound" && (event.detail == sound || event.subject == sound);
        }));
    }

    Venue venue;
    Guest& ann = (venue.play(), venue[0]);
    Guest& bob = venue[1];
};

TEST_F(Duel, RunningAndJumpingAreFollowedByTheOtherClient) {
    hold(bob, Key::d, 0.5);
    // Half a second at 13 units a second: from -10 to about -3.5.
    EXPECT_NEAR(bob.own().position().x, -10 + 13 * 0.5, 0.6);
    EXPECT_NEAR(ann.fighter(1).position().x, bob.own().position().x, 0.6);

    place({-20, 0}, {-33, 0});
    bob.press(Key::space);
    float highest = 0;
    for (int frame = 0; frame < 100; ++frame, venue.tick())
        highest = std::max(highest, ann.fighter(1).position().y);
    EXPECT_NEAR(highest, 8.7, 0.4);
    EXPECT_NEAR(ann.fighter(1).position().y, 0, 0.2);
}

TEST_F(Duel, ACopysBodyIsPutRightAtOnceAndItsPictureGlidesAfterIt) {
    bob.own().teleport({-7, 0});
    // The copy's body has nearly arrived while its picture is still close to -10. Hits are thus
    // judged at the true place, though the eye sees no jump.
    venue.runUntil([&] { return ann.fighter(1).position().x > -7.1f; }, 0.2);
    EXPECT_LT(ann.fighter(1).character().animator->object().position().x, -9);
    venue.run(0.5);
    EXPECT_NEAR(ann.fighter(1).character().animator->object().position().x, -7, 0.1);
}

TEST_F(Duel, AHeldTriggerFiresAtTheGunsRateAndAnEmptyGunClicksOnceAPull) {
    // Shots leave at about 0, 0.18, 0.36, 0.55 and 0.73 seconds, the next would be at 0.91. Five
    // hits of 11 leave 45 health, and five rounds off 60 leave 55.
    hold(ann, Key::leftCtrl, 0.8); // 5.5 a second, the first at once
    venue.run(0.5);
    EXPECT_THAT(bobsHealth(), ElementsAre(100 - 5 * 11, 100 - 5 * 11));
    EXPECT_EQ(bob.fighter(0).curWeapon->curAmmo, 55);

    ann.own().curWeapon->curAmmo = 0;
    for (int pull = 0; pull < 2; ++pull, venue.run(0.1))
        hold(ann, Key::leftCtrl, 1);
    // Each pull lasts a whole second, in which a loaded gun would fire several times, yet it
    // clicks once.
    EXPECT_EQ(timesHeard(ann, "guns/dry"), 2);
}

TEST_F(Duel, ShotsFlyLeftTooAndHitAFoeInsideTheBarrelsLength) {
    place({-20, 0}, {-21.8f, 0});
    hold(ann, Key::leftCtrl, 0.1);
    venue.run(0.3);
    EXPECT_THAT(bobsHealth(), ElementsAre(89, 89));
}

TEST_F(Duel, ASpreadFansOutEvenlyOnEveryClient) {
    arm(shotgun);
    const float aim = ann.own().weaponHandler->rotation();
    // No run follows, so that the pellets are still in flight when they are read. Seven over 22
    // degrees lie about 3.14 apart, from -9.4 to 9.4 around the aim, and the order in which they
    // are found has to be the order of the fan.
    hold(ann, Key::leftCtrl, 0.05);
    for (Guest& guest : venue.guests) {
        std::vector<float> angles;
        for (const Projectile* shot : guest.world.root().findAllWithin<Projectile>())
            if (shot->live())
                angles.push_back(shot->object().rotation() - aim);
        ASSERT_THAT(angles, SizeIs(7));
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(angles[i], (i - 3) * 22.0 / 7, 0.5);
    }
}

TEST_F(Duel, ABlastFallsOffWithDistanceAndSparesItsOwner) {
    arm(rocketLauncher);
    place({-20, 0}, {-13, 0});
    // Ann stands 3 units from the blast, well inside its radius, so her full health shows that she
    // is spared and not merely out of reach.
    pointAt(ann, {-17, 0}); // the floor, about half its radius of 6.5 from his side
    hold(ann, Key::leftCtrl, 0.05);
    venue.run(0.5);
    EXPECT_NEAR(bob.own().health, 100 - 95 / 2.5, 12);
    EXPECT_EQ(ann.own().health, 100);
}

TEST_F(Duel, AGrenadeGoesOffOnItsFuseInTheSamePlaceForBoth) {
    pointAt(bob, {-13, -3});
    bob.press(Key::mouseMiddle);
    venue.run(1.2);
    EXPECT_EQ(bob.own().curGrenadeCount, 1);
    const Vec2 lying = bob["Grenade"].position();
    EXPECT_LT(glm::distance(ann["Grenade"].position(), lying), 1);
    // She steps up shortly before the fuse ends, between 1.2 and 1.6 seconds after the throw. The
    // place was noted while the grenade was still there to be asked.
    ann.own().teleport({lying.x, 0});
    venue.run(0.4);
    EXPECT_FALSE(ann.has("Grenade"));
    EXPECT_THAT(ann.notes().deaths, ElementsAre(testing::Pair(0, 1)));
}

TEST_F(Duel, TheBladeReachesOnlyForwards) {
    // Ann faces right in both rounds with Bob 3 units off, first behind her and then in front.
    // Health carries over between rounds, so the harmless one has to come first: 100, then 100 -
    // 40.
    for (const auto& [bobAt, health] : {std::pair{-23.0f, 100}, {-17.0f, 60}}) {
        place({-20, 0}, {bobAt, 0});
        pointAt(ann, {0, 3});
        ann.press(Key::mouseRight);
        venue.run(0.1);
        EXPECT_THAT(bobsHealth(), ElementsAre(health, health));
        EXPECT_FALSE(ann.own().weaponHandler->shown());
    }
}

TEST_F(Duel, TheShieldAbsorbsFirstAndPowerUpsKeepToTheirCaps) {
    const auto give = [&](int id, int fixedSlot = -1) {
        ann.fighter(1).view().send(calls::ReceivePowerUp, Target::allViaServer, id, fixedSlot);
        venue.run(0.2);
    };
    give(overshield);
    // The overshield holds 80, so a blow of 100 empties it and takes the remaining 20 from his
    // health.
    venue.strike(ann, 0, 1, {100});
    venue.run(0.1);
    EXPECT_THAT(bobsHealth(), ElementsAre(80, 80));
    EXPECT_EQ(bob.own().shield, 0);

    // A slot outranks the id sent with it: he gets 35 health and no second shield. 80 + 35 would
    // be 115, and the cap makes it 100.
    give(overshield, 0); // the slot's own bandage of 35
    give(grenades);
    EXPECT_THAT(bobsHealth(), ElementsAre(100, 100));
    EXPECT_EQ(bob.own().curGrenadeCount, 4);
}

TEST_F(Duel, AHealThatCrossesTheLastHitLeavesNoGhost) {
    ann.own().view().send(calls::ReceivePowerUp, Target::allViaServer, overshield, -1);
    // One tick sends the power-up off without letting it reach Bob, who then strikes a copy with
    // 100 health. On Ann's side the shield takes part of the 120, so she lives, and his copy has
    // to come round to that.
    venue.tick();
    venue.strike(bob, 1, 0, {120}); // fatal on his copy, which has no shield yet
    venue.run(0.5);
    EXPECT_EQ(bob.fighter(0).isDead, ann.own().isDead);
    EXPECT_FALSE(ann.own().isDead);
}

TEST_F(Duel, NonsenseFromTheWireIsDroppedAndLogged) {
    net::NetworkView& view = ann.fighter(1).view();
    view.send(calls::Hurt, Target::all, 0, 99, true);
    view.send(calls::Hurt, Target::all, 0, -99, true); // the same fault from the same sender: not logged again
    view.send(calls::Hurt, Target::all, 0, std::numeric_limits<int>::min(), false);
    view.send(calls::Hurt, Target::all, 15, 10, false);
    view.send(calls::UpdateOthers, Target::others, 0, 0);
    view.send(calls::GrabWeapon, Target::allViaServer, 99, -1);
    view.send(calls::GrabWeapon, Target::allViaServer, 0, 1); // a slot with nothing fixed
    view.send(calls::ReceivePowerUp, Target::allViaServer, 0, -7);
    ann.match().doEmote(99);
    ann.get<net::NetworkView>("Low").send(calls::TriggerPortal, Target::all, 15);
    ann.network.create("WeaponPickup", {-10, 0}, {0, -1, 50});
    ann.network.create("PowerUpPickup", {-10, 0}, {true});
    ann.network.create("Grenade", {-10, 0}, {Vec2{0}, 15});
    ann.network.createForRoom("Fighter", {-10, 0}, {15});
    venue.run(2);
    // Fourteen faults are sent, and the second repeats the first, which leaves thirteen lines.
    // They are counted on Bob's client, the receiver, which must also keep both its health and its
    // gun as they were.
    EXPECT_THAT(bob.warnings, SizeIs(13));
    EXPECT_THAT(bobsHealth(), ElementsAre(100, 100));
    EXPECT_EQ(bob.own().curWeapon->object().name(), "Carbine");
}

/// Bob's client is modified: it sends what it likes in his name. Ann's judges it by what she has seen him do.
class AgainstACheat : public Duel {
protected:
    static constexpr int battleRifle = 0, sniperRifle = 2;

    // The value is a gun's id when the hit is said to come from a gun, otherwise the damage
    // itself. The call goes out through Bob's copy of Ann, as a real hit of his would.
    void claim(int value, bool gun, int times = 1) {
        for (int hit = 0; hit < times; ++hit)
            bob.fighter(0).view().send(calls::Hurt, gun ? Target::allKept : Target::all, 1, value, gun);
    }
    int fightersOfBob() {
        return static_cast<int>(std::ranges::count(ann.match().playerControllers, ann.match().getPlayerInstance(1),
                                                   &PlayerController::playerInstance));
    }
    /// The hits that Ann dropped are logged once, not once each.
    void expectOneWarning(std::string_view about) {
        EXPECT_EQ(std::ranges::count_if(ann.warnings,
                                        [&](const std::string& line) { return line.find(about) != std::string::npos; }),
                  1)
            << testing::PrintToString(ann.warnings);
    }
};

TEST_F(AgainstACheat, AHitThatIsNotAGunsCountsOnlyForABladeOrABlastSeenNearTheVictim) {
    struct Case {
        const char* what;
        float bobAt;
        bool swings, facingAnn;
        std::vector<int> claims;
        int health;
    };
    // The middle pair shows that a swing seen near the victim backs a hit only up to the blade's
    // 40: the claim of 120 is dropped, the one of 40 counts. In the last case the real swing has
    // already taken its 40, so the claim finds nothing left to back it, and 60 remains.
    const Case cases[] = {
        {"nothing drawn, 60 away", 40, false, true, {120, 120}, 100},
        {"nothing drawn, 200 away", 180, false, true, {120, 120}, 100},
        {"a swing 60 away", 40, true, true, {40}, 100},
        {"a swing just past her, claimed harder than a blade", -18.5f, true, false, {120}, 100},
        {"the same, as hard as the blade", -18.5f, true, false, {40}, 60},
        {"a swing that struck her, claimed again", -17, true, true, {40}, 60},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from full health, or the losses of one would be counted in the next.
        ann.own().health = 100;
        place({-20, 0}, {each.bobAt, 0});
        pointAt(bob, {each.bobAt + (each.facingAnn ? -10.0f : 10.0f), 3});
        if (each.swings)
            bob.own().ownerMeleeAttack();
        for (const int value : each.claims)
            claim(value, false);
        venue.run(0.2);
        EXPECT_EQ(ann.own().health, each.health);
    }
    EXPECT_THAT(ann.warnings, Contains(HasSubstr("a hit with no blow seen, by participant 1")));
}

TEST_F(AgainstACheat, AGunsHitCountsOnlyForAShotOfTheGunHeldAndOnceAPellet) {
    // No pellet can strike Ann from here, so whatever she loses comes from the claims alone.
    const auto fireOnce = [&] {
        pointAt(bob, {-10, 30}); // at the sky
        hold(bob, Key::leftCtrl, 0.05);
    };
    ann.own().view().send(calls::ReceivePowerUp, Target::allViaServer, overshield, -1);
    venue.run(0.2);
    claim(battleRifle, true, 12); // no shot at all
    claim(rocketLauncher, true);
    claim(sniperRifle, true);
    venue.run(0.2);
    EXPECT_EQ(ann.own().shield, 80);

    // One shot backs one hit of the gun that fired it. The rocket claim names another gun and is
    // dropped; of the three that name the right one, the first counts and takes 11 from the
    // shield.
    fireOnce(); // the carbine: 11
    claim(rocketLauncher, true);
    claim(bob.own().lastWeaponId, true, 3);
    venue.run(0.2);
    EXPECT_EQ(ann.own().shield, 80 - 11);
    expectOneWarning("a hit with no shot seen, by participant 1");
}

TEST_F(AgainstACheat, ShotsComeNoFasterThanTheGunFires) {
    ann.fighter(1).view().send(calls::GrabWeapon, Target::allViaServer, sniperRifle, -1);
    venue.run(0.2);
    pointAt(bob, {-10, 30});
    // Calls the shot itself, past the trigger and its pace, so that his own client has all ten in
    // the air. Ann's lets through one at once, plus what the rate allows over the bunching
    // allowance, rounded down.
    for (int shot = 0; shot < 10; ++shot)
        bob.own().ownerShootCommand();
    venue.run(0.05);
    const auto flying = [](Guest& guest) {
        return std::ranges::count_if(guest.world.root().findAllWithin<Projectile>(), &Projectile::live);
    };
    EXPECT_EQ(flying(bob), 10);
    EXPECT_EQ(flying(ann), 1 + static_cast<int>(0.9 * Allowance::bunching)); // 0.9 a second
    expectOneWarning("a shot beyond its gun's rate, by participant 1");
}

TEST_F(AgainstACheat, AGrenadeCountsOnlyWhenItsFighterThrewOneThatItHad) {
    for (const bool inHand : {true, false}) {
        SCOPED_TRACE(inHand ? "no throw" : "a throw with none in hand");
        // Set on both clients, since Ann's judges by her own copy of the count. The first round
        // has grenades but no throw, the second a throw but no grenades; neither may hurt her.
        bob.own().curGrenadeCount = ann.fighter(1).curGrenadeCount = inHand ? 2 : 0;
        if (!inHand)
            bob.own().view().send(calls::ThrowGrenade, Target::all);
        Object* grenade = bob.network.create("Grenade", ann.own().centre(), {Vec2{0}, 1});
        venue.tick();
        grenade->get<net::NetworkView>().send(calls::Explode, Target::all);
        claim(120, false, 2);
        venue.run(0.2);
        EXPECT_EQ(ann.own().health, 100);
        EXPECT_FALSE(ann.own().isDead);
    }
    expectOneWarning("a grenade that was not thrown, by participant 1");
}

TEST_F(AgainstACheat, AParticipantHasOneFighterAndAFreshOneOnlyAfterItsRespawnTime) {
    for (int extra = 0; extra < 20; ++extra)
        bob.network.create("Fighter", {10, 0}, {0});
    venue.run(0.5);
    EXPECT_EQ(fightersOfBob(), 1);
    expectOneWarning("a second fighter for participant 1");

    bob.own().view().send(calls::TriggerDeadZone, Target::all, bob.own().position());
    venue.run(0.2);
    // Bob fell 0.2 seconds ago, so this fighter is turned away and Ann sees none of his. The one
    // that comes in due time is then let in, which shows that an early attempt doesn't bar the
    // proper one.
    bob.network.create("Fighter", {10, 0}, {0});
    venue.run(1.5);
    EXPECT_EQ(fightersOfBob(), 0);
    expectOneWarning("a fighter before its respawn time, for participant 1");

    venue.runUntil([&] { return fightersOfBob() == 1; }, 5);
    EXPECT_FALSE(ann.fighter(1).isDead);
}

TEST_F(Duel, AGrenadeThrownBeforeItsThrowerFellIsStillHis) {
    pointAt(bob, {-13, -3});
    bob.press(Key::mouseMiddle);
    venue.run(0.2);
    // The thrower is dead when his grenade goes off. The deaths must still list Ann as his, after
    // his own, and no warning may call the grenade unthrown.
    bob.own().view().send(calls::TriggerDeadZone, Target::all, bob.own().position());
    venue.run(0.9);
    ann.own().teleport({bob["Grenade"].position().x, 0});
    venue.run(0.4);
    EXPECT_THAT(ann.notes().deaths, ElementsAre(Pair(1, 1), Pair(0, 1)));
    EXPECT_THAT(bob.figures(1), ElementsAre(1, 1, -1));
    EXPECT_THAT(ann.warnings, testing::IsEmpty());
}

TEST_F(Duel, AShotThatCrossesAGrabOnTheWireStillCountsEveryPellet) {
    static constexpr int battleRifle = 0;
    const auto grab = [&](int gun) { ann.fighter(1).view().send(calls::GrabWeapon, Target::allViaServer, gun, -1); };
    grab(shotgun);
    venue.run(0.2);
    pointAt(bob, {-10, 30}); // at the sky, so that only what his client says of them counts
    grab(battleRifle);
    // Ann's copy has the rifle before Bob's client hears of it.
    for (int frame = 0; frame < 3; ++frame) {
        venue.now += Stage::frameTime;
        venue.server->poll();
        ann.frames(1);
    }
    ASSERT_EQ(ann.fighter(1).lastWeaponId, battleRifle);
    bob.own().ownerShootCommand();
    for (int pellet = 0; pellet < 7; ++pellet)
        bob.fighter(0).applyDamage(1, shotgun, true);
    venue.run(0.2);
    EXPECT_EQ(ann.own().health, 100 - 7 * 10);
    EXPECT_THAT(ann.warnings, testing::IsEmpty());
}

TEST_F(Duel, ASlotGivesItsFixedGunAndIsRefilledAfterItsTimeAndNeverTwice) {
    const auto guns = [&] { return bob.world.root().findAllWithin<WeaponPickup>().size(); };
    // Longer than the 10 seconds a slot takes to refill, so a slot that gave a second gun on top
    // of the first would show up in the count.
    venue.run(12);
    EXPECT_EQ(guns(), 2);

    bob.own().teleport({-24, 7.1f});
    venue.runUntil([&] { return guns() == 1; }, 0.5);
    const double takenAt = venue.now;
    // He has to leave the slot, or he would take the next gun as it appears and the count would
    // not settle at two.
    bob.own().teleport({-10, 0});
    venue.run(0.1);
    for (Guest& guest : venue.guests)
        EXPECT_EQ(guest.fighter(1).lastWeaponId, rocketLauncher);
    venue.runUntil([&] { return guns() == 2; });
    EXPECT_NEAR(venue.now - takenAt, 10, 0.2);
}

TEST_F(Duel, APadThrowsToItsHeightAndIsHeardByAll) {
    bob.own().teleport({34, 0});
    venue.run(1);
    EXPECT_NEAR(bob.own().position().y, 20, 0.7);
    EXPECT_EQ(timesHeard(ann, "arena/jump_pad"), 1);
}

TEST_F(Duel, APortalSendsBackOnlyThoseWhoSteppedOutOfIt) {
    bob.own().teleport({-38, 0});
    venue.run(1);
    EXPECT_NEAR(ann.fighter(1).position().y, 22, 0.3);
    // Having arrived, he stands in the far portal without being sent back. The first walk takes
    // him about 3.9 units out of it, and only the walk back in counts as a new entry and returns
    // him to the floor.
    hold(bob, Key::d, 0.3);
    EXPECT_NEAR(bob.own().position().y, 22, 0.3);
    hold(bob, Key::a, 0.25);
    venue.run(0.3);
    EXPECT_NEAR(ann.fighter(1).position().y, 0, 0.3);
}

TEST_F(Duel, TheCameraStaysInsideTheArena) {
    place({-34, 0}, {-10, 0});
    const Box view = Camera::main(ann.world)->visible();
    // She stands 8 units from the left border, too near for a camera centred on her, so the view
    // stops at the border.
    EXPECT_NEAR(view.min.x, -42, 0.01);
    EXPECT_NEAR(view.min.y, -8, 0.01);
}

TEST_F(Duel, AnUnknownPoolIsAnError) {
    std::string logged;
    ann.world.log.redirect([&](Log::Level, std::string_view line) { logged = line; });
    // A wrong name gives null and a line in the log, not an exception, so whoever spawns by name
    // has to reckon with null.
    EXPECT_EQ(ann.match().pooler->spawn("Confetti", {}), nullptr);
    EXPECT_THAT(logged, testing::HasSubstr("There's no pool named \"Confetti\"!"));
}

TEST(WithATouchScreen, TheSticksRunJumpAimAndFire) {
    Venue venue;
    venue.play({.humans = {"Ann"}});
    Guest& ann = venue[0];
    // Both flags are needed, as the match and its controls manager each keep their own.
    ann.match().useMobileControls = ann.match().controlsManager->mobileControls = true;
    ann["Sticks"].show();
    ann.own().teleport({-30, 0});
    venue.run(0.2);
    const auto put = [&](int finger, const char* stick, Vec2 offset) {
        // The stick's position counts from the middle of the screen and a touch from its corner,
        // hence the half of 1280 by 720. The finger lands beside the middle of the stick, so the
        // offset is the push.
        ann.world.get<Input>().touchDown(finger, ann[stick].position() + Vec2{640, 360} + offset);
    };

    put(1, "Move stick", {33, 0});
    put(2, "Shoot stick", {-20, 20});
    venue.run(1);
    // A push of 33 gives half speed: 13 / 2 = 6.5 units in the second, from -30 to -23.5.
    EXPECT_NEAR(ann.own().position().x, -30 + 13 / 2.0, 0.5);
    EXPECT_EQ(ann.own().facing(), -1);
    EXPECT_NEAR(turnBetween(ann.own().weaponHandler->rotation(), -45), 0, 2);
    EXPECT_EQ(ann.own().curWeapon->curAmmo, 60) << "a light push only aims";

    // Drops both fingers, and the tick lets the sticks see that before the same finger numbers
    // come down again. The second push is far enough to jump and to fire.
    ann.world.get<Input>().loseFocus();
    venue.tick();
    put(1, "Move stick", {0, 100});
    put(2, "Shoot stick", {100, 0});
    venue.run(0.3);
    EXPECT_GT(ann.own().position().y, 4);
    EXPECT_LT(ann.own().curWeapon->curAmmo, 60);
}

} // namespace
} // namespace cinder::match
