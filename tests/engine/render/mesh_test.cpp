#include "engine/render/bitmap_target.hpp"
#include "engine/render/mesh.hpp"

#include <gtest/gtest.h>

namespace cinder {
namespace {

/// The screen's edge can leave a polygon that goes round a centre with only four corners, as a band that can be
/// trimmed.
TEST(Mesh, ABandTrimmedRoundItsCentreIsFilledOnceAndOnlyWhereItShows) {
    constexpr Pixel halfRed{128, 0, 0, 128}, green{0, 255, 0, 255}, overBlack{128, 0, 0, 255};
    Mesh mesh;
    const auto corner = [&](float x, float y, Pixel colour) {
        mesh.vertices.push_back({{x, y}, {0.5f, 0.5f}, colour});
    };
    corner(50, 50, halfRed);
    for (const Vec2 at : {Vec2{0, 0}, Vec2{100, 0}, Vec2{100, 100}, Vec2{0, 100}})
        corner(at.x, at.y, halfRed);
    mesh.polygons.push_back({.page = -1, .firstVertex = 0, .vertexCount = 5, .aroundCentre = true, .apart = true});
    // Opaque ground over its lower two thirds.
    for (const Vec2 at : {Vec2{0, 34}, Vec2{100, 34}, Vec2{100, 100}, Vec2{0, 100}})
        corner(at.x, at.y, green);
    mesh.polygons.push_back({.page = -1,
                             .firstVertex = 5,
                             .vertexCount = 4,
                             .cover = {{0, 34}, {100, 100}},
                             .plain = true,
                             .opaque = true});
    mesh.finish({100, 100});
    EXPECT_LT(mesh.areaOf(mesh.polygons[0]), 100 * 36);

    BitmapTarget target;
    target.addPage(8);
    target.write(0, {0, 0}, Bitmap{8, 8, {255, 255, 255, 255}});
    target.draw({100, 100}, {0, 0, 0, 255}, mesh);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(target.bitmap().at(x, y), y < 34 ? overBlack : green) << x << ", " << y;
}

TEST(Mesh, PiecesOfABandThatAreCutAlikeAreJoinedAgain) {
    constexpr Pixel top{0, 0, 200, 255}, bottom{0, 0, 100, 255}, green{0, 255, 0, 255};
    Mesh mesh;
    const auto rectangle = [&](Box box, Pixel upper, Pixel lower, bool cover) {
        mesh.polygons.push_back({.page = -1,
                                 .firstVertex = mesh.vertices.size(),
                                 .vertexCount = 4,
                                 .cover = cover ? box : Box{},
                                 .plain = true,
                                 .opaque = true});
        for (const Vec2 at : {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}})
            mesh.vertices.push_back({at, {0.5f, 0.5f}, at.y == box.min.y ? upper : lower});
    };
    // A band in four pieces, the right half of it behind ground.
    for (float left = 0; left < 128; left += 32)
        rectangle({{left, 0}, {left + 32, 100}}, top, bottom, false);
    rectangle({{64, 50}, {128, 100}}, green, green, true);
    mesh.finish({128, 100});
    EXPECT_EQ(mesh.polygons.size(), 3);

    BitmapTarget target;
    target.addPage(8);
    target.write(0, {0, 0}, Bitmap{8, 8, {255, 255, 255, 255}});
    target.draw({128, 100}, {0, 0, 0, 255}, mesh);
    // Each row is of one colour across the band, to within rounding, running from the top's to the bottom's.
    const Bitmap& frame = target.bitmap();
    EXPECT_NEAR(frame.at(0, 0).b, 200, 1);
    EXPECT_NEAR(frame.at(0, 99).b, 100, 1);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 128; ++x) {
            if (x >= 64 && y >= 50)
                ASSERT_EQ(frame.at(x, y), green) << x << ", " << y;
            else
                ASSERT_NEAR(frame.at(x, y).b, frame.at(0, y).b, 1) << x << ", " << y;
        }
}

} // namespace
} // namespace cinder
