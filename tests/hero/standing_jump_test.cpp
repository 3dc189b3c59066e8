// A standing jump against cover clears it whenever the jump is pressed, at any frame rate: the frames and the physics
// steps beat against each other, so what a frame reads and the steps use must not hang on where in that beat the press
// lands.
#include "hero/played.hpp"

namespace cinder {
namespace {

struct Obstacle {
    const char* name;
    float face;      ///< Where its side towards the hero is.
    float floor = 0; ///< The ground before it.
};

// As tests/hero/cover.lua lays them out.
constexpr Obstacle obstacles[]{
    {"sandbags", 30 - 2.2f},  {"barrier", 60 - 1.4f},       {"drum", 90 - 0.9f},
    {"crate", 120 - 1.24f},   {"steel crate", 150 - 1.24f}, {"stack of one crate", 180 - 1.24f},
    {"step of 2", 210, 0},    {"step of 3", 240, 2},        {"step of 3.5", 270, 5},
    {"step of 4", 300, 8.5f},
};

/// Runs at a frame rate of its own, for whole frames and for the piece of a frame that shifts the beat.
struct AtRate {
    Played& game;
    double frameTime;

    void run(double seconds) {
        for (double left = seconds; left > 1e-9; left -= frameTime)
            game.world.advance(std::min(left, frameTime));
    }
};

TEST(StandingJump, ClearsEveryPieceOfCoverAtEveryPhaseOfThePressAndEveryRate) {
    // 60 frames a second against 50 steps repeat every 0.1 s; the sweep covers that at a finer grain than any rate's
    // frame.
    constexpr int phases = 16;
    constexpr double cycle = 0.1;
    for (const double rate : {60.0, 59.6, 30.0, 144.0}) {
        Played game{"cover.lua"};
        AtRate clock{game, 1 / rate};
        for (const Obstacle& obstacle : obstacles) {
            for (int phase = 0; phase < phases; ++phase) {
                SCOPED_TRACE(testing::Message()
                             << obstacle.name << ", " << fmt::format("{:g}", rate) << " frames a second, pressed "
                             << phase * cycle / phases << " s into the beat");
                game.hands.releaseAll();
                game.player().setPosition({obstacle.face - 3, obstacle.floor + 0.05f});
                game.hands.push(game.hands.shown("Move"), {1, 0});
                clock.run(1);
                ASSERT_NEAR(game.where().x, obstacle.face - 0.75f, 0.1) << "it stands against it";
                clock.run(phase * cycle / phases);
                game.hands.tap(game.hands.shown("Jump"));
                clock.run(1.5);
                EXPECT_GT(game.where().x, obstacle.face + 0.5f) << "it is up on it or beyond";
            }
        }
    }
}

} // namespace
} // namespace cinder
