/*
 * Checks how the view is fitted to the screen: the pure rule in ScreenFit::For, the camera and
 * canvas components that apply it, and a fitter that sizes a panel to the root canvas. The design
 * size comes from a settings file that the fixture writes before a test starts. Components fit on
 * their first frame and then again when the UpdateAdaption event is posted, so tests change the
 * screen size, step, and post in that order.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineAccess.h"
#include "engine/input/Input.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/display/ScreenAdaption.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/settings/KeshSetting.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class ScreenAdaptionTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {"devWidth": 1920, "devHeight": 1080}})");
    }
    // The screen size is static state that outlives a test, so it goes back to 1920 x 1080 for the
    // next one.
    void TearDown() override {
        EngineAccess::SetSize<Screen>(1920, 1080);
        EngineTest::TearDown();
    }
};

TEST_F(ScreenAdaptionTest, FitRuleFollowsOrientationAndFullDisplay) {
    struct Case {
        bool landscape;
        float w, h;
        float size;
        float match;
    };
    // A match of 1 fits by height and gives 1080 / 2 * 0.01 = 5.4. A match of 0 fits by width and
    // gives 1920 / (2 * aspect) * 0.01: at 1860 x 1000 the aspect is 1.86 and the size about 5.16,
    // at 1080 x 2340 it is about 20.8.
    const Case cases[] = {
        {true, 2340, 1080, 5.4f, 1},                       // full display: by height
        {true, 1920, 1080, 1920 / 3.5555556f * 0.01f, 0},  // by width
        {true, 1860, 1000, 1920 / 3.72f * 0.01f, 0},       // exactly 1.86 is not full display
        {false, 1080, 1920, 5.4f, 1},                      // portrait, not full: by height
        {false, 1080, 2340, 1920 / (2 * 1080 / 2340.f) * 0.01f, 0},
    };
    for (const Case& c : cases) {
        ScreenFit fit = ScreenFit::For(DesignSize{1920, 1080, c.landscape}, c.w, c.h);
        EXPECT_NEAR(fit.orthographicSize, c.size, 1e-4f) << c.w << "x" << c.h;
        EXPECT_EQ(fit.matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    }
}

TEST_F(ScreenAdaptionTest, CameraAndCanvasFitAgainOnUpdateAdaption) {
    // 2340 / 1080 is about 2.17, above the 1.86 limit, so this screen counts as full display and
    // fits by height.
    EngineAccess::SetSize<Screen>(2340, 1080);
    GameObject* cameraObject = GameObject::Create("Camera", nullptr, true);
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* cameraFit = cameraObject->AddComponent<CameraAdaption>();
    GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    // Differs from the design size, so the later check proves that the adaption overwrote it.
    scaler->referenceResolution = {800, 600};
    canvasObject->AddComponent<CanvasAdaption>();
    EXPECT_FALSE(cameraFit->IsInit());
    Step();
    EXPECT_TRUE(cameraFit->IsInit());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1);
    EXPECT_EQ(scaler->referenceResolution, (Vector2{1920, 1080}));

    EngineAccess::SetSize<Screen>(1920, 1080);
    Step();
    EXPECT_EQ(scaler->matchWidthOrHeight, 1);  // nothing re-fits before the event
    // Listeners run inside the post, so the new values can be read without another Step.
    KeshEventCenter::PostEvent("UpdateAdaption");
    // At 1920 x 1080 the width rule also gives 5.4, so the change of match from 1 to 0 is what
    // shows the second fit.
    EXPECT_NEAR(camera->orthographicSize, 1920 / (2 * 1920 / 1080.f) * 0.01f, 1e-5f);
    EXPECT_EQ(cameraFit->CameraSize(), camera->orthographicSize);
    EXPECT_EQ(scaler->matchWidthOrHeight, 0);

    // Destroyed listeners are not reached by a later re-fit.
    DestroyImmediate(cameraObject);
    DestroyImmediate(canvasObject);
    KeshEventCenter::PostEvent("UpdateAdaption");
}

TEST_F(ScreenAdaptionTest, FullSizeFitterFollowsTheRootCanvasByItsCondition) {
    GameObject* rootObject = GameObject::Create("Root", nullptr, true);
    rootObject->AddComponent<Canvas>();
    auto* scaler = rootObject->AddComponent<CanvasScaler>();
    auto* root = rootObject->AddComponent<KeshManager>();
    root->canvasScaler = Ptr<CanvasScaler>(scaler);
    Step();
    Vector2 canvasSize = root->RootCanvas()->rectTransform()->rect().size();
    // A canvas without width would make the size checks below prove little.
    ASSERT_GT(canvasSize.x, 0);

    struct Case {
        ExcuteCondition when;
        bool followsLaterChange;
    };
    for (const Case& c : {Case{ExcuteCondition::onStart, false}, Case{ExcuteCondition::onUpdate, true}}) {
        GameObject* panel = GameObject::Create("Panel", rootObject->transform(), true);
        // Inactive while the fields are set, so the fitter starts with its condition and margins
        // in place.
        panel->SetActive(false);
        auto* fitter = panel->AddComponent<FullSizeFitter>();
        fitter->excuteCondition = c.when;
        fitter->expandX = 10;
        fitter->expandY = 20;
        panel->SetActive(true);
        Step();
        auto* rect = static_cast<RectTransform*>(panel->transform());
        EXPECT_EQ(rect->rect().size(), (canvasSize + Vector2{10, 20}));
        fitter->expandX = 30;
        Step();
        // Compares two truths: onStart must keep the width at canvas + 10, while onUpdate must
        // move it to canvas + 30.
        EXPECT_EQ(rect->rect().size().x == canvasSize.x + 30, c.followsLaterChange);
        DestroyImmediate(panel);
    }
}

}  // namespace
