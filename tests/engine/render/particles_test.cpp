/*
 * Times how long a two-level particle effect stays alive, after loading, showing again and playing
 * again, and after a loop is stopped. The scene text comes from one helper and the waiting from
 * another, which reads the world's clock before and after.
 */
#include "engine/render/particles.hpp"
#include "support/stage.hpp"

namespace cinder {
namespace {

std::string effect(std::string_view own, std::string_view below) {
    return fmt::format(
        R"({{ name = "Effect", components = {{ {{ "Particles", picture = "effects/particles/glow", {} }} }},
                 children = {{ {{ components = {{ {{ "Particles", picture = "effects/particles/glow", {} }} }} }} }} }})",
        own, below);
}

/// Runs until it has played out, and returns how long that took.
double playOut(Stage& stage) {
    const double start = stage.world.clock.time;
    stage.runUntil([&] { return !stage.get<Particles>("Effect").alive(); }, 10);
    return stage.world.clock.time - start;
}

TEST(Particles, AnEffectIsAliveUntilTheLastParticleBelowItHasDied) {
    Stage stage;
    // The child decides the length: its last particle is born at about 0.7 and lives 0.5, so 1.2,
    // long after the parent's burst is gone at 0.3.
    stage.load(effect("burst = 5, life = 0.3", "rate = 100, duration = 0.7, life = 0.5"));
    EXPECT_NEAR(playOut(stage), 1.2, 0.05);

    stage["Effect"].hide();
    stage["Effect"].show();
    EXPECT_NEAR(playOut(stage), 1.2, 0.05);

    stage.get<Particles>("Effect").play();
    EXPECT_NEAR(playOut(stage), 1.2, 0.05);
}

TEST(Particles, ALoopGoesOnUntilItIsStoppedAndLeavesTheWorldsRandomNumbersAlone) {
    Stage stage;
    stage.load(effect("", "rate = 100, loop = true, life = { 0.4, 0.5 }"));
    // A loop does not end by itself, so the wait runs into its limit of 10.
    EXPECT_GT(playOut(stage), 9);
    stage.get<Particles>("Effect").stop();
    EXPECT_NEAR(playOut(stage), 0.47, 0.06);
    // Equal to the first number of a fresh generator, so the effect has drawn none from the
    // world's.
    EXPECT_EQ(stage.world.random.next(), Random{1}.next());
}

} // namespace
} // namespace cinder
