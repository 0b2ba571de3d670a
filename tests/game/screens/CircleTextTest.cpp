/*
 * Checks how text is laid along a circle, from the bare vertex function to components on live
 * labels. BendQuadsOntoCircle gets handmade quads and is compared with exact angles, while the
 * component tests keep a straight mesh as the baseline for the bent one. The image variants also
 * work out a position per character and put marker objects there once, after which `_initialized`
 * is set.
 */
#include "game/screens/CircleText.h"

#include <cmath>
#include <numbers>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

namespace {

// One quad of `half` half-size centred at (x, y), corners in mesh order.
void AddQuad(VertexHelper& vh, float x, float y, float half = 5) {
    UIVertex q[4];
    // Bottom left, top left, top right, bottom right. The tangent check below depends on this
    // order when it takes corner 0 to corner 3 as the bottom edge.
    q[0].position = {x - half, y - half, 0};
    q[1].position = {x - half, y + half, 0};
    q[2].position = {x + half, y + half, 0};
    q[3].position = {x + half, y - half, 0};
    vh.AddUIVertexQuad(q);
}

// The mean of the four corners, which remains the centre when a quad is turned. It needs each quad
// to occupy four consecutive vertices.
Vector3 Centre(const VertexHelper& vh, int quad) {
    Vector3 sum;
    for (int k = 0; k < 4; ++k) sum += vh.vertices[static_cast<size_t>(quad * 4 + k)].position;
    return sum * 0.25f;
}

}  // namespace

TEST(CircleTextBend, CharactersFollowTheCircleBelowTheLine) {
    struct Case {
        float x, spaceCoff;
    };
    const int radius = 100;
    for (Case c : {Case{0, 1}, Case{50, 1}, Case{-80, 1}, Case{50, 2}}) {
        VertexHelper vh;
        AddQuad(vh, c.x, 7);
        std::vector<Vector3> centres;
        BendQuadsOntoCircle(vh, radius, c.spaceCoff, &centres);
        // x is taken as arc length from the top of the circle, clockwise. For x = 50 and spaceCoff
        // 1 that is 50 / 100 = 0.5 rad, so the centre lands near (47.9, -5.2). With spaceCoff 2
        // the same x turns by 1 rad.
        float a = std::numbers::pi_v<float> / 2 - c.spaceCoff * c.x / radius;
        // The centre lands on the circle round (0, 7 - radius), at angle a.
        EXPECT_NEAR(centres[0].x, radius * std::cos(a), 1e-3f) << c.x;
        EXPECT_NEAR(centres[0].y, 7 - radius + radius * std::sin(a), 1e-3f) << c.x;
        EXPECT_NEAR(Centre(vh, 0).x, centres[0].x, 1e-4f);
        // The quad turns with the circle: its bottom edge is tangent to it.
        Vector3 edge = vh.vertices[3].position - vh.vertices[0].position;
        // For x = 50 the edge slopes by -0.5 rad, falling to the right, and for x = -80 it rises
        // by 0.8 rad.
        EXPECT_NEAR(std::atan2(edge.y, edge.x), a - std::numbers::pi_v<float> / 2, 1e-4f) << c.x;
    }
    VertexHelper few;
    few.AddVert({1, 2, 0}, {}, {});
    BendQuadsOntoCircle(few, radius, 1, nullptr);  // fewer than four vertices: nothing
    EXPECT_EQ(few.vertices[0].position, (Vector3{1, 2, 0}));
}

class CircleTextTest : public EngineTest {};

TEST_F(CircleTextTest, EffectBendsALabelAndRadiusZeroLeavesItStraight) {
    GameObject* canvasGo = GameObject::Create("Canvas", nullptr, true);
    canvasGo->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Label", canvasGo->transform(), true);
    static_cast<RectTransform*>(go->transform())->sizeDelta = {1000, 100};
    auto* text = go->AddComponent<Text>();
    text->fontSize = 30;
    text->SetText("ABCDEFGH");
    // Taken before the CircleText is added, as builds after that go through the effect.
    auto straight = text->BuildTextMeshes();
    auto* circle = go->AddComponent<CircleText>();
    // The angle is an arc length over the radius, so 0 has no usable angle and must leave the mesh
    // untouched.
    circle->radius = 0;
    EXPECT_EQ(text->BuildTextMeshes()[0].vh.vertices[0].position, straight[0].vh.vertices[0].position);
    circle->radius = 120;
    auto bent = text->BuildTextMeshes();
    ASSERT_EQ(bent[0].vh.currentVertCount(), straight[0].vh.currentVertCount());
    // The outer characters sink below the line.
    const int last = bent[0].vh.currentVertCount() / 4 - 1;
    EXPECT_LT(Centre(bent[0].vh, last).y, Centre(straight[0].vh, last).y - 1);
    EXPECT_LT(Centre(bent[0].vh, 0).y, Centre(straight[0].vh, 0).y - 1);
}

TEST_F(CircleTextTest, ImageVariantPlacesOneMarkerPerCharacterOnce) {
    GameObject* canvasGo = GameObject::Create("Canvas", nullptr, true);
    canvasGo->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Label", canvasGo->transform(), true);
    auto* text = go->AddComponent<Text>();
    text->SetText("abc");
    GameObject* marker = GameObject::Create("Marker", canvasGo->transform(), true);
    auto* circle = go->AddComponent<CircleTextAndImage>();
    circle->bg = marker;
    text->BuildTextMeshes();
    // The mesh build comes first because the markers are placed from its characters, in the frames
    // that follow.
    Step(2);
    EXPECT_TRUE(circle->_initialized);
    ASSERT_EQ(circle->iPos.size(), 3u);
    // Three characters need three markers: the original takes the first character, as the next
    // check shows, and two copies take the rest.
    EXPECT_EQ(canvasGo->transform()->Children().size(), 2u + 2u);  // label, marker and two copies
    EXPECT_EQ(marker->transform()->position(), go->transform()->position() + circle->iPos[0]);
    text->SetText("abcd");
    text->BuildTextMeshes();
    Step(2);
    // Placing the markers again for four characters would add children. The count stays at 4
    // because this happens once only.
    EXPECT_EQ(canvasGo->transform()->Children().size(), 4u);
}

TEST_F(CircleTextTest, TextMeshCharactersBendOnceBeforeEachDraw) {
    GameObject* go = GameObject::Create("Ring");
    auto* label = go->AddComponent<TextMeshLabel>();
    label->settings.rectSize = {2000, 200};
    label->SetText("ABCDEF");
    auto* ring = go->AddComponent<CircleTextMesh>();
    ring->radius = 200;
    Step(1);
    // Lays the characters out straight again, undoing any bend from the step above, so that the
    // copy below is a true baseline.
    label->ForceMeshUpdate();
    TextInfo straight = label->textInfo;
    ring->RingText(*label);
    TextInfo bent = label->textInfo;
    ring->RingText(*label);  // already bent: unchanged
    for (size_t i = 0; i < bent.characterInfo.size(); ++i)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(label->textInfo.characterInfo[i].vertices[k], bent.characterInfo[i].vertices[k]);
    // Each vertex keeps its distance from the circle's centre (its y above it) and turns by x as arc length.
    Vector3 c;
    // Averages the corners of all visible characters. The circle's centre lies one radius, 200,
    // below this mean.
    int n = 0;
    for (const auto& ch : straight.characterInfo)
        if (ch.isVisible)
            for (const Vector3& v : ch.vertices) {
                c += v;
                ++n;
            }
    c = c * (1.f / static_cast<float>(n));
    const auto& v0 = straight.characterInfo[5].vertices[2];
    const auto& b0 = bent.characterInfo[5].vertices[2];
    // A corner 10 above the mean has r = 210, so the tops of letters run on a wider circle than
    // their feet.
    float r = v0.y - (c.y - 200);
    // A fraction of a full turn: x over the circumference. For x = 100 the angle below comes to
    // 100 / 200 = 0.5 rad, measured from the top, hence sine for x and cosine for y.
    float theta = v0.x / (2 * std::numbers::pi_v<float> * 200);
    EXPECT_NEAR(b0.x, c.x + std::sin(theta * 2 * std::numbers::pi_v<float>) * r, 1e-2f);
    EXPECT_NEAR(b0.y, c.y - 200 + std::cos(theta * 2 * std::numbers::pi_v<float>) * r, 1e-2f);
    // Destroyed before its text: the text draws on without it.
    DestroyImmediate(ring);
    label->SetText("G");
    // The new text is built and drawn in this step, which would call into the destroyed ring if it
    // were still attached to the label.
    Step(1);
}

TEST_F(CircleTextTest, TextMeshImageVariantPlacesRootByLineCount) {
    struct Case {
        const char* text;
        Vector2 root;
        size_t markers;
    };
    // ABC gives 3 - 1 = 2 markers. AB and CD on two lines give 4 - 1 = 3, so the line break takes
    // no marker.
    for (Case c : {Case{"ABC", {0, 26}, 2}, Case{"AB\nCD", {0, 83}, 3}}) {
        GameObject* go = GameObject::Create("Ring");
        auto* label = go->AddComponent<TextMeshLabel>();
        label->settings.rectSize = {2000, 400};
        label->SetText(c.text);
        auto* ring = go->AddComponent<CircleTextMeshAndImage>();
        ring->radius = 200;
        GameObject* rootGo = GameObject::Create("Root", nullptr, true);
        ring->root = static_cast<RectTransform*>(rootGo->transform());
        // Holds nothing but markers, so its child count is their number: for ABC the original and
        // one copy.
        GameObject* holder = GameObject::Create("Markers");
        GameObject* marker = GameObject::Create("Marker", holder->transform());
        ring->bg = marker;
        Step(2);
        EXPECT_EQ(ring->root->anchoredPosition, c.root) << c.text;
        EXPECT_TRUE(ring->_initialized);
        // One marker for every character but the last.
        EXPECT_EQ(holder->transform()->Children().size(), ring->vPos.size()) << c.text;
        EXPECT_EQ(ring->vPos.size(), c.markers) << c.text;
        DestroyImmediate(go);
        // The holder and the root are not children of the label, so each has to be destroyed
        // separately before the next row.
        DestroyImmediate(holder);
        DestroyImmediate(rootGo);
    }
}

}  // namespace kesh::test
