/*
 * Builds the mesh of a curved band and of a follower that draws a slice of the same curve. Control
 * point transforms are sampled into PosArr, and the vertices, two per point, are laid out from
 * there; the follower takes its points from its line's PosArr, so the line has to be built first.
 * The first fixture calls BuildMesh by hand and checks geometry, texture coordinates and sampling.
 * The second lets a canvas draw whole frames and counts rebuilds, which shows what each change
 * costs and that a scene at rest costs nothing.
 */
#include "game/screens/GraphicLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/screens/RectInfo.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MeshChecks.h"

namespace kesh::test {
namespace {

// A line on a plain object at the origin, its ends and middles plain objects beside it.
class GraphicLineTest : public EngineTest {
protected:
    // The control points are objects of their own, not children of the line, so a test can move or
    // destroy one without touching the line. Middles start on the begin point; a test that needs
    // them elsewhere moves them after this call.
    GraphicLine* Line(Vector3 from, Vector3 to, int middles = 0, int num = 50) {
        GameObject* go = GameObject::Create("Line", nullptr, true);
        auto* line = go->AddComponent<GraphicLine>();
        line->begin = Ptr<Transform>(Point("Begin", from));
        line->end = Ptr<Transform>(Point("End", to));
        for (int k = 0; k < middles; ++k) line->middle.push_back(Ptr<Transform>(Point("Middle", from)));
        line->num = num;
        return line;
    }
    Transform* Point(const char* name, Vector3 at) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
    // Builds straight into a new helper, with no canvas and no frame in between, so the counts
    // belong to this one build and a test decides when the curve is sampled.
    static VertexHelper Mesh(Graphic* g) {
        VertexHelper vh;
        g->BuildMesh(vh);
        return vh;
    }
    // The vector owns the sprite. It holds unique_ptrs, so the returned pointer stays good when
    // later sprites make the vector grow.
    Sprite* MakeSprite(float w, float h) {
        sprites.push_back(Sprite::Create(&texture, {0, 0, w, h}));
        return sprites.back().get();
    }
    // Declared before the sprites that are cut from it, so it is destroyed after them.
    Texture2D texture{256, 256};
    std::vector<std::unique_ptr<Sprite>> sprites;
};

TEST_F(GraphicLineTest, TwoVerticesPerPointAndTwoTrianglesBetweenNeighbours) {
    struct Case {
        int num;
        bool isShow;
        int vertices, triangles, points;
    };
    // With num 50 there are 50 x 2 = 100 vertices and 49 gaps x 2 = 98 triangles. A single point
    // has no neighbour and so gives 2 vertices and no triangle.
    const Case cases[] = {{50, true, 100, 98, 50}, {2, true, 4, 2, 2}, {1, true, 2, 0, 1}, {50, false, 0, 0, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "num " << c.num << " isShow " << c.isShow);
        GraphicLine* line = Line({0, 0, 0}, {100, 0, 0}, 1, c.num);
        line->isShow = c.isShow;
        VertexHelper vh = Mesh(line);
        EXPECT_EQ(vh.currentVertCount(), c.vertices);
        EXPECT_EQ(vh.currentIndexCount(), c.triangles * 3);
        EXPECT_EQ(static_cast<int>(line->PosArr().size()), c.points);  // the curve is computed when hidden too
    }
}

TEST_F(GraphicLineTest, TwoPointCurveSidesAndTextureRunningAlongV) {
    GraphicLine* line = Line({0, 0, 0}, {0, 100, 0}, 0, 2);
    // Each edge lies half the width, 5, away from the curve.
    line->width = 10;
    VertexHelper vh = Mesh(line);
    ASSERT_EQ(vh.currentVertCount(), 4);
    // First point: upward direction, side (-1, 0). Last point of a two-point curve: side (1, 0).
    EXPECT_EQ(vh.vertices[0].position, (Vector3{5, 0, 0}));
    EXPECT_EQ(vh.vertices[1].position, (Vector3{-5, 0, 0}));
    EXPECT_EQ(vh.vertices[2].position, (Vector3{-5, 100, 0}));
    EXPECT_EQ(vh.vertices[3].position, (Vector3{5, 100, 0}));
    // v runs from the bottom of the texture (1 from the top) to its top.
    EXPECT_EQ(vh.vertices[0].uv0, (Vector2{1, 1}));
    EXPECT_EQ(vh.vertices[1].uv0, (Vector2{0, 1}));
    EXPECT_EQ(vh.vertices[2].uv0, (Vector2{1, 0}));
    // The one gap gives two triangles that share the edge between vertices 1 and 2.
    EXPECT_EQ(vh.indices, (std::vector<int>{0, 1, 2, 1, 2, 3}));
}

TEST_F(GraphicLineTest, AnAtlasSpriteKeepsTheBandInsideItsPart) {
    GraphicLine* line = Line({0, 0, 0}, {100, 0, 0}, 0, 3);
    line->isHorizontal = true;
    // The sprite spans x 64 to 128 and y 0 to 128 of a 256 x 256 texture, so u runs from 64 / 256
    // = 0.25 to 0.5 and the other axis from 0 to 0.5.
    sprites.push_back(Sprite::Create(&texture, {64, 0, 64, 128}));
    line->sprite = Ptr<Sprite>(sprites.back().get());
    VertexHelper vh = Mesh(line);
    EXPECT_EQ(line->uv, (Vector4{0.25f, 0, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(vh.vertices[0].uv0.x, 0.25f);
    // Three points own vertices 0 to 5, so vertex 4 belongs to the last point, where u reaches the
    // right edge of the sprite's part and not that of the texture.
    EXPECT_FLOAT_EQ(vh.vertices[4].uv0.x, 0.5f);
}

TEST_F(GraphicLineTest, CurveIsSampledAgainOnlyWhenAnEndMovesAndTheMiddleGlidesAfter) {
    GraphicLine* line = Line({0, 0, 0}, {100, 0, 0}, 1);
    Transform* middle = line->middle[0].get();
    middle->SetPosition({50, 0, 0});  // already in place
    Step();
    Mesh(line);
    // Kept as the reference: neither the ends nor the middle move before the next build, so that
    // build must leave exactly these points.
    std::vector<Vector3> still = line->PosArr();
    Step();
    Mesh(line);
    EXPECT_EQ(line->PosArr(), still);

    line->end->SetPosition({100, 60, 0});
    Step();
    Mesh(line);
    EXPECT_NE(line->PosArr(), still);
    EXPECT_NEAR(line->PosArr().back().y, 60, 1e-3);
    // The middle moves a share lerpSpeed x frame time of the way to (50, 30).
    float share = 10 * frameDelta;
    // The middle started at y 0, so one frame brings it to 30 x share, still short of its place.
    EXPECT_NEAR(middle->position().y, 30 * share, 1e-4);
    EXPECT_NEAR(line->lastMiddlePos[0].y, 30 * share, 1e-4);
}

TEST_F(GraphicLineTest, MiddlesMovedByOthersAreTakenAsTheyAre) {
    GraphicLine* line = Line({0, 0, 0}, {100, 0, 0}, 1, 3);
    // Stops the line from pulling its middle towards the point between the ends, so the position
    // set next survives the build.
    line->middleSetSelf = true;
    line->middle[0]->SetPosition({50, 80, 0});
    Mesh(line);
    EXPECT_EQ(line->middle[0]->position(), (Vector3{50, 80, 0}));
    // Of three samples index 1 sits at t = 0.5. The quadratic curve weighs its points 0.25, 0.5
    // and 0.25 there, so x = 0.5 x 50 + 0.25 x 100 = 50 and y = 0.5 x 80 = 40.
    EXPECT_EQ(line->PosArr()[1], (Vector3{50, 40, 0}));  // the curve's top at t = 0.5
}

TEST_F(GraphicLineTest, MissingControlPointBuildsNothing) {
    GraphicLine* line = Line({0, 0, 0}, {100, 0, 0}, 2);
    // The object goes at once, with no frame in between. One missing middle out of two is enough
    // to stop the build before a single point is sampled.
    DestroyImmediate(line->middle[1]->gameObject());
    EXPECT_FALSE(line->CheckMiddle());
    EXPECT_EQ(Mesh(line).currentVertCount(), 0);
    EXPECT_TRUE(line->PosArr().empty());
}

TEST_F(GraphicLineTest, FollowerSliceIndicesRoundHalvesToEven) {
    struct Case {
        const char* name;
        GraphicLineFollow::LockPoint lock;
        float bottomRate, topRate;
        float followerLength;  // 0: no sprite, the share is 1
        int num;
        int first, count;
    };
    using L = GraphicLineFollow::LockPoint;
    // Indices are rates times num. Locked to the bottom, the slice starts at 0.2 x 50 = 10 and
    // takes a share 50 / 100 of the 50 points, 25. Locked to the top, it ends at 0.9 x 50 = 45 and
    // takes 20 / 100, 10 points, so it starts at 35. Without a lock both rates count: 2.5 rounds
    // to 2 and 6.5 to 6, which leaves 4 points. A full share from index 5 would end at 15 and is
    // cut at 10. A bottom rate above the top rate gives no points.
    const Case cases[] = {
        {"locked to the bottom, half as long", L::LockBottom, 0.2f, 1, 50, 50, 10, 25},
        {"locked to the top, a fifth as long", L::LockTop, 0, 0.9f, 20, 50, 35, 10},
        {"halves go to the even index", L::None, 0.25f, 0.65f, 0, 10, 2, 4},
        {"a share past the end is cut at the end", L::LockBottom, 0.5f, 0, 0, 10, 5, 5},
        {"an empty slice", L::None, 0.6f, 0.5f, 0, 50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphicLine* line = Line({0, 0, 0}, {100, 0, 0}, 0, c.num);
        line->isHorizontal = true;
        // The line's sprite is 100 long, the length against which the follower's own sprite is
        // measured.
        line->sprite = Ptr<Sprite>(MakeSprite(100, 10));
        // The follower slices the points that this build computes, so it must come before the
        // follower's build.
        Mesh(line);
        auto* follow = GameObject::Create("Follow", nullptr, true)->AddComponent<GraphicLineFollow>();
        follow->graphicLine = Ptr<GraphicLine>(line);
        follow->lockType = c.lock;
        follow->bottomRate = c.bottomRate;
        follow->topRate = c.topRate;
        if (c.followerLength > 0) follow->sprite = Ptr<Sprite>(MakeSprite(c.followerLength, 10));
        VertexHelper vh = Mesh(follow);
        ASSERT_EQ(static_cast<int>(follow->PosArr().size()), c.count);
        EXPECT_EQ(vh.currentVertCount(), 2 * c.count);
        // An empty slice has no front point to compare.
        if (c.count > 0) {
            EXPECT_EQ(follow->PosArr().front(), line->PosArr()[c.first]);
        }
    }
}

TEST_F(GraphicLineTest, FollowerDrawsNothingBeforeItsLineHasACurveOrOnceItIsGone) {
    GraphicLine* line = Line({0, 0, 0}, {100, 0, 0});
    auto* follow = GameObject::Create("Follow", nullptr, true)->AddComponent<GraphicLineFollow>();
    follow->graphicLine = Ptr<GraphicLine>(line);
    // The line has not been built yet, so it has no points to slice. Once built, its 50 points
    // give the follower 100 vertices.
    EXPECT_EQ(Mesh(follow).currentVertCount(), 0);
    Mesh(line);
    EXPECT_EQ(Mesh(follow).currentVertCount(), 100);
    DestroyImmediate(line->gameObject());
    EXPECT_EQ(Mesh(follow).currentVertCount(), 0);
}

TEST_F(GraphicLineTest, RectInfoOfARotatedRectangleIsTheBoxAroundItsCorners) {
    GameObject* go = GameObject::Create("Rect", nullptr, true);
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    rect->sizeDelta = {200, 100};
    rect->SetPosition({500, 300, 0});
    rect->SetLocalEulerAngles({0, 0, 90});
    RectInfo info(*rect);
    // The quarter turn swaps the half extents to 50 in x and 100 in y around (500, 300), which
    // gives 450 to 550 and 200 to 400. The world width is therefore 100, although the rectangle
    // itself is 200 wide.
    EXPECT_NEAR(info.minX, 450, 1e-3);
    EXPECT_NEAR(info.maxX, 550, 1e-3);
    EXPECT_NEAR(info.minY, 200, 1e-3);
    EXPECT_NEAR(info.maxY, 400, 1e-3);
    EXPECT_NEAR(info.WorldWidth(), 100, 1e-3);
    EXPECT_NEAR(info.CenterPos().x, 500, 1e-3);
    EXPECT_NEAR(info.LeftTop().y, 400, 1e-3);
}

// A canvas drawn every frame holding a line, a follower, a still skeleton and an image: a frame
// with no change builds no mesh, and each change builds only the meshes it touches.
class LineCanvasTest : public UiTest {
protected:
    // Leaves a scene in which nothing moves, so that a rebuild counted later comes from the change
    // a case makes.
    void SetUp() override {
        UiTest::SetUp();
        WriteContent("Resources/Skeletons/Two.skeleton.json", TwoAnimationSkeleton());
        sprite = Sprite::Create(&texture, {0, 0, 32, 64});
        other = Sprite::Create(&texture, {32, 0, 32, 32});
        Box("Image", {-300, 0}, {100, 100})->gameObject()->GetComponent<Image>()->sprite = Ptr<Sprite>(sprite.get());
        line = Box("Line", {}, {400, 400}, nullptr, false)->gameObject()->AddComponent<GraphicLine>();
        line->sprite = Ptr<Sprite>(sprite.get());
        line->begin = Ptr<Transform>(Box("Begin", {-100, -100}, {1, 1}, nullptr, false));
        line->end = Ptr<Transform>(Box("End", {100, 50}, {1, 1}, nullptr, false));
        line->middle.push_back(Ptr<Transform>(Box("Middle", {0, 0}, {1, 1}, nullptr, false)));
        // A line that pulls its middle would go on building while the middle glides, which would
        // blur the counts of the cases.
        line->middleSetSelf = true;
        line->num = 20;
        follow = Box("Follow", {}, {400, 400}, nullptr, false)->gameObject()->AddComponent<GraphicLineFollow>();
        follow->graphicLine = Ptr<GraphicLine>(line);
        follow->topRate = 0.5f;
        GameObject* badge = GameObject::Create("Badge", canvas->transform(), true);
        // Inactive until its skeleton data is set, so the graphic first becomes active with
        // something to show.
        badge->SetActive(false);
        auto* skeletonGraphic = badge->AddComponent<SkeletonGraphic>();
        skeletonGraphic->skeletonDataAsset = Ptr<SkeletonDataAsset>(Resources::Load<SkeletonDataAsset>("Skeletons/Two"));
        badge->SetActive(true);
        // These frames take up the first builds, so counting starts with none pending.
        Step(3);
    }

public:
    // Public because the case functions reach these members through a LineCanvasTest reference; a
    // test class derived from it may not use protected members of its base that way.
    Texture2D texture{64, 64};
    std::unique_ptr<Sprite> sprite, other;
    GraphicLine* line = nullptr;
    GraphicLineFollow* follow = nullptr;
};

TEST_F(LineCanvasTest, EachChangeOfALineBuildsOnlyTheMeshesItTouches) {
    struct Case {
        const char* name;
        std::function<void(LineCanvasTest&)> change;
        std::uint64_t rebuilds;  // the line's and its follower's
    };
    // A change to the curve or to the texture mapping reaches the follower too and counts 2.
    // Width, colour, visibility and rect size concern the line's own mesh and count 1, as do the
    // follower's own settings. When the line is destroyed, the follower is the one left to build.
    const Case cases[] = {
        {"nothing", [](LineCanvasTest&) {}, 0},
        {"end moved",
         [](LineCanvasTest& t) {
             t.line->end->SetPosition(t.line->end->position() + Vector3{0, 30, 0});
         },
         2},
        {"end moved less than the sampling's tolerance",
         [](LineCanvasTest& t) {
             t.line->end->SetPosition(t.line->end->position() + Vector3{0, 1e-7f, 0});
         },
         0},
        {"middle moved by others",
         [](LineCanvasTest& t) {
             t.line->middle[0]->SetPosition({0, 80, 0});
         },
         2},
        {"line's own object moved",
         [](LineCanvasTest& t) {
             t.line->rectTransform()->anchoredPosition = {20, 0};
         },
         2},
        {"width", [](LineCanvasTest& t) { t.line->width = 9; }, 1},
        {"colour",
         [](LineCanvasTest& t) {
             t.line->color = {1, 0, 0, 1};
         },
         1},
        {"hidden", [](LineCanvasTest& t) { t.line->isShow = false; }, 1},
        {"texture along u", [](LineCanvasTest& t) { t.line->isHorizontal = true; }, 2},
        {"sprite", [](LineCanvasTest& t) { t.line->sprite = Ptr<Sprite>(t.other.get()); }, 2},
        {"rect size",
         [](LineCanvasTest& t) {
             t.line->rectTransform()->sizeDelta = {300, 300};
         },
         1},
        {"follower's share", [](LineCanvasTest& t) { t.follow->topRate = 0.8f; }, 1},
        {"follower's lock", [](LineCanvasTest& t) { t.follow->lockType = GraphicLineFollow::LockPoint::LockBottom; }, 1},
        {"follower's width", [](LineCanvasTest& t) { t.follow->width = 2; }, 1},
        {"followed line gone", [](LineCanvasTest& t) { DestroyImmediate(t.line->gameObject()); }, 1},
        {"control point gone", [](LineCanvasTest& t) { DestroyImmediate(t.line->middle[0]->gameObject()); }, 1},
    };
    for (const Case& c : cases) {
        // The test framework runs these around the whole test, not around a loop pass, so they are
        // called here to give every case a new scene. The pointers in the fixture are renewed with
        // it.
        TearDown();
        SetUp();
        c.change(*this);
        EXPECT_EQ(RebuildsOver(1), c.rebuilds) << c.name;
        // A change must be used up by its first frame; a mesh still marked as changed would build
        // again here.
        EXPECT_EQ(RebuildsOver(3), 0u) << c.name << ", frames after";
        // In one case the line has been destroyed and the raw pointer is stale, so the object is
        // looked up by name before the pointer is used.
        if (GameObject::Find("Canvas/Line")) ExpectKeptMeshIsFresh(line, c.name);
        ExpectKeptMeshIsFresh(follow, c.name);
    }
}

TEST_F(LineCanvasTest, LinesThatPullTheirMiddlesBuildUntilTheMiddlesArrive) {
    line->middleSetSelf = false;
    // Puts the middle away from its place between the ends, so it has a distance to glide.
    line->middle[0]->SetPosition(line->begin->position());
    std::uint64_t moving = RebuildsOver(5);
    EXPECT_EQ(moving, 10u);  // the line and its follower, each frame while the middle glides
    // Once it stands at its place the frames build nothing.
    Step(600);
    // Each frame covers a share of the distance still left, so the steps shrink and arrival takes
    // many frames.
    EXPECT_EQ(RebuildsOver(3), 0u);
    ExpectKeptMeshIsFresh(line, "arrived");
}

}  // namespace
}  // namespace kesh::test
