/*
 * Checks how DrawLine turns segments into LineRenderer objects and how KeshCircle draws a circle
 * through it. The drawer keeps its lines in cacheLines: Clean only hides them, and a later draw
 * takes hidden ones in cache order before it makes new ones from the template. Tests therefore
 * compare three numbers, the children under the parent, the cache size and the lines showing. The
 * circle tests inherit the drawer's fixture, so their segments can be counted in the same cache.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Lifecycle.h"
#include "framework/media/drawing/DrawLine.h"
#include "framework/media/drawing/KeshCircle.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace {

// A drawer with a two-point line template and an empty parent "Lines".
class DrawLineTest : public test::EngineTest {
protected:
    // The parent and the template come first because MakeDrawer hands both to the drawer before
    // waking it.
    void SetUp() override {
        test::EngineTest::SetUp();
        lines = GameObject::Create("Lines");
        templateObject = GameObject::Create("LineTemplate");
        templateObject->AddComponent<LineRenderer>()->SetPositionCount(2);
        drawer = MakeDrawer(templateObject);
    }
    // Takes the parent from the lines member at the time of the call, so a test can point lines
    // elsewhere first.
    DrawLine* MakeDrawer(GameObject* lineTemplate) {
        GameObject* go = GameObject::Create("Drawer");
        go->SetActive(false);  // so the fields are set before it wakes
        auto* d = go->AddComponent<DrawLine>();
        d->lineInstance = Ptr<GameObject>(lineTemplate);
        d->parent = Ptr<Transform>(lines->transform());
        go->SetActive(true);
        return d;
    }
    // Segment i lies at height y = i, so a line's first point tells which segment it holds.
    void Draw(int count) {
        std::vector<DrawLineVO> segments;
        for (int i = 0; i < count; ++i) segments.push_back({{0, float(i), 0}, {1, float(i), 0}, Color(1, 0, 0, 1)});
        drawer->DrawByPoints(segments);
    }
    // Cache entries can be empty when the template had no LineRenderer, so each is tested before
    // its object is asked.
    int Shown() const {
        int shown = 0;
        for (auto& line : drawer->cacheLines)
            if (line && line->gameObject()->activeSelf()) ++shown;
        return shown;
    }

    GameObject* lines = nullptr;
    GameObject* templateObject = nullptr;
    DrawLine* drawer = nullptr;
};

// Three lines are made, then two draws reuse the first two and leave the third hidden. The final
// draw of five reuses all three and adds two, which makes five children.
TEST_F(DrawLineTest, CleanHidesLinesAndLaterDrawsReuseThemBeforeMakingNewOnes) {
    Draw(3);
    EXPECT_EQ(lines->transform()->childCount(), 3);
    drawer->Clean();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(drawer->cacheLines.size(), 3u);
    Draw(2);
    EXPECT_EQ(lines->transform()->childCount(), 3);
    EXPECT_EQ(Shown(), 2);
    // Reuse goes in cache order: the first two lines hold the new segments.
    EXPECT_EQ(drawer->cacheLines[1]->GetPosition(0), Vector3(0, 1, 0));
    EXPECT_FALSE(drawer->cacheLines[2]->gameObject()->activeSelf());
    drawer->Clean();
    Draw(5);
    EXPECT_EQ(lines->transform()->childCount(), 5);
    EXPECT_EQ(drawer->cacheLines.size(), 5u);
    EXPECT_EQ(Shown(), 5);
}

TEST_F(DrawLineTest, LinesSwitchedOnByOtherCodeAreNotReused) {
    Draw(2);
    drawer->Clean();
    drawer->cacheLines[0]->gameObject()->SetActive(true);
    EXPECT_EQ(drawer->GetCacheRender(), drawer->cacheLines[1].get());
    Draw(2);
    EXPECT_EQ(lines->transform()->childCount(), 3);
    EXPECT_EQ(drawer->cacheLines[0]->GetPosition(0), Vector3(0, 0, 0));  // untouched
}

TEST_F(DrawLineTest, EveryLineGetsTheDrawersSettingsAndTheSegment) {
    Material mat;
    drawer->material = Ptr<Material>(&mat);
    drawer->useWorldSpace = true;
    drawer->thick = 0.25f;
    drawer->sortLayerName = "Front";
    drawer->sortOrder = 4;
    drawer->DrawLineBy({{1, 2, 3}, {4, 5, 6}, Color(0, 1, 0, 0.5f)});
    LineRenderer* line = drawer->cacheLines.at(0).get();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->gameObject()->transform()->parent(), lines->transform());
    EXPECT_TRUE(line->useWorldSpace);
    EXPECT_EQ(line->sortingLayerName, "Front");
    EXPECT_EQ(line->sortingOrder, 4);
    EXPECT_EQ(line->sharedMaterial.get(), &mat);
    EXPECT_FLOAT_EQ(line->startWidth, 0.25f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.25f);
    EXPECT_EQ(line->startColor, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(line->endColor, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 2, 3));
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 5, 6));
    // The material is a local of this test and the drawer outlives it, so the drawer's handle is
    // emptied before the material goes away.
    drawer->material = {};
}

// The template without a LineRenderer still adds an entry, an empty one. Clean and the next draw
// have to step over it, and the new line lands at index 1 rather than filling index 0.
TEST_F(DrawLineTest, TemplateWithoutALineLeavesAMissingEntryThatLaterDrawsSkip) {
    GameObject* bare = GameObject::Create("Bare");
    drawer->lineInstance = Ptr<GameObject>(bare);
    Draw(1);
    ASSERT_EQ(drawer->cacheLines.size(), 1u);
    EXPECT_FALSE(drawer->cacheLines[0]);
    drawer->lineInstance = Ptr<GameObject>(templateObject);
    drawer->Clean();
    Draw(1);
    ASSERT_EQ(drawer->cacheLines.size(), 2u);
    EXPECT_TRUE(drawer->cacheLines[1]);
}

// Waking collects the LineRenderers of the parent's children in child order. Plain has none and is
// left out altogether, so B takes index 1. The children must exist before the drawer is activated.
TEST_F(DrawLineTest, WakingCachesTheAuthoredLinesUnderTheParent) {
    GameObject* other = GameObject::Create("Authored");
    for (const char* name : {"A", "Plain", "B"}) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(other->transform(), false);
        if (std::string(name) != "Plain") child->AddComponent<LineRenderer>();
    }
    lines = other;
    DrawLine* authored = MakeDrawer(templateObject);
    ASSERT_EQ(authored->cacheLines.size(), 2u);
    EXPECT_EQ(authored->cacheLines[0]->gameObject()->name, "A");
    EXPECT_EQ(authored->cacheLines[1]->gameObject()->name, "B");
}

// A circle drawn through the drawer of DrawLineTest.
class KeshCircleTest : public DrawLineTest {
protected:
    // The object stays inactive until its fields are set, so that waking and starting see the
    // drawer and the atStart choice.
    KeshCircle* MakeCircle(bool atStart) {
        GameObject* go = GameObject::Create("Circle");
        go->SetActive(false);
        auto* c = go->AddComponent<KeshCircle>();
        c->drawLine = Ptr<DrawLine>(drawer);
        c->drawAtStart = atStart;
        c->color = Color(0, 0, 1, 1);
        go->SetActive(true);
        return c;
    }
};

// Points lie at angles 0, 0.1 and so on up to 6.2, the last step below 2 pi, which makes 63
// points. Neighbours are joined by 62 segments, and one more closes the ring.
TEST_F(KeshCircleTest, DefaultStepDrawsSixtyThreeSegmentsClosedFromFirstToLast) {
    MakeCircle(true);
    Step();
    ASSERT_EQ(drawer->cacheLines.size(), 63u);
    LineRenderer* first = drawer->cacheLines.front().get();
    EXPECT_EQ(first->GetPosition(0), Vector3(1, 0, 0));
    EXPECT_EQ(first->startColor, Color(0, 0, 1, 1));
    LineRenderer* closing = drawer->cacheLines.back().get();
    EXPECT_EQ(closing->GetPosition(0), Vector3(1, 0, 0));
    // The last angle is 62 steps of 0.1; the tolerance below leaves room for rounding in the
    // steps.
    const float last = 6.2f;
    EXPECT_NEAR(closing->GetPosition(1).x, std::cos(last), 1e-4);
    EXPECT_NEAR(closing->GetPosition(1).y, std::sin(last), 1e-4);
    // The segment before it ends where the closing one ends.
    EXPECT_EQ(drawer->cacheLines[61]->GetPosition(1), closing->GetPosition(1));
}

TEST_F(KeshCircleTest, ReDrawReusesTheCachedLinesAndZeroStepBecomesAHundredth) {
    KeshCircle* circle = MakeCircle(false);
    Step();
    EXPECT_TRUE(drawer->cacheLines.empty());
    // Two redraws in a row leave 63 lines, not 126, so each one must free the earlier lines before
    // drawing.
    circle->ReDraw();
    circle->radius = 2;
    circle->ReDraw();
    EXPECT_EQ(drawer->cacheLines.size(), 63u);
    EXPECT_EQ(drawer->cacheLines[0]->GetPosition(0), Vector3(2, 0, 0));
    // A step of 0 would never advance round the circle. It is replaced by 0.01, and the new value
    // is written back to the field.
    circle->theta = 0;
    circle->ReDraw();
    EXPECT_FLOAT_EQ(circle->theta, 0.01f);
    EXPECT_EQ(Shown(), 629);  // 629 points from 0 to just under 2 pi, the closing segment included
}

}  // namespace
