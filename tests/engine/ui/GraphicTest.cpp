/*
 * Checks the meshes that UI graphics build, the points where they take pointers, and how often
 * they build again. The GraphicTest cases build one 200 x 100 image's mesh on demand through
 * BuildMesh and compare its area, corners and texture coordinates with worked numbers. Hit tests
 * ask the image itself and the event system. MeshRebuildTest runs whole frames instead and reads
 * running counters before and after one change, so its scene has to be settled before a count
 * starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace kesh {
namespace {

using test::UiTest;

// Adds up half the absolute cross product of two edges of each triangle, so winding does not
// matter, z is ignored and overlapping triangles count twice. A 200 x 100 quad is two triangles of
// 10000, giving 20000.
float MeshArea(const VertexHelper& vh) {
    float area = 0;
    // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap to a huge number
    // for the empty mesh that a fill amount of 0 may give.
    for (size_t i = 0; i + 2 < vh.indices.size(); i += 3) {
        Vector3 a = vh.vertices[vh.indices[i]].position, b = vh.vertices[vh.indices[i + 1]].position,
                c = vh.vertices[vh.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

class GraphicTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        texture = std::make_unique<Texture2D>(64, 64);
        sprite = Sprite::Create(texture.get(), {0, 0, 40, 20}, {0.5f, 0.5f}, 100);
        image = Box("Image", {0, 0}, {200, 100})->gameObject()->GetComponent<Image>();
        // The fixture's unique_ptr owns the sprite; the image is handed a Ptr made from the raw
        // pointer.
        image->sprite = Ptr<Sprite>(sprite.get());
    }
    // Builds into a new helper on each call, so vertices from an earlier setting cannot add to the
    // next count. Mesh effects on the same object take part too, as the shadow and triangle cases
    // rely on.
    VertexHelper Build() {
        VertexHelper vh;
        image->BuildMesh(vh);
        return vh;
    }
    // Declared before the sprite so that it is destroyed after it: members go in reverse order,
    // and the sprite was made from this texture's raw pointer.
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Sprite> sprite;
    Image* image = nullptr;
};

TEST_F(GraphicTest, FilledImageCoversTheFilledShareOfItsRect) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;  // of the 200 x 100 rectangle; radial fills sweep the unit square, then stretch
    };
    // Shares follow from the swept angle in the unit square. Radial90 at 0.25 sweeps 22.5 degrees,
    // a triangle with legs 1 and tan(22.5) = 0.4142, so 0.2071; at 0.5 it reaches the diagonal and
    // covers half. Radial360 at 0.25 is one quadrant.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.25f, 0.25f},  {FillMethod::Vertical, 1, true, 0.6f, 0.6f},
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f},   {FillMethod::Radial360, 2, false, 0.5f, 0.5f},
        {FillMethod::Radial360, 3, true, 1.0f, 1.0f},     {FillMethod::Radial180, 0, true, 0.5f, 0.5f},
        {FillMethod::Radial180, 1, false, 1.0f, 1.0f},    {FillMethod::Radial90, 0, true, 0.5f, 0.5f},
        {FillMethod::Radial90, 2, false, 0.25f, 0.2071f}, {FillMethod::Radial360, 0, true, 0.0f, 0.0f},
    };
    image->type = ImageType::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) + " amount " +
                     std::to_string(c.amount));
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        // 20000 is the full 200 x 100 rectangle; stretching the unit square scales areas evenly,
        // so the share stays the same after it.
        EXPECT_NEAR(MeshArea(Build()) / 20000.f, c.share, 1e-3f);
    }
}

// A quarter of 200 is a strip 50 wide. Origin 1 ties it to the right edge at x = 100, so it starts
// at x = 50.
TEST_F(GraphicTest, HorizontalFillFromTheRightKeepsTheRightEdge) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = 1;
    image->fillAmount = 0.25f;
    VertexHelper vh = Build();
    // Stops the test here on a wrong count, since the lines below index up to vertex 2, the quad's
    // upper right corner.
    ASSERT_EQ(vh.vertices.size(), 4u);
    EXPECT_EQ(vh.vertices[0].position.x, 50);
    EXPECT_EQ(vh.vertices[2].position.x, 100);
    // UVs follow: the right quarter of the sprite (u from 30/64 to 40/64).
    EXPECT_NEAR(vh.vertices[0].uv0.x, 30.f / 64, 1e-5f);
    EXPECT_NEAR(vh.vertices[2].uv0.x, 40.f / 64, 1e-5f);
}

TEST_F(GraphicTest, SlicedKeepsBordersAndTiledRepeats) {
    sprite->border = {5, 5, 5, 5};
    image->type = ImageType::Sliced;
    VertexHelper vh = Build();
    // The borders cut the image into 3 x 3 quads with 4 vertices each, none shared between
    // neighbours: 9 * 4 = 36.
    EXPECT_EQ(vh.vertices.size(), 36u);
    // The nine quads together still cover the whole rectangle, without gaps or overlaps.
    EXPECT_NEAR(MeshArea(vh), 20000, 1e-2f);
    // Corner quads are border-sized: 5 sprite pixels at 1 pixel per canvas unit.
    EXPECT_EQ(vh.vertices[2].position, (Vector3{-95, -45, 0}));
    // Dropping the middle quad leaves the eight of the frame: 8 * 4 = 32.
    image->fillCenter = false;
    EXPECT_EQ(Build().vertices.size(), 32u);

    image->type = ImageType::Tiled;
    // Without borders the whole 40 x 20 sprite is the repeated tile.
    sprite->border = {};
    vh = Build();
    // 40 x 20 tiles over 200 x 100: 5 x 5.
    EXPECT_EQ(vh.vertices.size(), 100u);
    // A width of 50 holds one full tile of 40 and a cut one of 10, in a single row: two quads, 8
    // vertices. Vertex 6 is the second quad's upper right corner.
    image->rectTransform()->sizeDelta = {50, 20};
    vh = Build();
    ASSERT_EQ(vh.vertices.size(), 8u);
    // The cut tile shows the left quarter of the sprite.
    EXPECT_NEAR(vh.vertices[6].uv0.x, 10.f / 64, 1e-5f);
}

TEST_F(GraphicTest, PreserveAspectAndNativeSize) {
    image->preserveAspect = true;
    image->rectTransform()->sizeDelta = {100, 100};
    VertexHelper vh = Build();
    // A 2:1 sprite in a square: full width, half height, centred.
    EXPECT_EQ(vh.vertices[0].position, (Vector3{-50, -25, 0}));
    EXPECT_EQ(vh.vertices[2].position, (Vector3{50, 25, 0}));
    // Takes the sprite's own 40 x 20 pixels at one pixel per canvas unit, replacing the 100 x 100
    // set above.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta, (Vector2{40, 20}));
}

// Effects put their copies before the mesh they were given, so the graphic draws on top. One
// shadow turns 4 vertices into 8, and the outline's four copies turn 4 into 20.
TEST_F(GraphicTest, ShadowAndOutlineAddCopiesUnderTheMesh) {
    auto* shadow = image->gameObject()->AddComponent<Shadow>();
    shadow->effectDistance = {3, -2};
    VertexHelper vh = Build();
    ASSERT_EQ(vh.vertices.size(), 8u);
    EXPECT_EQ(vh.indices.size(), 12u);
    // The copy's lower left corner is the image's (-100, -50) moved by (3, -2).
    EXPECT_EQ(vh.vertices[0].position, (Vector3{-97, -52, 0}));
    EXPECT_EQ(vh.vertices[0].color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(vh.vertices[4].position, (Vector3{-100, -50, 0}));
    // The copy's triangles come first and point at the copy.
    EXPECT_EQ(vh.indices[0], 0);
    // The image's own triangles start after the copy's six indices, and theirs are shifted by the
    // copy's four vertices.
    EXPECT_EQ(vh.indices[6], 4);
    // Switched off first, because an outline over the shadowed mesh would copy its 8 vertices as
    // well and give 40.
    shadow->SetEnabled(false);
    image->gameObject()->AddComponent<Outline>();
    EXPECT_EQ(Build().vertices.size(), 20u);
}

// A custom hit filter: only the left half of its graphic takes pointers.
class LeftHalfFilter : public MonoBehaviour, public ICanvasRaycastFilter {
    KESH_OBJECT(LeftHalfFilter, MonoBehaviour)
public:
    float splitX = 0;
    // Compares in screen pixels, so splitX has to be a screen coordinate too. A point exactly on
    // the split is refused.
    bool IsRaycastLocationValid(Vector2 sp) const override { return sp.x < splitX; }
};

// A custom mesh: a triangle instead of the quad.
class TriangleMesh : public MonoBehaviour, public IMeshModifier {
    KESH_OBJECT(TriangleMesh, MonoBehaviour)
public:
    // Keeps the first triangle by cutting both lists to three. This needs a mesh of at least three
    // vertices whose first triangle uses vertices 0 to 2, as the image's quad does; other indices
    // would point past the end.
    void ModifyMesh(VertexHelper& vh) override {
        vh.indices.resize(3);
        vh.vertices.resize(3);
    }
};

}  // namespace
}  // namespace kesh

// These stand at global scope and name the types in full, so the namespaces close before them and
// open again after. A type in the unnamed namespace is still reachable as kesh::LeftHalfFilter.
KESH_TYPE(kesh::LeftHalfFilter) {}
KESH_TYPE(kesh::TriangleMesh) {}

namespace kesh {
namespace {

TEST_F(GraphicTest, CustomHitFilterAndMeshModifier) {
    auto* filter = image->gameObject()->AddComponent<LeftHalfFilter>();
    filter->splitX = ScreenAt({0, 0}).x;
    EXPECT_TRUE(image->Raycast(ScreenAt({-50, 0})));
    EXPECT_FALSE(image->Raycast(ScreenAt({50, 0})));
    // The canvas raycaster applies the same filter.
    Step();
    // Asks the whole event system rather than the image and returns the number of hits; the image
    // is the one graphic here, so 1 or 0.
    auto hitsAt = [](Vector2 at) {
        PointerEventData data(EventSystem::current());
        data.position = at;
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(data, hits);
        return hits.size();
    };
    EXPECT_EQ(hitsAt(ScreenAt({-50, 0})), 1u);
    EXPECT_EQ(hitsAt(ScreenAt({50, 0})), 0u);
    // A disabled filter is no longer asked, so the right half takes pointers again.
    filter->SetEnabled(false);
    EXPECT_TRUE(image->Raycast(ScreenAt({50, 0})));
    image->gameObject()->AddComponent<TriangleMesh>();
    // The triangle is half of the 200 x 100 quad: 10000.
    EXPECT_NEAR(MeshArea(Build()), 10000, 1e-2f);
}

TEST_F(GraphicTest, RotatedGraphicsAreHitInsideTheirOwnShape) {
    image->rectTransform()->sizeDelta = {100, 100};
    image->transform()->SetLocalEulerAngles({0, 0, 45});
    Step();
    PointerEventData data(EventSystem::current());
    struct Case {
        Vector2 at;
        size_t hits;
    };
    // A diamond of half-diagonal 70.7: its bounding box corner (60, 60) lies outside it.
    const Case cases[] = {{{0, 0}, 1}, {{65, 0}, 1}, {{0, -65}, 1}, {{60, 60}, 0}, {{40, 40}, 0}, {{30, 30}, 1}};
    // In the turned square a point is inside while |x| + |y| stays under 70.7: (30, 30) sums to 60
    // and hits, (40, 40) sums to 80 and misses.
    for (const Case& c : cases) {
        data.position = ScreenAt(c.at);
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(data, hits);
        EXPECT_EQ(hits.size(), c.hits) << c.at.x << "," << c.at.y;
        EXPECT_EQ(image->Raycast(data.position), c.hits == 1) << c.at.x << "," << c.at.y;
    }
}

TEST_F(GraphicTest, RawImageUvRectFlipsToTopDownTextureRows) {
    auto* raw = Box("Raw", {0, 0}, {10, 10}, nullptr, false)->gameObject()->AddComponent<RawImage>();
    raw->uvRect = {0.25f, 0.5f, 0.5f, 0.5f};
    VertexHelper vh;
    raw->BuildMesh(vh);
    EXPECT_EQ(vh.vertices[0].uv0, (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(vh.vertices[2].uv0, (Vector2{0.75f, 0.0f}));
}

// A canvas of a few graphics drawn every frame: meshes are built again only for what changed.
class MeshRebuildTest : public UiTest {
protected:
    // The scene holds five graphics: the image, the label, two cells sized by the row, and a
    // backdrop stretched over the canvas. The row itself has none. The expected counts in the
    // change table follow from which of these five a change reaches.
    void SetUp() override {
        UiTest::SetUp();
        texture = std::make_unique<Texture2D>(64, 64);
        sprite = Sprite::Create(texture.get(), {0, 0, 40, 20}, {0.5f, 0.5f}, 100);
        other = Sprite::Create(texture.get(), {0, 20, 40, 20}, {0.5f, 0.5f}, 100);
        image = Box("Image", {-200, 0}, {200, 100})->gameObject()->GetComponent<Image>();
        image->sprite = Ptr<Sprite>(sprite.get());
        shadow = image->gameObject()->AddComponent<Shadow>();
        label = Box("Label", {200, 0}, {300, 80}, nullptr, false)->gameObject()->AddComponent<Text>();
        label->text = "hello";
        RectTransform* row = Box("Row", {0, -200}, {400, 100}, nullptr, false);
        group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        Box("Cell A", {}, {50, 50}, row);
        Box("Cell B", {}, {50, 50}, row);
        RectTransform* backdrop = Box("Backdrop", {}, {}, nullptr);
        backdrop->anchorMin = {0, 0};
        backdrop->anchorMax = {1, 1};
        LayoutRebuilder::onLayoutRebuilt().Add(Delegate<void(RectTransform*)>(this, "count", [this](RectTransform*) { ++layouts; }));
        // Lets the first layout and the first mesh builds finish before a test starts counting.
        Step(2);
    }
    void TearDown() override {
        // The listener captures this fixture and sits in a list reached through a static function,
        // so it must go before the fixture does.
        LayoutRebuilder::onLayoutRebuilt().Clear();
        UiTest::TearDown();
    }
    // Screen items drawn with `colour` (the image's tint shows in its vertices).
    int DrawnWithColour(Color colour) const {
        int n = 0;
        // Looks at the first vertex alone. With a shadow that would be the shadow's copy, so the
        // caller switches the shadow off first.
        for (const ScreenDrawItem& item : DrawList::Current().Screen())
            if (!item.mesh.vertices.empty() && item.mesh.vertices[0].color == colour) ++n;
        return n;
    }

public:
    // Public for the change table's functions.
    using UiTest::Step;
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Sprite> sprite, other;
    Image* image = nullptr;
    Shadow* shadow = nullptr;
    Text* label = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    Canvas* canvasOf() const { return canvas; }
    int layouts = 0;
};

// Two entries show the difference between field and setter: writing text directly builds one mesh,
// while SetText also asks for a layout. Padding resizes both cells, hence two meshes. A new canvas
// scale changes the size of the stretched backdrop alone, hence one.
TEST_F(MeshRebuildTest, EachKindOfChangeRebuildsOnlyTheMeshesItTouches) {
    struct Case {
        const char* name;
        std::function<void(MeshRebuildTest&)> change;
        int meshes, layoutRebuilds;
    };
    const Case cases[] = {
        {"nothing", [](MeshRebuildTest&) {}, 0, 0},
        {"text", [](MeshRebuildTest& t) { t.label->text = "goodbye"; }, 1, 0},
        {"text through the setter", [](MeshRebuildTest& t) { t.label->SetText("again"); }, 1, 1},
        {"label font size", [](MeshRebuildTest& t) { t.label->fontSize = 30; }, 1, 0},
        {"colour",
         [](MeshRebuildTest& t) {
             t.image->color = {1, 0, 0, 1};
         },
         1, 0},
        {"selectable tint",
         [](MeshRebuildTest& t) {
             t.image->stateColor = {0.5f, 0.5f, 0.5f, 1};
         },
         1, 0},
        {"sprite", [](MeshRebuildTest& t) { t.image->sprite = Ptr<Sprite>(t.other.get()); }, 1, 0},
        {"image type", [](MeshRebuildTest& t) { t.image->type = ImageType::Filled; }, 1, 0},
        {"rect size",
         [](MeshRebuildTest& t) {
             t.image->rectTransform()->sizeDelta = {120, 60};
         },
         1, 0},
        {"position only",
         [](MeshRebuildTest& t) {
             // A move leaves the size alone, and mesh vertices are relative to the rectangle, so
             // the kept mesh still fits.
             t.image->rectTransform()->anchoredPosition = {-300, 10};
         },
         0, 0},
        {"layout padding", [](MeshRebuildTest& t) { t.group->padding.left = 40; }, 2, 1},
        {"mesh effect field",
         [](MeshRebuildTest& t) {
             t.shadow->effectDistance = {3, -3};
         },
         1, 0},
        {"mesh effect disabled", [](MeshRebuildTest& t) { t.shadow->SetEnabled(false); }, 1, 0},
        {"graphic disabled", [](MeshRebuildTest& t) { t.image->SetEnabled(false); }, 0, 1},
        {"graphic enabled again",
         [](MeshRebuildTest& t) {
             t.image->SetEnabled(false);
             // The frame in between makes the layout run for the switching off; switching on
             // brings the second one, so two are expected.
             t.Step();
             t.image->SetEnabled(true);
         },
         1, 2},
        {"canvas scale", [](MeshRebuildTest& t) { t.canvasOf()->SetScaleFactor(2); }, 1, 0},
        {"sprite texture destroyed", [](MeshRebuildTest& t) { t.texture.reset(); }, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a new scene, so one change cannot leak into the next. The calls stay
        // paired: the first TearDown closes the framework's own SetUp, and the framework's
        // TearDown closes the last SetUp.
        TearDown();
        SetUp();
        std::uint64_t before = Graphic::MeshRebuildCount();
        // Reset after SetUp, whose frames also run layouts that the listener counts.
        layouts = 0;
        c.change(*this);
        Step();
        EXPECT_EQ(Graphic::MeshRebuildCount() - before, static_cast<std::uint64_t>(c.meshes)) << c.name;
        EXPECT_EQ(layouts, c.layoutRebuilds) << c.name;
        // The next frame without a change builds nothing.
        before = Graphic::MeshRebuildCount();
        Step();
        EXPECT_EQ(Graphic::MeshRebuildCount() - before, 0u) << c.name << ", frame after";
    }
}

TEST_F(MeshRebuildTest, KeptMeshesStillDrawWhatChangedAroundThem) {
    // A canvas group fade and a move change the drawn vertices without building the mesh again.
    shadow->SetEnabled(false);
    auto* fade = image->gameObject()->AddComponent<CanvasGroup>();
    fade->alpha = 0.5f;
    // Lets the effects of the disabled shadow and the new group pass before the count is taken.
    Step();
    std::uint64_t before = Graphic::MeshRebuildCount();
    image->rectTransform()->anchoredPosition = {-100, 0};
    Step();
    EXPECT_EQ(Graphic::MeshRebuildCount(), before);
    // The image's white times the group's 0.5 alpha; the graphics outside the group keep their
    // full alpha.
    EXPECT_EQ(DrawnWithColour({1, 1, 1, 0.5f}), 1);
    bool moved = false;
    for (const ScreenDrawItem& item : DrawList::Current().Screen())
        if (item.mesh.vertices.size() == 4 && item.mesh.vertices[0].color.a == 0.5f) {
            // The image's left edge at -200 from the centre of a 1280-wide screen, in design pixels.
            float left = item.mesh.vertices[0].position.x;
            // The image is 200 wide and centred at -100, so its left edge is at -200: (640 - 200)
            // * 1.5 = 660 design pixels.
            moved = std::fabs(left - (640 - 200) * 1920.0f / 1280.0f) < 0.5f;
        }
    EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace kesh
