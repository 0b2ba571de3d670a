/*
 * Tests the covers that hide the screen while loading: two that fade a canvas group and one that
 * slides by its anchors. Each test builds a panel under a canvas, starts an opening or completing
 * run with a counting callback, and steps frames to check the start, the middle, the exact end
 * value and the single call back.
 */
#include "game/screens/ScreenEffectForm.h"

#include <memory>

#include "framework/core/util/KeshTool.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class ScreenEffectFormTest : public ScreensTest {
protected:
    // A panel under a screen-sized canvas.
    template <class T>
    T* Panel() {
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
        canvasObject->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create("Panel", canvasObject->transform(), true);
        return panel->AddComponent<T>();
    }
    int calls = 0;
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
};

TEST_F(ScreenEffectFormTest, FadeCoversRunFromOneEndToTheOtherAndSnap) {
    struct Case {
        const char* name;
        bool open;
        float start, end;
    };
    const Case cases[] = {{"open", true, 0, 1}, {"complete", false, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and would otherwise carry over from the first case.
        calls = 0;
        auto* cover = Panel<BlackenLoadEffect>();
        if (c.open)
            cover->StartOpenLoad(0.5f, Count());
        else
            cover->StartCompleteLoad(0.5f, Count());
        ASSERT_NE(cover->canvasGroup, nullptr) << "the group is added when the panel has none";
        // Starting a run already takes one step. A frame of 1/60 s in a run of 0.5 s is 1/30 of
        // the way: alpha 0.033 when opening, 0.967 when completing.
        EXPECT_NEAR(cover->canvasGroup->alpha, c.start + (c.end - c.start) / 30, 1e-4);
        StepSeconds(0.25f);
        EXPECT_NEAR(cover->canvasGroup->alpha, (c.start + c.end) / 2, 0.05);
        EXPECT_EQ(calls, 0);
        // Brings the total to 0.55 s, just past the end, so the value must be exact and no longer
        // merely near.
        StepSeconds(0.3f);
        EXPECT_EQ(cover->canvasGroup->alpha, c.end);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ScreenEffectFormTest, ACoverShorterThanAFrameArrivesOnTheSecondFrame) {
    auto* cover = Panel<WaveLoadEffect>();
    cover->StartOpenLoad(0.001f, Count());
    // A frame of 1/60 s is about 16.7 times the 0.001 s duration, so alpha goes far past 1 until
    // the next frame sets it to 1 and calls back.
    EXPECT_GT(cover->canvasGroup->alpha, 1) << "the first step overshoots";
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(cover->canvasGroup->alpha, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScreenEffectFormTest, SlidingCoverEntersFromTheRightAndLeavesToTheLeft) {
    auto* cover = Panel<MoveLoadEffect>();
    Step();
    RectTransform* panel = cover->GetRectTrans();
    Rect area = dynamic_cast<RectTransform*>(panel->parent())->rect();
    EXPECT_GT(area.width, 100);
    EXPECT_EQ(panel->rect().width, area.width) << "the panel covers its canvas";
    EXPECT_EQ(panel->rect().height, area.height);

    cover->StartOpenLoad(0.5f, Count());
    EXPECT_NEAR(panel->anchorMin.x, 1 - 1.0f / 30, 1e-4);
    StepSeconds(0.25f);
    EXPECT_NEAR(panel->anchorMax.x, 0.5, 0.05);
    StepSeconds(0.3f);
    EXPECT_EQ(panel->anchorMin, (Vector2{0, 0.5f}));
    EXPECT_EQ(panel->anchorMax, (Vector2{0, 0.5f}));
    EXPECT_EQ(calls, 1);

    // An offset the completing run has to clear, or the panel would slide out 5 units off its
    // line.
    panel->anchoredPosition = {5, 5};
    cover->StartCompleteLoad(0.5f, Count());
    EXPECT_EQ(panel->anchoredPosition, (Vector2{0, 0}));
    StepSeconds(0.55f);
    EXPECT_EQ(panel->anchorMin, (Vector2{-1, 0.5f}));
    EXPECT_EQ(calls, 2);
}

TEST_F(ScreenEffectFormTest, ACoverDestroyedMidwayStopsWithoutCallingBack) {
    auto* cover = Panel<BlackenLoadEffect>();
    cover->StartOpenLoad(0.5f, Count());
    // Destroys the canvas, which takes the panel with it, and then runs for twice the duration.
    KeshTool::DestroyObject(cover->transform()->parent()->gameObject());
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace kesh::test
