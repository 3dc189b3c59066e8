/*
 * Checks how fitWithin shrinks a window to the room a display leaves, using a table of window
 * sizes with their room and expected result.
 */
#include "app/settings.hpp"

#include <gtest/gtest.h>

namespace cinder {
namespace {

TEST(Settings, AWindowTooLargeForTheDisplayKeepsItsShape) {
    struct Case {
        Vec2 size, room, fitted;
    };
    // One ratio scales both sides, the smaller of the two and at most 1: 1920x1080 in 1366x706
    // takes 706/1080, so the width becomes 1255.
    for (const auto& [size, room, fitted] : {
             Case{{1280, 720}, {1920, 1050}, {1280, 720}},   // it fits
             Case{{1920, 1080}, {1920, 1080}, {1920, 1080}}, // exactly
             Case{{1920, 1080}, {1024, 600}, {1024, 576}},   // too wide
             Case{{1920, 1080}, {1366, 706}, {1255, 706}},   // too tall, under a panel
             Case{{720, 1280}, {1280, 800}, {450, 800}},     // upright
             Case{{8192, 64}, {1280, 720}, {1280, 10}},
         })
        EXPECT_EQ(fitWithin(size, room), fitted) << size.x << 'x' << size.y << " in " << room.x << 'x' << room.y;
}

} // namespace
} // namespace cinder
