/*
 * Loads skeletons through scene files and checks the two components that show them, WorldSkeleton
 * in the scene and SkeletonGraphic on a canvas. The fixture writes a skeleton and a scene that
 * uses it, loads the scene and keeps its WorldSkeleton as `world`. From there the tests change
 * fields, call setters or Step frames, and read the outcome from the component's skeleton and
 * animation state. A second fixture plays the bundled demo scene instead.
 */
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonMeshRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace {

class SkeletonComponentTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both files have to exist before LoadSceneNow below, which resolves the asset name
        // Skeletons/Two to this file under Resources.
        WriteContent("Resources/Skeletons/Two.skeleton.json", test::TwoAnimationSkeleton());
        WriteContent("Scenes/Skel.json", R"({"objects": [
          {"name": "Waver", "components": [{"type": "WorldSkeleton", "fields": {
              "skeletonDataAsset": "Skeletons/Two", "animationName": "wave", "loop": true, "initialSkinName": "red"}}]},
          {"name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Badge", "rectTransform": {}, "components": [{"type": "SkeletonGraphic", "fields": {
                "skeletonDataAsset": "Skeletons/Two", "startingAnimation": "raise", "startingLoop": true}}]}]}
        ]})");
        SceneManager::LoadSceneNow("Skel");
        world = GameObject::Find("Waver")->GetComponent<WorldSkeleton>();
        ASSERT_TRUE(world);
    }
    float Arm(skeleton::Skeleton* s) { return s->FindBone("arm")->rotation; }

    // Not owned: the component belongs to the loaded scene, so a test that loads another one in
    // its place must not use this pointer afterwards.
    WorldSkeleton* world = nullptr;
};

TEST_F(SkeletonComponentTest, SceneSkeletonStartsItsAnimationAndSkinAndRunsHeadless) {
    ASSERT_TRUE(world->IsValid());
    EXPECT_EQ(world->skeleton()->GetSkin()->name, "red");
    // The scene lists no renderer for Waver, so the component must have added it.
    EXPECT_TRUE(world->gameObject()->GetComponent<SkeletonMeshRenderer>());
    skeleton::TrackEntry* entry = world->state()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->AnimationName(), "wave");
    EXPECT_TRUE(entry->loop);
    Step(30);
    EXPECT_NEAR(Arm(world->skeleton()), 45, 0.5);
    EXPECT_EQ(world->skeleton()->FindSlot("hand")->attachmentName, "open");
}

TEST_F(SkeletonComponentTest, NameSetterRestartsOnlyForANewNameOrLoopFlag) {
    Step(6);
    struct Case {
        const char* name;
        bool loop;
        bool clearFirst;
        bool restarts;
    };
    // The rows share one component and run in this order, each from the state the last one left.
    // The third asks for what the second already plays and would be left running like the first,
    // if its track were not cleared.
    const Case cases[] = {
        {"wave", true, false, false},  // same name and loop flag: left running
        {"wave", false, false, true},  // loop flag changed
        {"wave", false, true, true},   // track 0 emptied first
        {"rest", false, false, true},  // another name
    };
    for (const auto& c : cases) {
        if (c.clearFirst) world->state()->ClearTrack(0);
        skeleton::TrackEntry* before = world->state()->GetCurrent(0);
        // SetAnimationName compares this flag with the running entry, so it is set first.
        world->loop = c.loop;
        world->SetAnimationName(c.name);
        skeleton::TrackEntry* after = world->state()->GetCurrent(0);
        ASSERT_TRUE(after) << c.name;
        EXPECT_EQ(after != before, c.restarts) << c.name << " loop " << c.loop;
        EXPECT_EQ(after->AnimationName(), c.name);
        Step(2);
    }
}

TEST_F(SkeletonComponentTest, EmptyNameClearsTrackZeroAndUnknownNameDoesNothing) {
    world->SetAnimationName("fly");
    EXPECT_EQ(world->state()->GetCurrent(0)->AnimationName(), "wave");
    world->SetAnimationName("");
    EXPECT_EQ(world->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(world->AnimationName(), "");
}

TEST_F(SkeletonComponentTest, RebuildReplacesTheStateAndRaisesTheNotice) {
    int rebuilds = 0;
    world->OnRebuild.Add({this, "count", [&rebuilds](WorldSkeleton*) { ++rebuilds; }});
    skeleton::AnimationState* old = world->state();
    // With false, a component that is already set up keeps its state; with true it builds a new
    // one and starts the named animation again. `old` is not used past that point, since its state
    // has been replaced.
    world->Initialize(false);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(world->state(), old);
    world->Initialize(true);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(world->state()->GetCurrent(0)->AnimationName(), "wave");
}

TEST_F(SkeletonComponentTest, TintFromContentReachesEveryBuildAndItsFieldReadsTheLiveSkeleton) {
    WriteContent("Scenes/Tinted.json", R"({"objects": [{"name": "Tinted", "components": [{"type": "WorldSkeleton", "fields": {
        "skeletonDataAsset": "Skeletons/Two", "animationName": "wave", "color": [1, 0.5, 0.25, 0.75]}}]}]})");
    SceneManager::LoadSceneNow("Tinted");
    auto* tinted = GameObject::Find("Tinted")->GetComponent<WorldSkeleton>();
    ASSERT_TRUE(tinted && tinted->IsValid());
    EXPECT_EQ(tinted->skeleton()->color, Color(1, 0.5f, 0.25f, 0.75f));
    tinted->Initialize(true);
    EXPECT_EQ(tinted->skeleton()->color, Color(1, 0.5f, 0.25f, 0.75f)) << "a rebuild keeps the tint";
    // Code hiding the skeleton shows in the field, so a copy starts hidden too.
    tinted->skeleton()->color.a = 0;
    // The copy takes its colour from the field, and the field reads the live skeleton, so the copy
    // has alpha 0 rather than the 0.75 from the content.
    GameObject* copy = Instantiate(tinted->gameObject());
    auto* copied = copy->GetComponent<WorldSkeleton>();
    ASSERT_TRUE(copied && copied->IsValid());
    EXPECT_EQ(copied->skeleton()->color, Color(1, 0.5f, 0.25f, 0));
}

TEST_F(SkeletonComponentTest, ListenerMayRebuildTheSkeletonFromACompletion) {
    // The handler replaces the very AnimationState that is calling it, so that state has to stay
    // usable until its callbacks have returned.
    world->state()->OnComplete.Add({this, "rebuild", [this](skeleton::TrackEntry*) { world->Initialize(true); }});
    Step(70);  // more than one pass of the 1 s loop
    ASSERT_TRUE(world->IsValid());
    EXPECT_EQ(world->state()->GetCurrent(0)->AnimationName(), "wave");
}

TEST_F(SkeletonComponentTest, TimeScaleOfTheComponentScalesEveryTrack) {
    world->timeScale = 0;
    Step(20);
    EXPECT_FLOAT_EQ(world->state()->GetCurrent(0)->trackTime, 0);
    world->timeScale = 2;
    // Called directly, for a known step: 0.25 s at a scale of 2 moves the track by 0.5 s, starting
    // from the 0 that the frozen frames left.
    world->UpdateAnimation(0.25f);
    EXPECT_FLOAT_EQ(world->state()->GetCurrent(0)->trackTime, 0.5f);
}

TEST_F(SkeletonComponentTest, UIGraphicPlaysItsStartingAnimationAndBuildsAMesh) {
    auto* graphic = GameObject::Find("Canvas/Badge")->GetComponent<SkeletonGraphic>();
    ASSERT_TRUE(graphic && graphic->IsValid());
    EXPECT_EQ(graphic->state()->GetCurrent(0)->AnimationName(), "raise");
    EXPECT_FLOAT_EQ(Arm(graphic->skeleton()), 90);  // the first pose shows at once
    graphic->color = Color(1, 1, 1, 0.5f);
    VertexHelper vh;
    graphic->BuildMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 8);  // two slots with quads
    EXPECT_FLOAT_EQ(vh.vertices[0].color.a, 0.5f);
}

TEST_F(SkeletonComponentTest, MissingOrBrokenDataLeavesTheComponentInvalidWithoutFailing) {
    WriteContent("Resources/Skeletons/Broken.skeleton.json", "{\"bones\": 3");
    GameObject* go = GameObject::Create("Broken");
    auto* ws = go->AddComponent<WorldSkeleton>();
    EXPECT_FALSE(ws->IsValid());
    // The asset is set after AddComponent, so the component is tested first with no asset and then
    // with data that cannot be read.
    ws->skeletonDataAsset = Ptr<SkeletonDataAsset>(Resources::Load<SkeletonDataAsset>("Skeletons/Broken"));
    ws->SetAnimationName("wave");
    EXPECT_FALSE(ws->IsValid());
    EXPECT_TRUE(log.Contains("Skeleton data could not be read: Broken"));
    Step(3);
}

}  // namespace

namespace {

class SkeletonDemoTest : public kesh::test::EngineTest {};

TEST_F(SkeletonDemoTest, BundledDemoSkeletonsMoveFromFrameToFrame) {
    UseContent(kesh::test::SourceDir() / "content");
    SceneManager::LoadSceneNow("SkeletonDemo");
    for (const char* path : {"SkeletonDemo/Walker", "SkeletonDemo/Waver"}) {
        auto* ws = GameObject::Find(path)->GetComponent<WorldSkeleton>();
        ASSERT_TRUE(ws && ws->IsValid()) << path;
        std::vector<std::vector<float>> poses;
        for (int shot = 0; shot < 3; ++shot) {
            Step(10);
            poses.emplace_back();
            // Four numbers per bone go into one flat list, so a single changed value is enough to
            // make two poses differ.
            for (auto& b : ws->skeleton()->Bones()) poses.back().insert(poses.back().end(), {b.worldX, b.worldY, b.a, b.c});
        }
        EXPECT_NE(poses[0], poses[1]) << path;
        // Comparing the later pair too catches a skeleton that moves once and then stands still.
        EXPECT_NE(poses[1], poses[2]) << path;
    }
}

}  // namespace
