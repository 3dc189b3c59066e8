/*
 * Packs rectangles into a square and checks where they land. One helper offers the sizes in turn,
 * compares each accepted place with the square and with those before it, and returns what was
 * placed. The tests then judge by count, by share of the area covered, or by single refusals.
 */
#include "engine/render/skyline.hpp"

#include <glm/vector_relational.hpp>
#include <gtest/gtest.h>

#include <random>

namespace cinder {
namespace {

struct Placed {
    glm::ivec2 at, size;

    bool overlaps(const Placed& other) const {
        // Both comparisons are strict, so pictures that only touch are clear of each other: one at
        // 0 with width 10 and one at 10 do not overlap.
        return glm::all(glm::lessThan(at, other.at + other.size)) && glm::all(glm::lessThan(other.at, at + size));
    }
};

/// Takes the sizes in turn, and checks that each place is inside the square and clear of all the others.
std::vector<Placed> pack(Skyline& skyline, int side, const std::vector<glm::ivec2>& sizes) {
    std::vector<Placed> placed;
    for (const glm::ivec2 size : sizes) {
        // A refused size is skipped and the rest still get their turn, so the result can be
        // shorter than the list.
        const std::optional<glm::ivec2> at = skyline.take(size);
        if (!at)
            continue;
        const Placed next{*at, size};
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(next.at, glm::ivec2{0})) &&
                    glm::all(glm::lessThanEqual(next.at + size, glm::ivec2{side})))
            << next.at.x << "," << next.at.y;
        for (const Placed& earlier : placed)
            EXPECT_FALSE(next.overlaps(earlier)) << next.at.x << "," << next.at.y;
        placed.push_back(next);
    }
    return placed;
}

TEST(Skyline, ATallThinPictureLeavesRoomBesideItForManySmallOnes) {
    Skyline skyline{100};
    std::vector<glm::ivec2> sizes{{10, 90}};
    sizes.insert(sizes.end(), 20, {20, 20});
    // Beside the thin picture 90 columns stay free, enough for four stacks of five.
    EXPECT_EQ(pack(skyline, 100, sizes).size(), 21);
    EXPECT_FALSE(skyline.take({20, 20}));
    EXPECT_TRUE(skyline.take({10, 10}));
}

TEST(Skyline, MixedSizesFillMostOfTheSquareWithoutOverlapping) {
    struct Case {
        int least, most;
        double share;
    };
    for (const auto [least, most, share] : {Case{1, 8, 0.85}, Case{4, 60, 0.7}, Case{2, 200, 0.6}}) {
        // Seeded anew for each case, so that no case depends on the ones before it.
        std::mt19937 random{7};
        std::uniform_int_distribution<int> length{least, most};
        std::vector<glm::ivec2> sizes;
        for (int i = 0; i < 4000; ++i)
            sizes.emplace_back(length(random), length(random));
        Skyline skyline{256};
        long area = 0;
        for (const Placed& placed : pack(skyline, 256, sizes))
            area += placed.size.x * placed.size.y;
        EXPECT_GT(static_cast<double>(area) / (256 * 256), share) << least << " to " << most;
    }
}

TEST(Skyline, WhatCannotFitIsRefused) {
    Skyline skyline{64};
    EXPECT_FALSE(skyline.take({65, 1}));
    EXPECT_FALSE(skyline.take({0, 5}));
    // Getting the whole square also shows that the two refusals above used up no room.
    EXPECT_EQ(skyline.take({64, 64}), glm::ivec2(0, 0));
    EXPECT_FALSE(skyline.take({1, 1}));
}

} // namespace
} // namespace cinder
