/*
 * Runs a CameraFade on an overlay through timed and zero-length fades and checks the overlay's
 * alpha, its active state and its completion calls. The fixture puts a CanvasGroup and the fade on
 * one object, so a test can read the alpha that the fade drives. Each test starts a fade, advances
 * time with Step or StepSeconds, then reads the shared calls list, where a completion pushes its
 * own number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/display/CameraFade.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class CameraFadeTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* overlay = GameObject::Create("CameraFade", nullptr, true);
        group = overlay->AddComponent<CanvasGroup>();
        group->alpha = 0;
        fade = overlay->AddComponent<CameraFade>();
    }
    CanvasGroup* group = nullptr;
    CameraFade* fade = nullptr;
    std::vector<int> calls;
};

TEST_F(CameraFadeTest, StartsHiddenAndClear) {
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_FALSE(fade->IsDark());
}

TEST_F(CameraFadeTest, AStoppedFadeKeepsTheOverlayAndNeverCompletes) {
    fade->LightToDark(0.5f, [&] { calls.push_back(1); });
    StepSeconds(0.25f);
    fade->StopEffect();
    // Half of the 0.5 s fade has run, so alpha must lie strictly between 0 and 1.
    float stoppedAt = group->alpha;
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, 1);
    // This outlasts the 0.25 s that remained, so a fade still running would have pushed 1.
    StepSeconds(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, stoppedAt);
    EXPECT_TRUE(fade->IsDark());
}

TEST_F(CameraFadeTest, AZeroFadeToClearHidesTheOverlayThenCompletes) {
    fade->LightToDark(0, nullptr);
    Step(2);
    ASSERT_TRUE(fade->gameObject()->activeSelf());
    // Read inside the completion, because a check after Step could not tell which came first, the
    // hiding or the call.
    bool hiddenWhenCalled = false;
    fade->DarkToLight(0, [&] {
        hiddenWhenCalled = !fade->gameObject()->activeSelf();
        calls.push_back(2);
    });
    Step(2);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_TRUE(hiddenWhenCalled);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(CameraFadeTest, ANewFadeReplacesTheRunningOneWithoutItsCompletion) {
    fade->LightToDark(1, [&] { calls.push_back(1); });
    StepSeconds(0.5f);
    fade->LightToHalfDark(0.2f, [&] {
        calls.push_back(2);
        // A completion may start the next fade.
        fade->DarkToLight(0.2f, [&] { calls.push_back(3); });
    });
    // One second covers both 0.2 s fades and the 0.5 s left of the first, so a missing 1 means
    // that fade was dropped.
    StepSeconds(1);
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));
    EXPECT_FALSE(fade->gameObject()->activeSelf());
}

TEST_F(CameraFadeTest, ADestroyedOverlayDropsItsFade) {
    fade->LightToDark(0.5f, [&] { calls.push_back(1); });
    DestroyImmediate(fade->gameObject());
    StepSeconds(1);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
