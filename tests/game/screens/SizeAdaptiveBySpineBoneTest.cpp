#include "game/screens/SizeAdaptiveBySpineBone.h"

#include "engine/ui/Layout.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

// A bubble with its text on a canvas; the text's preferred size is set through a layout element,
// so each case knows the exact size the text asks for.
class SizeAdaptiveBySpineBoneTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
        canvasObject->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("Bubble", canvasObject->transform(), true);
        bubble = go->AddComponent<SizeAdaptiveBySpineBone>();
        auto node = [&](const char* name, Vector3 local) {
            GameObject* n = GameObject::Create(name, go->transform(), true);
            n->transform()->SetLocalPosition(local);
            return Ptr<Transform>(n->transform());
        };
        bubble->center = node("Center", {15, 10, 0});  // off the middle: the corners must not creep by 15 per show
        bubble->angle1 = node("TopLeft", {-200, 0, 0});
        bubble->angle2 = node("TopRight", {200, 0, 0});
        bubble->angle3 = node("BottomLeft", {-200, 0, 0});
        bubble->angle4 = node("BottomRight", {200, 0, 0});
        GameObject* text = GameObject::Create("Text", go->transform(), true);
        bubble->tmp_Context = Ptr<TextMeshLabelUI>(text->AddComponent<TextMeshLabelUI>());
        fitter = text->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        wants = text->AddComponent<LayoutElement>();
        rect = dynamic_cast<RectTransform*>(text->transform());
    }

    SizeAdaptiveBySpineBone* bubble = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* wants = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(SizeAdaptiveBySpineBoneTest, TheTextWrapsAt800AndTheFrameIsAsHighAsTheTextOrTheMinimum) {
    struct Case {
        float preferredWidth, preferredHeight, minHeight;
        float width, half;
        bool wrapped;
    };
    const Case cases[] = {
        {300, 60, 0, 300, 30, false},     // one short line
        {800, 60, 0, 800, 30, false},     // exactly the cap: still one line
        {801, 60, 0, 800, 30, true},      // one unit over: wraps at 800
        {1500, 140, 100, 800, 70, true},  // higher than the minimum
        {300, 40, 100, 300, 50, false},   // lower than the minimum: the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preferredWidth);
        wants->preferredWidth = c.preferredWidth;
        wants->preferredHeight = c.preferredHeight;
        bubble->minHeight = c.minHeight;
        bubble->SetSizeFitter();
        EXPECT_EQ(fitter->horizontalFit, ContentSizeFitter::FitMode::PreferredSize);
        bubble->SetSize();
        EXPECT_FLOAT_EQ(rect->rect().width, c.width);
        EXPECT_FLOAT_EQ(rect->rect().height, c.preferredHeight);
        EXPECT_EQ(fitter->horizontalFit, c.wrapped ? ContentSizeFitter::FitMode::Unconstrained : ContentSizeFitter::FitMode::PreferredSize);
        // Corners move with the centre's height; each keeps its own x.
        EXPECT_EQ(bubble->angle1->localPosition(), Vector3(-200, 10 + c.half, 0));
        EXPECT_EQ(bubble->angle2->localPosition(), Vector3(200, 10 + c.half, 0));
        EXPECT_EQ(bubble->angle3->localPosition(), Vector3(-200, 10 - c.half, 0));
        EXPECT_EQ(bubble->angle4->localPosition(), Vector3(200, 10 - c.half, 0));
    }
}

}  // namespace
}  // namespace kesh::test
