/*
 * Tries the kit's small interface components on real objects: a draggable panel, a picture
 * animation, anchors that depend on orientation, button labels and the font of kit texts. The
 * pattern is to build an object, set its fields, and then step frames, because several components
 * do their work when they first run. Frames last an eighth of a second, so the number of steps
 * fixes how far a slide or an animation has come. The orientation comes from kit data that is
 * shared between tests, so it is cleared after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "kits/antiaddiction/AntiButtonLabel.h"
#include "kits/antiaddiction/AntiData.h"
#include "kits/antiaddiction/AntiDragContent.h"
#include "kits/antiaddiction/AntiLoadingAnimation.h"
#include "kits/antiaddiction/AntiText.h"
#include "kits/antiaddiction/AntiTweenPosition.h"
#include "kits/antiaddiction/AntiUIAutoFix.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class AntiWidgetsTest : public test::EngineTest {
protected:
    AntiWidgetsTest() { frameDelta = 0.125f; }
    void TearDown() override {
        // Without this, the portrait data set by one test would turn the anchors in the next.
        AntiData::SetCurrent(std::nullopt);
        EngineTest::TearDown();
    }

    // A 200 x 100 panel on a screen-space canvas (world space is screen pixels).
    RectTransform* Panel() {
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create("Panel", canvas->transform(), true);
        auto* rect = static_cast<RectTransform*>(panel->transform());
        rect->sizeDelta = Vector2(200, 100);
        panel->AddComponent<AntiDragContent>();
        // One frame lets the canvas place the panel, so that its world position can be read by the
        // caller.
        Step();
        return rect;
    }
    // Sends the pointer events straight to the object, with one stop halfway. No frame passes in
    // between, so the position read afterwards is the one at release, before any sliding.
    static void Drag(GameObject* go, Vector2 from, Vector2 to) {
        PointerEventData data;
        data.position = from;
        ExecuteEvents::Execute(go, data, &IBeginDragHandler::OnBeginDrag);
        data.position = (from + to) * 0.5f;
        ExecuteEvents::Execute(go, data, &IDragHandler::OnDrag);
        data.position = to;
        ExecuteEvents::Execute(go, data, &IDragHandler::OnDrag);
        ExecuteEvents::Execute(go, data, &IEndDragHandler::OnEndDrag);
    }
    // Each frame gets a picture of a different size, so the size on screen tells which picture is
    // shown.
    static Sprite* MakeSprite(float size) { return Lifecycle::Adopt(Sprite::Create(nullptr, Rect(0, 0, size, size))); }
};

TEST_F(AntiWidgetsTest, ADraggedPanelFollowsThePointerAndSlidesBackOnScreen) {
    RectTransform* panel = Panel();
    Vector3 start = panel->position();
    // Grabbed 30 pixels right of its centre, let go with its centre 40 pixels from the left edge.
    Vector2 grab(start.x + 30, start.y);
    // The grip of 30 to the right of the centre is kept during the drag, so letting go at 70
    // leaves the centre at 40. The panel is 200 wide, so its left edge is then at -60.
    Drag(panel->gameObject(), grab, Vector2(70, start.y));
    EXPECT_FLOAT_EQ(panel->position().x, 40);
    EXPECT_FLOAT_EQ(panel->position().y, start.y);

    auto* slide = panel->GetComponent<AntiTweenPosition>();
    ASSERT_TRUE(slide);
    EXPECT_TRUE(slide->worldSpace);
    EXPECT_FLOAT_EQ(slide->duration, 0.2f);
    // One frame is 0.125 of the 0.2 seconds, so the panel is caught on its way between 40 and 100.
    Step();
    EXPECT_GT(panel->position().x, 40);
    EXPECT_LT(panel->position().x, 100);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(panel->position().x, 100);  // its left edge at x = 0
    EXPECT_FALSE(slide->enabled());
}

TEST_F(AntiWidgetsTest, PanelsReleasedOffAnyEdgeComeBackInside) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The panel is grabbed at its centre, so the release point is also where the centre ends up.
    // It must stay 100 from the sides and 50 from the top and bottom: a release at x = w - 10
    // comes back to w - 100. The last row needs a screen of at least 400 by 350 to count as
    // inside.
    struct Case {
        Vector2 release, expected;
    } cases[] = {
        {{w - 10, h / 2}, {w - 100, h / 2}}, {{w / 2, 20}, {w / 2, 50}}, {{w / 2, h + 30}, {w / 2, h - 50}},
        {{-500, -500}, {100, 50}},           {{300, 300}, {300, 300}},  // inside: stays
    };
    RectTransform* panel = Panel();
    for (const Case& c : cases) {
        // Read again for each case, as the panel starts where the case before left it.
        Vector3 at = panel->position();
        Drag(panel->gameObject(), Vector2(at.x, at.y), c.release);
        StepSeconds(0.25f);
        EXPECT_FLOAT_EQ(panel->position().x, c.expected.x) << c.release.x << ", " << c.release.y;
        EXPECT_FLOAT_EQ(panel->position().y, c.expected.y) << c.release.x << ", " << c.release.y;
    }
}

TEST_F(AntiWidgetsTest, ALoadingAnimationStopsOnItsLastFrameUnlessItLoops) {
    GameObject* go = GameObject::Create("Loading", nullptr, true);
    go->AddComponent<Image>();
    auto* anim = go->AddComponent<AntiLoadingAnimation>();
    anim->SpriteFrames = {MakeSprite(10), MakeSprite(20), MakeSprite(30)};
    anim->AutoPlay = true;
    auto* rect = static_cast<RectTransform*>(go->transform());

    // 5 frames a second: a new picture every second eighth-second frame.
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        Step(2);
        shown.push_back(anim->mCurFrame);
    }
    // Two frames make 0.25 seconds, more than the 0.2 that a picture lasts. The third picture is
    // the last, so the animation stays there and stops playing.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 30);  // the picture's native size

    anim->Loop = true;
    // Playing backwards starts from the picture shown, 2. It goes to 1, then 0, and with Loop on
    // the next step is 2 again.
    anim->PlayReverse();
    Step(2);
    EXPECT_EQ(anim->mCurFrame, 1);
    Step(4);
    EXPECT_EQ(anim->mCurFrame, 2);  // wrapped round to the last
    // Stop also goes back to the first picture and shows it, as the size of 10 confirms.
    anim->Stop();
    EXPECT_EQ(anim->mCurFrame, 0);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 10);
    Step(4);
    EXPECT_EQ(anim->mCurFrame, 0);
    // Rewind starts playing again, and forwards: still in reverse, the next picture would be 2.
    anim->Rewind();
    Step(2);
    EXPECT_EQ(anim->mCurFrame, 1);
}

TEST_F(AntiWidgetsTest, WithoutAutoPlayNothingMoves) {
    GameObject* go = GameObject::Create("Idle", nullptr, true);
    go->AddComponent<Image>();
    auto* anim = go->AddComponent<AntiLoadingAnimation>();
    anim->SpriteFrames = {MakeSprite(10), MakeSprite(20)};
    // AutoPlay decides at the start whether the animation runs, so a value set by hand before the
    // first frame is overwritten.
    anim->IsPlaying = true;  // cleared before the first frame
    Step(6);
    EXPECT_EQ(anim->mCurFrame, 0);
    EXPECT_EQ(anim->FrameCount(), 2);
}

TEST_F(AntiWidgetsTest, AnchorsFollowTheKitOrientation) {
    // Both sets of anchors are filled in before the step, because the component picks one when it
    // first runs. The two sets differ in each anchor, so a mix-up would show.
    auto make = [this](const char* name) {
        GameObject* go = GameObject::Create(name, nullptr, true);
        auto* fix = go->AddComponent<AntiUIAutoFix>();
        fix->horizontalData.anchorMin = Vector2(0, 0.2f);
        fix->horizontalData.anchorMax = Vector2(1, 0.8f);
        fix->verticalData.anchorMin = Vector2(0.1f, 0);
        fix->verticalData.anchorMax = Vector2(0.9f, 1);
        Step();
        return static_cast<RectTransform*>(go->transform());
    };
    RectTransform* landscape = make("NoData");  // no kit data: landscape
    EXPECT_EQ(landscape->anchorMin, Vector2(0, 0.2f));

    AntiData portrait;
    portrait.isLandscape = false;
    // The data has to be in place before the next object is made, since its orientation is read
    // during the step inside make.
    AntiData::SetCurrent(portrait);
    RectTransform* upright = make("Portrait");
    EXPECT_EQ(upright->anchorMin, Vector2(0.1f, 0));
    EXPECT_EQ(upright->anchorMax, Vector2(0.9f, 1));
    EXPECT_FALSE(upright->GetComponent<AntiUIAutoFix>()->isHorizontal);
}

TEST_F(AntiWidgetsTest, ButtonLabelsTakeTheirStateColour) {
    GameObject* go = GameObject::Create("Button", nullptr, true);
    auto* label = go->AddComponent<Text>();
    auto* button = go->AddComponent<AntiButtonLabel>();
    button->text = label;
    button->normalColor = Color(1, 1, 1, 1);
    button->disableColor = Color(0.5f, 0.5f, 0.5f, 1);
    // Called by name here, which fails if the method is renamed or no longer registered.
    EXPECT_TRUE(InvokeMethod(*button, "Disable"));
    EXPECT_EQ(label->color, button->disableColor);
    // The argument says whether the button is disabled, so false brings back the normal colour.
    button->UpdateLabelState(false);
    EXPECT_EQ(label->color, button->normalColor);
    button->text.reset();
    button->Disable();  // no label: nothing to colour
}

TEST_F(AntiWidgetsTest, KitLabelsTakeTheSettingsFont) {
    GameObject* bare = GameObject::Create("Bare", nullptr, true);
    auto* bareLabel = bare->AddComponent<Text>();
    bare->AddComponent<AntiText>();
    Step();
    // With no settings resource the text logs this message and leaves the label's font empty.
    EXPECT_TRUE(log.Contains("项目未设置AntiSetting"));
    EXPECT_FALSE(bareLabel->font);

    // The files are written after the first label has failed, so this also shows that a failed
    // lookup is not remembered.
    WriteContent("Resources/Fonts/Kit.font.json", R"({"file": "DejaVuSans.ttf"})");
    // textFont is a path below Resources without its ending, and the loaded font reports the same
    // path.
    WriteContent("Resources/AntiSetting.json", R"({"type": "AntiSetting", "fields": {"textFont": "Fonts/Kit"}})");
    GameObject* go = GameObject::Create("Label", nullptr, true);
    auto* label = go->AddComponent<Text>();
    go->AddComponent<AntiText>();
    Step();
    ASSERT_TRUE(label->font);
    EXPECT_EQ(label->font->resourcePath, "Fonts/Kit");
}

}  // namespace
