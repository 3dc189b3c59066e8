/*
 * Loads scenes from Lua text and checks the errors, how references are resolved, and what lives on
 * when a scene is replaced. The probes write their hooks into a diary, which shows what woke.
 * Scene changes asked of the scene system take effect in a later frame, so those tests run frames
 * between the request and the check.
 */
#include "engine/scene/scenes.hpp"
#include "probe.hpp"

namespace cinder {
namespace {

using Loading = ProbeTest;

TEST_F(Loading, AMistakeNamesItsPlace) {
    // Each pair is the source of one component and a part of the message it must cause. The
    // component sits on B below A, hence the path A/B. List positions in messages count from one:
    // in friends, B passes and the second entry, A, fails for want of a Probe. The model's
    // reference to A fails although the scene has an A, because a model's references are looked up
    // among its own objects.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "Nobody" })", "scene text: A/B: there is no kind 'Nobody'"},
        {R"({ "Probe", size = 1 })", "scene text: A/B: Probe: there is no field 'size'"},
        {R"({ "Probe", count = 1.5 })", "A/B: Probe: count: expected a whole number, found 1.5"},
        {R"({ "Probe", colour = "#12345g" })", "colour: expected \"#rrggbb\""},
        {R"({ "Needy" })", "A/B: Needy: 'target' is missing"},
        {R"({ "Needy", target = "A" })", "target: expected a reference, found \"A\""},
        {R"({ "Needy", target = ref "Z" })", "target: there is no object 'Z'"},
        {R"({ "Needy", target = ref {} })", "not among the objects"},
        {R"({ "Needy", target = ref "Twin" })", "'Twin' is ambiguous"},
        {R"({ "Probe", friends = { ref "B", ref "A" } })", "friends: 2: 'A' has no Probe"},
        {R"({ "Probe", model = { name = "Shot", components = { { "Needy", target = ref "A" } } } })",
         "Probe: model: Shot: Needy: target: there is no object 'A'"},
        {R"({ "Probe", onWake = { { call = "Sing" } } })", "onWake: 'A/B' has no handler 'Sing'"},
        {R"({ "Probe", onWake = { { call = "Note", with = 3 } } })", "Note: expected a text, found 3"},
        {R"({ "Probe", onWake = { { switchOn = "Needy" } } })", "'A/B' has no Needy"},
    };
    for (const auto& [component, message] : cases) {
        // Two objects share the name Twin so that a reference to it is ambiguous.
        const std::string objects = std::string{R"({ name = "Twin" }, { name = "Twin" },
            { name = "A", children = { { name = "B", components = { )"} +
                                    component + " } } } }";
        EXPECT_THAT(stage.loadError(objects), testing::HasSubstr(message));
    }
    EXPECT_THAT(stage.loadError(R"({ name = "A", postion = { 1, 2 } })"), testing::HasSubstr("A: an object has no"));
    // The diary has been gathering since the first case, so this covers every load above,
    // including those with onWake calls.
    EXPECT_EQ(diary.take(), "") << "nothing of a broken scene may wake";
}

TEST_F(Loading, AReferenceFindsTheNearestObject) {
    // Each tank holds a Gun and, inside a nested list after a false entry, a Bar. The nested list
    // adds no level to the path and the false entry makes no object. Three objects are called Bar,
    // yet no plain reference is ambiguous, since the closest one wins.
    stage.loadLua(R"(
        local function tank(name) return { name = name, children = {
            { name = "Gun", components = { { "Needy", target = ref "Bar" } } }, false, { { name = "Bar" } } } } end
        local second = tank "Second"
        return { objects = { { name = "Bar" }, tank "First", second,
            { name = "ByPath", components = { { "Needy", target = ref "First/Bar" } } },
            { name = "ByTable", components = { { "Needy", target = ref(second, "Bar") } } },
            { name = "Outside", components = { { "Needy", target = ref "Bar" } } } } })");
    const auto target = [&](const char* name) { return stage.get<Needy>(name).target->path(); };
    EXPECT_EQ(target("Second/Gun"), "Second/Bar");
    EXPECT_EQ(target("ByPath"), "First/Bar");
    EXPECT_EQ(target("ByTable"), "Second/Bar");
    EXPECT_EQ(target("Outside"), "Bar");
}

TEST_F(Loading, ACopyRefersToItsOwnPartsAndOutlivesNoScene) {
    stage.load(R"({ name = "Gun", components = { { "Probe", model = { name = "Shot", children = { { name = "Tip" } },
        components = { { "Probe", target = ref "Tip" } } } } } }, { name = "Kept", components = { { "Probe" } } })");
    stage["Kept"].keepAcrossScenes();
    // Drops what Gun and Kept wrote while loading, so that the next check sees the copy alone.
    diary.take();
    const Ref<Object> shot = stage.world.copyAt(stage.get<Probe>("Gun").model, {3, 4}, 90);
    // Both hooks have run by the time the copy is returned; start is missing because no frame has
    // passed.
    EXPECT_EQ(diary.take(), "Shot.wake Shot.enable ");
    // The copy's target is the Tip below this very copy.
    EXPECT_EQ(shot->get<Probe>().target->parent(), shot.get());
    EXPECT_EQ(shot->position(), Vec2(3, 4));

    stage.load("");
    EXPECT_FALSE(shot);
    EXPECT_TRUE(stage.has("Kept"));
}

TEST_F(Loading, AFailedLoadLeavesTheSceneAndABackgroundLoadCanBeHeld) {
    stage.load(R"({ name = "A" })");
    Scenes& scenes = stage.world.get<Scenes>();
    scenes.load("Nowhere");
    stage.frames(1);
    EXPECT_THAT(stage.takeErrors(), testing::ElementsAre("there is no scene 'Nowhere'"));

    const auto loading = scenes.loadInBackground(9999);
    // Holds the finished load at the door: progress reaches ready, but done stays false until
    // entering is allowed.
    loading->mayEnter = false;
    stage.frames(2);
    EXPECT_LT(loading->progress, Scenes::Loading::ready);
    stage.run(1);
    EXPECT_EQ(loading->progress, Scenes::Loading::ready);
    EXPECT_FALSE(loading->done);

    const Ref<Object> before = stage["A"];
    scenes.reload();
    // The old scene lives on until the next frame. After it the old reference is dead, and the A
    // that is found is a new object.
    EXPECT_TRUE(before);
    stage.frames(1);
    EXPECT_FALSE(before);
    EXPECT_TRUE(stage.has("A"));
}

} // namespace
} // namespace cinder
