// Small UI components: the curved-text mesh effect and its markers, the collider-shaped image
// hit test, and the scroll view that keeps its scrollbar handles at size 0.

#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "framework/media/text/CurveAnimText.h"
#include "framework/media/widgets/Collider2DImage.h"
#include "framework/media/widgets/KeshScrollRect.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

// One character quad from x 0 to 20, y 0 to 30 (or nothing).
class QuadGraphic : public Graphic {
    KESH_OBJECT(QuadGraphic, Graphic)
public:
    bool empty = false;
    float width = 20;

protected:
    // The corners run around the quad from the bottom left, giving four shared vertices and two
    // triangles. Clearing first matters because a test may pass the same helper again, and it also
    // makes the empty case a mesh without vertices.
    void OnPopulateMesh(VertexHelper& vh) override {
        vh.Clear();
        if (empty) return;
        UIVertex quad[4];
        const Vector3 corners[4] = {{0, 0, 0}, {0, 30, 0}, {width, 30, 0}, {width, 0, 0}};
        for (int i = 0; i < 4; ++i) quad[i].position = corners[i];
        vh.AddUIVertexQuad(quad);
    }
};

class SmallUITest : public EngineTest {
protected:
    // The effect sits on the same object as the graphic, so BuildMesh runs it after the quad is
    // made. The graphic comes back through the reference parameter, because tests change its
    // fields between builds.
    CurveAnimText* MakeCurve(QuadGraphic*& graphic) {
        GameObject* go = GameObject::Create("Text", nullptr, true);
        graphic = go->AddComponent<QuadGraphic>();
        auto* curve = go->AddComponent<CurveAnimText>();
        curve->strength = 10;
        return curve;
    }
};

// The effect turns the four shared vertices into a plain triangle list, so two triangles need 6
// vertices. The left corners stay at y 0 and 30, while the right ones rise by the strength to 10
// and 40.
TEST_F(SmallUITest, CurveRaisesTheRightEdgeByStrengthAndPlacesMarkers) {
    QuadGraphic* graphic = nullptr;
    auto* curve = MakeCurve(graphic);
    GameObject* markers = GameObject::Create("Markers");
    GameObject* tpl = GameObject::Create("Marker");
    curve->parent = Ptr<Transform>(markers->transform());
    curve->markerTemplate = Ptr<GameObject>(tpl);
    VertexHelper vh;
    graphic->BuildMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 6);
    EXPECT_EQ(vh.currentIndexCount(), 6);
    for (const auto& v : vh.vertices) {
        // A lifted bottom corner only reaches 10, so comparing with 30 still tells the top row
        // from the bottom row.
        float base = v.position.y >= 30 ? 30.0f : 0.0f;
        EXPECT_FLOAT_EQ(v.position.y, base + (v.position.x > 0 ? 10.0f : 0.0f)) << v.position.x;
    }
    EXPECT_TRUE(log.Contains("verts.Count:6"));
    ASSERT_EQ(markers->transform()->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        Transform* marker = markers->transform()->GetChild(i);
        EXPECT_EQ(marker->gameObject()->name, std::to_string(i));
        EXPECT_FLOAT_EQ(marker->localPosition().y, vh.vertices[static_cast<size_t>(i)].position.y);
    }
    // A second pass reuses the markers.
    VertexHelper again;
    graphic->BuildMesh(again);
    EXPECT_EQ(markers->transform()->childCount(), 6);
    // The markers are gone directly after the call, with no Step in between.
    curve->CleanIt();
    EXPECT_EQ(markers->transform()->childCount(), 0);
}

TEST_F(SmallUITest, CurveLeavesEmptyAndFlatMeshesUnbent) {
    QuadGraphic* graphic = nullptr;
    auto* curve = MakeCurve(graphic);
    graphic->empty = true;
    VertexHelper vh;
    // An empty mesh passes through the effect, which still logs its vertex count of 0.
    graphic->BuildMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 0);
    EXPECT_TRUE(log.Contains("verts.Count:0"));

    graphic->empty = false;
    // All corners now share one x, so there is no width to measure a position along the curve
    // against; the heights must stay exactly 0 or 30.
    graphic->width = 0;
    graphic->BuildMesh(vh);
    for (const auto& v : vh.vertices) EXPECT_TRUE(v.position.y == 0 || v.position.y == 30);

    curve->SetEnabled(false);
    graphic->width = 20;
    graphic->BuildMesh(vh);
    // Four vertices instead of six show that a disabled effect does not even expand the quad.
    EXPECT_EQ(vh.currentVertCount(), 4);  // the graphic's own quad
}

TEST_F(SmallUITest, ColliderImageHitsOnlyInsideItsCircle) {
    GameObject* go = GameObject::Create("Round", nullptr, true);
    go->transform()->SetPosition({100, 100, 0});
    // The collider has to be there before the image is added: the image picks it up on being added
    // and sizes its rectangle to the diameter, 2 * 50 = 100.
    go->AddComponent<CircleCollider2D>()->radius = 50;
    auto* image = go->AddComponent<Collider2DImage>();
    ASSERT_NE(image->_touchCollider.get(), nullptr);
    EXPECT_NEAR(image->rectTransform()->sizeDelta.x, 100, 1e-3f);
    EXPECT_NEAR(image->rectTransform()->sizeDelta.y, 100, 1e-3f);
    // Points 3 and 4 lie inside the 100 x 100 rectangle but outside the circle: (145, 145) is
    // about 63.6 from the centre and (56, 56) about 62.2, both above the radius 50. They fail if
    // only the rectangle is tested.
    struct Case {
        Vector2 point;
        bool hit;
    } cases[] = {{{100, 100}, true}, {{140, 100}, true}, {{145, 145}, false}, {{56, 56}, false}, {{160, 100}, false}};
    for (const auto& c : cases) EXPECT_EQ(image->Raycast(c.point), c.hit) << c.point.x << "," << c.point.y;
}

TEST_F(SmallUITest, ScrollViewKeepsHandleSizesAtZero) {
    GameObject* go = GameObject::Create("Scroll", nullptr, true);
    auto* scroll = go->AddComponent<KeshScrollRect>();
    auto* h = GameObject::Create("H", nullptr, true)->AddComponent<Scrollbar>();
    auto* v = GameObject::Create("V", nullptr, true)->AddComponent<Scrollbar>();
    h->SetSize(0.5f);
    v->SetSize(0.3f);
    scroll->horizontalScrollbar = Ptr<Scrollbar>(h);
    // The vertical bar is not assigned yet, so this call must cope with a missing scrollbar and
    // leave the loose one at 0.3.
    scroll->FixScrollBar();
    EXPECT_FLOAT_EQ(h->size(), 0);
    EXPECT_FLOAT_EQ(v->size(), 0.3f);
    scroll->verticalScrollbar = Ptr<Scrollbar>(v);
    // No direct call this time: an ordinary frame is enough to bring the newly assigned bar to 0.
    Step();
    EXPECT_FLOAT_EQ(v->size(), 0);
}

}  // namespace
}  // namespace kesh::test

// The macro is used outside the namespaces with the full name, which can still reach a class of an
// unnamed namespace within the same source file.
KESH_TYPE(kesh::test::QuadGraphic) {}
