/*
 * Asks the physics world about a small fixed scene with rays, circles and boxes, and checks that
 * faulty physics data is refused with a message naming the mistake. The Queries fixture builds the
 * scene once for each test, and its distances can be worked out by hand from the sizes given
 * there. The PhysicsData tests need no such scene and load their own text.
 */
#include "engine/content/lua_reader.hpp"
#include "engine/physics/rules.hpp"
#include "engine/physics/yard.hpp"

namespace cinder {
namespace {

using testing::HasSubstr;

class Queries : public testing::Test {
protected:
    Queries() {
        // The ground is flat up to x = 10 and then climbs at 45 degrees along y = x - 10. Over x =
        // 0 the man fills heights 2 to 4 and the mist, a trigger, 5 to 7.
        yard.build(R"(with(ground { { -9, 0 }, { 10, 0 }, { 20, 10 } }, "layer", "Ground"),
                      thing("Man", 0, 3, box(2, 2)), thing("Mist", 0, 6, area(2, 2)))");
    }

    // One line of text for a whole result, so that a test compares names, order and distances at
    // once.
    std::string names(const std::vector<Hit>& hits) {
        std::string all;
        for (const Hit& hit : hits)
            all += fmt::format("{} {:.1f}; ", hit.object().name(), hit.distance);
        return all;
    }

    Yard yard;
    // Stands after yard, since it is initialised from yard's world.
    Physics& physics = yard.world.get<Physics>();
};

TEST_F(Queries, RaysHitNearestFirstAndMindTheFilter) {
    const auto down = [&](float y, const QueryFilter& filter) {
        // The direction is 3 long and the distances still come out in units, so only where it
        // points matters.
        return names(physics.castRayAll({0, y}, {0, -3}, Physics::unbounded, filter));
    };
    // From 9 the mist's top at 7 is 2 away, the man's at 4 is 5 away and the ground 9.
    EXPECT_EQ(down(9, {}), "Mist 2.0; Man 5.0; Ground 9.0; ");
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(down(3, {}), "Man 0.0; Ground 3.0; ");
    EXPECT_EQ(down(9, {.triggers = false, .except = &yard["Man"]}), "Ground 9.0; ");
    EXPECT_EQ(down(9, {.layers = physics.layers({"Ground"})}), "Ground 9.0; ");
    // The ground is 3 below, just out of reach of 2.9.
    EXPECT_FALSE(physics.castRay({5, 3}, {0, -1}, 2.9f));
    // A direction of no length hits nothing.
    EXPECT_FALSE(physics.castRay({5, 3}, {0, 0}, 9));
}

TEST_F(Queries, CastsGiveThePointAndTheNormal) {
    for (const float radius : {0.0f, 1.0f}) {
        const auto hit = physics.castCircle({15, 20}, radius, {0, -1}, 30);
        ASSERT_TRUE(hit);
        // Below x = 15 the slope is 5 high, so a ray travels 15. A circle of radius 1 touches a 45
        // degree slope when its centre is still sqrt(2) above it, after about 13.59.
        EXPECT_NEAR(hit->distance, 15 - radius * std::sqrt(2.0f), 0.05);
        EXPECT_NEAR(hit->point.y, hit->point.x - 10, 0.05);
        // The slope's normal points up and to the left, towards the side the cast came from.
        EXPECT_NEAR(angleOf(hit->normal), 135, 0.1);
    }
}

TEST_F(Queries, OverlapsSeeEachLiveColliderOnce) {
    // The circle lies on the corner and touches both pieces of the edge, which still counts as one
    // collider.
    EXPECT_THAT(physics.overlapCircle({10, 0}, 1), testing::ElementsAre(&yard.get<Collider>("Ground")));
    // Inside the box around the slope, but 2.8 away from the line itself.
    EXPECT_THAT(physics.overlapCircle({15, 9}, 1), testing::IsEmpty());
    EXPECT_EQ(physics.overlapBox({{0, 3}, {1, 6}}).size(), 2u);
    yard["Mist"].hide();
    // The man now spans -10 to 10 and 2.5 to 3.5. The queries below see this, and that the mist is
    // hidden, without the world being run first.
    yard.get<BoxCollider>("Man").setSize({20, 1});
    EXPECT_EQ(physics.overlapBox({{0, 5}, {1, 6}}).size(), 0u);
    EXPECT_EQ(physics.overlapCircle({-9, 3}, 0.1f).size(), 1u);
    EXPECT_EQ(yard.get<Collider>("Man").bounds().max, Vec2(10, 3.5f));
}

TEST(PhysicsData, MistakesAreContentErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ layer = "Nope", components = { { "CircleCollider", radius = 1 } } })", "no layer 'Nope'"},
        {R"({ components = { { "BoxCollider", size = { 0, 1 } } } })", "size"},
        {R"({ components = { { "PolygonCollider", points = { { 0, 0 }, { 1, 1 } } } } })", "points"},
        {R"({ components = { { "EdgeCollider", points = { { 0, 0 } } } } })", "points"},
        {R"({ components = { { "CircleCollider", radius = 1, footing = 120 } } })", "footing"},
        {R"({ components = { { "Body", mass = 0 } } })", "mass"},
        {R"({ name = "W", components = { { "Body" }, { "WheelJoint", wheel = ref "W" } } })", "chassis"}};
    // One stage serves every case, so a refused load must leave it fit for the next.
    Stage stage;
    for (const auto& [objects, message] : cases)
        EXPECT_THAT(stage.loadError(objects), HasSubstr(message));
}

TEST(PhysicsData, ThereMayBeManyLayers) {
    Stage stage;
    // Fifty layers, L10 to L59, and each names only L59 as what it meets.
    const Value data = readLuaText("", R"(local layers = {}
                                          for i = 10, 59 do layers["L" .. i] = { "L59" } end
                                          return { gravity = 1, layers = layers })",
                                   "layers");
    const PhysicsRules rules{Source{data, stage.world}};
    EXPECT_EQ(rules.layer("L50").meets, rules.layer("L59").bit);
    // Meeting holds both ways: L59 names only itself but is named by all fifty, so its lowest 50
    // bits are set. The 1 must be 64 bits wide to be shifted that far.
    EXPECT_EQ(rules.layer("L59").meets, (std::uint64_t{1} << 50) - 1);
}

} // namespace
} // namespace cinder
