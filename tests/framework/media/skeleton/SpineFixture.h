#pragma once
// A scene with the two-bone test skeleton in the world ("Waver") and in the UI ("Badge"), neither
// playing anything at first, and a clean skeleton registry around each test.

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "framework/media/skeleton/SpineAnimControl.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class SpineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SpineAnimControl::Clear();
        WriteContent("Resources/Skeletons/Two.skeleton.json", TwoAnimationSkeleton());
        WriteContent("Scenes/Spine.json", SceneText());
        SceneManager::LoadSceneNow("Spine");
        world = GameObject::Find("Waver")->GetComponent<WorldSkeleton>();
        graphic = GameObject::Find("Canvas/Badge")->GetComponent<SkeletonGraphic>();
        ASSERT_TRUE(world && world->IsValid());
        ASSERT_TRUE(graphic && graphic->IsValid());
    }
    void TearDown() override {
        SpineAnimControl::Clear();
        EngineTest::TearDown();
    }
    // Extra objects for a test, inside the scene's object list.
    virtual std::string ExtraObjects() const { return ""; }
    std::string SceneText() const {
        std::string extra = ExtraObjects();
        return R"({"objects": [
          {"name": "Waver", "components": [{"type": "WorldSkeleton", "fields": {"skeletonDataAsset": "Skeletons/Two"}}]},
          {"name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Badge", "rectTransform": {}, "components": [{"type": "SkeletonGraphic", "fields": {
                "skeletonDataAsset": "Skeletons/Two"}}]}]})" +
               (extra.empty() ? std::string() : ",\n" + extra) + "\n]}";
    }
    float Arm(skeleton::Skeleton* s) { return s->FindBone("arm")->rotation; }

    WorldSkeleton* world = nullptr;
    SkeletonGraphic* graphic = nullptr;
};

}  // namespace kesh::test
