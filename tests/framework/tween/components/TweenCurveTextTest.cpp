/*
 * Checks text bent along an arc, both through the tween that drives the strength and by handing
 * quads straight to the effect. The tween writes the strength to the effect it was given, the
 * graphic's mesh version rises, and the next built mesh shows the bend. A last test covers the
 * material float tween on UI graphics. Expected heights follow from the rectangle's width, so the
 * sizes set at the start of the tests matter to the numbers.
 */
#include "framework/tween/components/TweenCurveText.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "framework/tween/components/TweenMaterialFloat.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

using TweenCurveTextTest = test::TweenTest;

// Centres of the character quads of a built mesh.
std::vector<Vector3> QuadCentres(Graphic* g) {
    VertexHelper vh;
    g->BuildMesh(vh);
    std::vector<Vector3> out;
    // The mesh is taken as four vertices to a quad. The q + 3 bound skips an incomplete last group
    // and yields nothing for an empty mesh.
    for (size_t q = 0; q + 3 < vh.vertices.size(); q += 4) {
        Vector3 m;
        for (size_t i = q; i < q + 4; ++i) m = m + vh.vertices[i].position * 0.25f;
        out.push_back(m);
    }
    return out;
}

TEST_F(TweenCurveTextTest, TweenBendsTheTextThroughItsCurveEffect) {
    GameObject* go = GameObject::Create("Title", nullptr, true);
    // The cast relies on Create's last argument being true, which gives the object a RectTransform
    // instead of a plain one.
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    rect->sizeDelta = {200, 40};
    auto* graphic = go->AddComponent<Image>();
    auto* curve = go->AddComponent<TextCurveEffect>();
    auto* tween = go->AddComponent<TweenCurveText>();
    tween->curveEffect = Ptr<Component>(curve);
    tween->from = 0;
    tween->to = 30;
    tween->duration = 1;
    // Taken before any frame runs, so that a later rise can be put down to the tween.
    int version = graphic->MeshVersion();

    Step(2);  // half way: a linear free tween gives half the strength
    EXPECT_FLOAT_EQ(curve->strength, 15);
    EXPECT_GT(graphic->MeshVersion(), version) << "the mesh is rebuilt as the strength changes";
    ASSERT_EQ(QuadCentres(graphic).size(), 1u);
    // The image is a single quad centred at x = 0, where the arc is at its peak, so it rises by
    // the full 15.
    EXPECT_FLOAT_EQ(QuadCentres(graphic)[0].y, 15) << "a character at the centre rises by the strength";
    Step(3);
    EXPECT_FLOAT_EQ(curve->strength, 30);
    EXPECT_FLOAT_EQ(tween->value(), 30);
    EXPECT_FALSE(tween->enabled());

    // Without an effect the tween reads 0 and writes nothing.
    tween->curveEffect = nullptr;
    EXPECT_EQ(tween->value(), 0);
    // A write would have put the strength at 15, half way between 0 and 30.
    tween->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(curve->strength, 30);
}

TEST_F(TweenCurveTextTest, CharactersFollowTheArc) {
    GameObject* go = GameObject::Create("Line", nullptr, true);
    dynamic_cast<RectTransform*>(go->transform())->sizeDelta = {200, 40};
    auto* curve = go->AddComponent<TextCurveEffect>();
    curve->strength = 20;
    struct Case {
        float x;     // quad centre; the half width is 100
        float rise;  // 20 x (1 - (x / 100)^2)
        float tilt;  // the right edge's height over the left edge's: falls right of the centre
    };
    // At x = 50 the rise is 20 x (1 - 0.25) = 15, and at the edge, x = 100, it is 0. Of the tilt
    // only the sign is compared.
    const Case cases[] = {{0, 20, 0}, {50, 15, -1}, {-50, 15, 1}, {100, 0, -1}};
    for (Case c : cases) {
        SCOPED_TRACE(c.x);
        VertexHelper vh;
        // Corners run bottom left, top left, top right, bottom right, so vertices 1 and 2 are the
        // top edge that the tilt is measured on.
        UIVertex quad[4] = {{{c.x - 5, -5, 0}, Color::white(), {}},
                            {{c.x - 5, 5, 0}, Color::white(), {}},
                            {{c.x + 5, 5, 0}, Color::white(), {}},
                            {{c.x + 5, -5, 0}, Color::white(), {}}};
        vh.AddUIVertexQuad(quad);
        curve->ModifyMesh(vh);
        ASSERT_EQ(vh.vertices.size(), 4u);
        Vector3 m;
        for (const auto& v : vh.vertices) m = m + v.position * 0.25f;
        // The centre keeps its x: a character is lifted and turned about its own centre, not moved
        // along the line.
        EXPECT_NEAR(m.x, c.x, 1e-4f);
        EXPECT_NEAR(m.y, c.rise, 1e-4f);
        float tilt = vh.vertices[2].position.y - vh.vertices[1].position.y;
        // The two comparisons reduce the tilt to -1, 0 or 1, and a difference within 1e-4 counts
        // as level.
        EXPECT_EQ((tilt > 1e-4f) - (tilt < -1e-4f), static_cast<int>(c.tilt)) << tilt;
    }
    curve->strength = 0;  // straight text is left as it is
    VertexHelper vh;
    vh.AddVert({30, 1, 0}, Color::white(), {});
    vh.AddVert({30, 2, 0}, Color::white(), {});
    vh.AddVert({40, 2, 0}, Color::white(), {});
    vh.AddVert({40, 1, 0}, Color::white(), {});
    curve->ModifyMesh(vh);
    EXPECT_EQ(vh.vertices[0].position, (Vector3{30, 1, 0}));
}

TEST_F(TweenCurveTextTest, MaterialFloatTweensAUiGraphicsMaterial) {
    Material material;
    material.SetFloat("_Dissolve", 0.2f);
    GameObject* go = GameObject::Create("Panel", nullptr, true);
    auto* image = go->AddComponent<Image>();
    // The image points at the test's own material, so the tweened value can be read back from it:
    // half way from 0.2 to 1 is 0.6.
    image->material = Ptr<Material>(&material);
    TweenMaterialFloat* tween = TweenMaterialFloat::Begin(go, 1, 1, "_Dissolve");
    EXPECT_FLOAT_EQ(tween->from, 0.2f);
    Step(2);
    EXPECT_FLOAT_EQ(material.GetFloat("_Dissolve"), 0.6f);
    Step(3);
    EXPECT_FLOAT_EQ(material.GetFloat("_Dissolve"), 1);
    // A name the material lacks reads 0 and is never added.
    TweenMaterialFloat* other = TweenMaterialFloat::Begin(GameObject::Create("Other", nullptr, true), 0, 1, "_Missing");
    other->gameObject()->AddComponent<Image>();
    EXPECT_EQ(other->value(), 0);
    EXPECT_FALSE(material.HasProperty("_Missing"));
}

}  // namespace
