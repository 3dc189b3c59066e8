/*
 * Starts scale tweens on two objects that are placed at scale 0 and checks their scale as time
 * passes. Tweens belong to the world, so they advance whenever the stage runs its frames.
 */
#include "engine/animation/tweens.hpp"
#include "support/stage.hpp"

namespace cinder {
namespace {

class Tweening : public testing::Test {
protected:
    Tweening() { stage.load(R"({ name = "Panel", scale = 0 }, { name = "Other", scale = 0 })"); }

    Stage stage;
    // Taken from `stage`, which therefore has to be declared first.
    Tweens& tweens = stage.world.get<Tweens>();
};

TEST_F(Tweening, APopUpOvershootsAndLandsExactly) {
    tweens.scale(stage["Panel"], {1, 1}, {0.7f, Ease::back});
    stage.run(0.4);
    // At 0.4 of 0.7 s the back easing is past its target, at about 1.1.
    EXPECT_NEAR(stage["Panel"].scale().x, 1.1, 0.01);
    stage.run(0.4);
    EXPECT_EQ(stage["Panel"].scale(), Vec2(1));
}

TEST_F(Tweening, ClosingAtOnceEndsTheOpeningAndRemovalIsHarmless) {
    tweens.scale(stage["Panel"], {1, 1}, {0.7f, Ease::back});
    tweens.scale(stage["Other"], {1, 1}, {0.7f});
    stage.run(0.2);
    // With no duration the scale is set at once, before a frame passes. The opening tween must end
    // too, or it would enlarge the panel again.
    tweens.scale(stage["Panel"], {0, 0}, {});
    EXPECT_EQ(stage["Panel"].scale(), Vec2(0));
    stage["Other"].remove();
    stage.run(1);
    EXPECT_EQ(stage["Panel"].scale(), Vec2(0));
}

TEST_F(Tweening, OnlyRealTimeGoesOnInThePause) {
    stage.world.clock.scale = 0;
    tweens.scale(stage["Panel"], {1, 1}, {.seconds = 0.5f, .realTime = true});
    tweens.scale(stage["Other"], {1, 1}, {.seconds = 0.5f});
    stage.run(1);
    EXPECT_EQ(stage["Panel"].scale(), Vec2(1));
    EXPECT_EQ(stage["Other"].scale(), Vec2(0));
}

} // namespace
} // namespace cinder
