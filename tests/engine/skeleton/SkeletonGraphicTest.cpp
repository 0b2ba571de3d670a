/*
 * Counts how often a skeleton's mesh is built as frames pass, and checks that the mesh kept
 * between builds equals a fresh one. Make puts a graphic on the fixture's canvas. The table tests
 * then step two frames so that the first builds are over, and count builds from there. The
 * skeleton data is a JSON file written in SetUp, so that has to run before Make. The last two
 * tests cover the skeleton's pose version and the loss of a graphic or its data.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/MeshChecks.h"

namespace kesh::test {
namespace {

// A skeleton graphic on a canvas drawn every frame: its mesh is built only when what it shows changed.
class SkeletonGraphicTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Make loads this as "Skeletons/Two", without the Resources folder and the .skeleton.json
        // ending, so a rename must be made in both places.
        WriteContent("Resources/Skeletons/Two.skeleton.json", TwoAnimationSkeleton());
    }
    SkeletonGraphic* Make(const std::string& animation, bool loop) {
        GameObject* go = GameObject::Create("Badge", canvas->transform(), true);
        // Inactive while the asset and starting animation are filled in, so that activation finds
        // them already set.
        go->SetActive(false);
        auto* g = go->AddComponent<SkeletonGraphic>();
        g->skeletonDataAsset = Ptr<SkeletonDataAsset>(Resources::Load<SkeletonDataAsset>("Skeletons/Two"));
        g->startingAnimation = animation;
        g->startingLoop = loop;
        go->SetActive(true);
        static_cast<RectTransform*>(go->transform())->sizeDelta = {100, 100};
        return g;
    }
};

TEST_F(SkeletonGraphicTest, OnlyAPoseThatMovesBuildsAMeshEachFrame) {
    struct Case {
        const char* name;
        const char* animation;
        bool loop;
        std::function<void(SkeletonGraphic*)> setUp;
        std::uint64_t rebuildsOverTenFrames;
    };
    // "wave" turns the arm from 0 to 90 degrees over one second, so while it plays ten frames need
    // ten builds. Three rows stop time at different levels: the graphic, the track and the
    // animation state. The last row advances the one-second animation by two seconds, so it is
    // past its end before counting starts.
    const Case cases[] = {
        {"no animation", "", false, [](SkeletonGraphic*) {}, 0},
        {"playing", "wave", true, [](SkeletonGraphic*) {}, 10},
        {"time scale zero", "wave", true, [](SkeletonGraphic* g) { g->timeScale = 0; }, 0},
        {"track paused", "wave", true, [](SkeletonGraphic* g) { g->state()->GetCurrent(0)->timeScale = 0; }, 0},
        {"state paused", "wave", true, [](SkeletonGraphic* g) { g->state()->timeScale = 0; }, 0},
        // Plays on, but holds the arm still.
        {"animation that holds a pose", "raise", true, [](SkeletonGraphic*) {}, 0},
        {"finished, not looping", "wave", false, [](SkeletonGraphic* g) { g->UpdateAnimation(2); }, 0},
    };
    for (const Case& c : cases) {
        SkeletonGraphic* g = Make(c.animation, c.loop);
        ASSERT_TRUE(g->IsValid()) << c.name;
        c.setUp(g);
        // The first builds happen in these frames and stay out of the count.
        Step(2);
        EXPECT_EQ(RebuildsOver(10), c.rebuildsOverTenFrames) << c.name;
        ExpectKeptMeshIsFresh(g, c.name);
        // RebuildsOver is given no graphic, so one left on the canvas could add its builds to the
        // next case.
        DestroyImmediate(g->gameObject());
    }
}

// The baseline is "raise", which holds the arm at 90 degrees and so causes no builds of its own. A
// build in the frame after the change is therefore due to the change, and the three frames after
// that must add none.
TEST_F(SkeletonGraphicTest, EachChangeOfWhatIsDrawnBuildsTheMeshOnceAndMatchesAFreshBuild) {
    // Captured by reference in the material case, so it has to outlive the graphics made in the
    // loop.
    Material material;
    struct Case {
        const char* name;
        std::function<void(SkeletonGraphic*)> change;
        std::uint64_t rebuilds;
    };
    const Case cases[] = {
        {"nothing", [](SkeletonGraphic*) {}, 0},
        // The root is not keyed by the animation playing.
        {"bone moved through the skeleton",
         [](SkeletonGraphic* g) {
             g->skeleton()->FindBone("root")->rotation = 30;
             g->skeleton()->UpdateWorldTransform();
         },
         1},
        // Written directly: the next frame's posing works out the world transforms.
        {"bone local field only", [](SkeletonGraphic* g) { g->skeleton()->FindBone("root")->rotation = 30; }, 1},
        {"skeleton placed",
         [](SkeletonGraphic* g) {
             g->skeleton()->x = 5;
             g->skeleton()->UpdateWorldTransform();
         },
         1},
        {"skin", [](SkeletonGraphic* g) { g->skeleton()->SetSkin("red"); }, 1},
        {"attachment", [](SkeletonGraphic* g) { g->skeleton()->SetAttachment("hand", "open"); }, 1},
        {"attachment set to the same", [](SkeletonGraphic* g) { g->skeleton()->SetAttachment("hand", "fist"); }, 0},
        {"slot colour written directly",
         [](SkeletonGraphic* g) {
             g->skeleton()->FindSlot("hand")->color = {0, 1, 0, 1};
         },
         1},
        {"skeleton tint",
         [](SkeletonGraphic* g) {
             g->skeleton()->color = {1, 1, 1, 0.5f};
         },
         1},
        {"draw order", [](SkeletonGraphic* g) { std::swap(g->skeleton()->DrawOrder()[0], g->skeleton()->DrawOrder()[1]); }, 1},
        {"animation started", [](SkeletonGraphic* g) { g->state()->SetAnimation(0, "rest", false); }, 1},
        {"graphic colour",
         [](SkeletonGraphic* g) {
             g->color = {1, 0, 0, 1};
         },
         1},
        {"rect size",
         [](SkeletonGraphic* g) {
             g->rectTransform()->sizeDelta = {50, 80};
         },
         1},
        {"rect moved only",
         [](SkeletonGraphic* g) {
             // Only the position differs, so the expected 0 says that vertices do not depend on
             // where the rect sits; the size change above does need a build.
             g->rectTransform()->anchoredPosition = {30, 0};
         },
         0},
        {"mesh scale", [](SkeletonGraphic* g) { g->meshScale = 2; }, 1},
        {"material", [&material](SkeletonGraphic* g) { g->material = Ptr<Material>(&material); }, 1},
        {"skeleton built again", [](SkeletonGraphic* g) { g->Initialize(true); }, 1},
    };
    for (const Case& c : cases) {
        SkeletonGraphic* g = Make("raise", true);
        Step(2);
        c.change(g);
        EXPECT_EQ(RebuildsOver(1), c.rebuilds) << c.name;
        EXPECT_EQ(RebuildsOver(3), 0u) << c.name << ", frames after";
        ExpectKeptMeshIsFresh(g, c.name);
        DestroyImmediate(g->gameObject());
    }
}

TEST_F(SkeletonGraphicTest, PoseVersionCountsOnlyRealChanges) {
    // With no animation and no frames stepped, only the calls below can alter the pose.
    SkeletonGraphic* g = Make("", false);
    skeleton::Skeleton* s = g->skeleton();
    std::uint64_t v = s->PoseVersion();
    EXPECT_EQ(s->PoseVersion(), v);
    s->UpdateWorldTransform();
    s->SetSlotsToSetupPose();
    EXPECT_EQ(s->PoseVersion(), v);  // the same pose set again
    // A plain field write with no update call after it; the version must still have risen when it
    // is next read.
    s->FindSlot("body")->attachment = nullptr;
    EXPECT_GT(s->PoseVersion(), v);
    // Taken again so that the last check measures the way back alone. Restoring the setup pose
    // must give a higher number, not the earlier one.
    v = s->PoseVersion();
    s->SetSlotsToSetupPose();
    EXPECT_GT(s->PoseVersion(), v);  // and back
}

TEST_F(SkeletonGraphicTest, DestroyedGraphicOrDataLeavesNothingBehind) {
    SkeletonGraphic* g = Make("wave", true);
    Step(2);
    Destroy(g->gameObject());
    Step(2);
    // A graphic whose data is gone draws nothing and builds once for the loss.
    SkeletonGraphic* h = Make("wave", true);
    Step(2);
    // Clearing the asset is followed by a forced Initialize, which has to cope with having no data
    // to build from.
    h->skeletonDataAsset = Ptr<SkeletonDataAsset>();
    h->Initialize(true);
    EXPECT_FALSE(h->IsValid());
    EXPECT_EQ(RebuildsOver(1), 1u);
    EXPECT_EQ(RebuildsOver(3), 0u);
    EXPECT_TRUE(h->Meshes().empty() || h->Meshes()[0].vh.vertices.empty());
}

}  // namespace
}  // namespace kesh::test
