/*
 * Opens, closes and directly sets the controllers that drive camera filters, then reads the
 * filters' fields as time is stepped. A single strength, normally 0 to 1, is mapped linearly onto
 * the range of each filter, so most checks pair a strength with the numbers it must give. The last
 * test renders frames and compares pixels instead.
 */
#include "game/screens/CameraEffectController.h"

#include "engine/core/Lifecycle.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class CameraEffectControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Camera");
        go->AddComponent<Camera>();
        blur = go->AddComponent<BlurEffect>();
        bright = go->AddComponent<BrightnessFilter>();
        // Both filters start off, so a test can tell that opening switched them on.
        blur->SetEnabled(false);
        bright->SetEnabled(false);
        controller = go->AddComponent<BlurEffectController>();
        controller->blur = blur;
        controller->brightness = bright;
        controller->blurMaxValue = 4;
        // These are the brightness at strength 0 and at strength 1, not a lower and an upper
        // bound. Opening therefore darkens the image from 1 to 0.5.
        controller->minbrightness = 1;
        controller->maxbrightness = 0.5f;
    }
    BlurEffect* blur = nullptr;
    BrightnessFilter* bright = nullptr;
    BlurEffectController* controller = nullptr;
};

TEST_F(CameraEffectControllerTest, OpenSwitchesFiltersOnAndStrengthensOverTheTween) {
    controller->OpneEffect(0.5f);
    EXPECT_TRUE(blur->enabled());
    EXPECT_TRUE(bright->enabled());
    StepSeconds(0.25f);
    controller->OpneEffect(5);  // already open: ignored, the first tween goes on
    EXPECT_GT(controller->value, 0.3f);
    EXPECT_LT(controller->value, 0.7f);
    // 0.55 s in all, just past the first tween's 0.5 s. A tween restarted with 5 s would still be
    // far from 1 here.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(controller->value, 1);
    EXPECT_FLOAT_EQ(blur->blurSpread, 4);
    EXPECT_FLOAT_EQ(bright->brightness, 0.5f);
}

TEST_F(CameraEffectControllerTest, CloseWeakensThenSwitchesFiltersOff) {
    controller->OpneEffect(0);
    controller->CloseEffect(0.5f);
    StepSeconds(0.3f);
    // At 0.3 s of 0.5 s the filters must still be on, since they are switched off only once the
    // strength has run down.
    EXPECT_TRUE(blur->enabled());
    EXPECT_LT(controller->value, 1);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(controller->value, 0);
    EXPECT_FALSE(blur->enabled());
    EXPECT_FALSE(bright->enabled());
    EXPECT_FLOAT_EQ(bright->brightness, 1);
    // Closed: a second close does nothing; tweenTime 0 switches off at the next timed call.
    controller->CloseEffect(0);
    controller->OpneEffect(0);
    controller->CloseEffect(0);
    EXPECT_TRUE(blur->enabled());
    Step(1);
    EXPECT_FALSE(blur->enabled());
}

TEST_F(CameraEffectControllerTest, StrengthAboveOneDrivesAsOneButIsKept) {
    controller->ChangeBlurValue(1.5f);
    EXPECT_FLOAT_EQ(controller->value, 1.5f);
    // The spread is blurMaxValue * 1 = 4, not 4 * 1.5 = 6: the strength is limited for the filters
    // while the field keeps 1.5.
    EXPECT_FLOAT_EQ(blur->blurSpread, 4);
    EXPECT_FLOAT_EQ(bright->brightness, 0.5f);
    // A filter destroyed under the controller is passed over.
    DestroyImmediate(blur);
    controller->ChangeBlurValue(0.5f);
    controller->CloseEffect(0);
    // Halfway between 1 and 0.5. The close with time 0 has not altered it, as no step has run
    // since.
    EXPECT_FLOAT_EQ(bright->brightness, 0.75f);
}

TEST_F(CameraEffectControllerTest, MirrorDrivesFocusAndFishEye) {
    GameObject* go = GameObject::Create("Mirror");
    auto* focus = go->AddComponent<FocusBlurFilter>();
    auto* fish = go->AddComponent<FishEyeFilter>();
    auto* mirror = go->AddComponent<MirrorEffectController>();
    mirror->focus = focus;
    mirror->fishEye = fish;
    struct Case {
        float t, size, distortion;
    };
    // Size is 1 + 4t and distortion 0.5 + 0.2t, so 0.5 gives 3 and 0.6. The row with -2 is limited
    // to 0 and gives the same as the first.
    for (Case c : {Case{0, 1, 0.5f}, Case{0.5f, 3, 0.6f}, Case{1, 5, 0.7f}, Case{-2, 1, 0.5f}}) {
        mirror->ChangeBlurValue(c.t);
        EXPECT_FLOAT_EQ(focus->size, c.size) << c.t;
        EXPECT_FLOAT_EQ(fish->distortion, c.distortion) << c.t;
    }
    mirror->OpneEffect(0);
    EXPECT_TRUE(focus->enabled() && fish->enabled());
    // No step has run: opening with time 0 reaches full strength at once.
    EXPECT_FLOAT_EQ(focus->size, 5);
}

class BlurEffectImageTest : public RenderTest {};

TEST_F(BlurEffectImageTest, OpenEffectBlursTheCamerasImageAndCloseClearsIt) {
    Camera* cam = MakeCamera();
    // The view covers a tenth of the frame, 108 of 1080 pixels in height, and shows 2 * 0.54 =
    // 1.08 units, so one unit is 100 pixels.
    cam->rect = {0.45f, 0.45f, 0.1f, 0.1f};
    cam->orthographicSize = 0.54f;
    MakeSprite("s", Color(1, 1, 1), {0, 0, 0}, 20);
    auto* blur = cam->gameObject()->AddComponent<BlurEffect>();
    auto* bright = cam->gameObject()->AddComponent<BrightnessFilter>();
    blur->SetEnabled(false);
    bright->SetEnabled(false);
    auto* controller = cam->gameObject()->AddComponent<BlurEffectController>();
    controller->blur = blur;
    controller->brightness = bright;
    controller->blurMaxValue = 3;
    // Equal ends keep the brightness at 1 for every strength, so a changed pixel can only come
    // from the blur.
    controller->minbrightness = controller->maxbrightness = 1;
    const int cx = 960, cy = 540;
    EXPECT_EQ(At(Frame(), cx + 12, cy).r, 0);  // sharp: just outside the sprite is black
    controller->OpneEffect(0.2f);
    StepSeconds(0.3f);
    ImageData blurred = Frame();
    EXPECT_GT(At(blurred, cx + 12, cy).r, 10);  // lit by the blur
    // Light spread outwards is missing from the middle, so the centre is no longer full white.
    EXPECT_LT(At(blurred, cx, cy).r, 255);
    controller->CloseEffect(0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(At(Frame(), cx + 12, cy).r, 0);
}

}  // namespace kesh::test
