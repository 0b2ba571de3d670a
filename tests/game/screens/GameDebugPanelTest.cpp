/*
 * Tests two debugging displays by setting their public fields and running frames. One writes frame
 * rate and memory figures into labels and hides a label whose figure is turned off. The other
 * keeps four boxes along the screen edges, sized as shares of the screen.
 */
#include "game/screens/GameDebugPanel.h"

#include "engine/ui/RectTransformUtility.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class GameDebugPanelTest : public EngineTest {};

TEST_F(GameDebugPanelTest, TheOverlayShowsTheFrameRateOfEachHalfSecondAndOnlyTheFiguresTurnedOn) {
    GameObject* overlay = GameObject::Create("Overlay");
    auto* debug = overlay->AddComponent<FrameRateDebug>();
    auto* fps = GameObject::Create("Fps", overlay->transform())->AddComponent<Text>();
    auto* memo = GameObject::Create("Memo", overlay->transform())->AddComponent<Text>();
    debug->frameLabel = Ptr<Text>(fps);
    debug->memoLabel = Ptr<Text>(memo);
    debug->isShowFrame = true;
    // At 60 frames a second one frame takes 1000 / 60 = 16.67 ms. The run slightly exceeds two
    // half-second spans, so the result does not hang on a span closing exactly on the last frame.
    StepSeconds(1.02f);
    EXPECT_EQ(fps->text, "60FPS 16.67ms");
    EXPECT_EQ(fps->color, Color(0, 1, 0, 1));
    EXPECT_FALSE(memo->gameObject()->activeSelf());
    debug->isShowMemo = true;
    Step();
    EXPECT_TRUE(memo->gameObject()->activeSelf());
    // The amounts vary between machines, so only the unit is looked for.
    EXPECT_NE(memo->text.find("MB\n"), std::string::npos);
}

TEST_F(GameDebugPanelTest, GUIBoxTestEdgesFollowTheScreen) {
    GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Boxes", canvasObject->transform(), true);
    auto* rect = static_cast<RectTransform*>(go->transform());
    // Stretched anchors and no extra size make the rectangle cover the canvas, so the expected
    // edges follow from the screen size alone.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* boxes = go->AddComponent<GUIBoxTest>();
    Step();
    ASSERT_EQ(boxes->boxes.size(), 4u);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // {x, y, width, height} of left, right, bottom and top, with the shares given.
    auto check = [&](float wp, float hp) {
        // With a width of 1000 and a share of 0.02, the side boxes are 20 wide and the right one
        // starts at 980. Sides span the full height and the others the full width, so they overlap
        // in the corners.
        const Rect expected[] = {{0, 0, wp * w, h}, {w - wp * w, 0, wp * w, h}, {0, 0, w, hp * h}, {0, h - hp * h, w, hp * h}};
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "box " << i << " at " << wp << " / " << hp);
            const Rect r = RectTransformUtility::ScreenRect(boxes->boxes[i]->rectTransform());
            EXPECT_NEAR(r.x, expected[i].x, 0.01f);
            EXPECT_NEAR(r.y, expected[i].y, 0.01f);
            EXPECT_NEAR(r.width, expected[i].width, 0.01f);
            EXPECT_NEAR(r.height, expected[i].height, 0.01f);
            EXPECT_EQ(boxes->boxes[i]->color, GUIBoxTest::background);
        }
    };
    check(0.02f, 0.03f);
    boxes->wp = 0.1f;
    boxes->hp = 0.25f;
    // One frame is enough for changed shares to reach the boxes.
    Step();
    check(0.1f, 0.25f);
}

}  // namespace
}  // namespace kesh::test
