/*
 * Checks that adding FPSMgr changes nothing at first, and that its first frame turns vertical sync
 * off and takes the display's refresh rate, 75 here, as the target frame rate.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineAccess.h"
#include "engine/scene/Application.h"
#include "framework/core/app/FPSMgr.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class FPSMgrTest : public test::EngineTest {
protected:
    // Both values are static, so they are put back for the tests that follow.
    void TearDown() override {
        Application::targetFrameRate() = -1;
        Application::vSyncCount() = 1;
        EngineTest::TearDown();
    }
};

TEST_F(FPSMgrTest, BeforeItsFirstFrameItFollowsTheDisplayRefreshRate) {
    Application::vSyncCount() = 1;
    EngineAccess::SetResolution<Application>(DisplayResolution{1920, 1080, 75});
    GameObject::Create("FPS")->AddComponent<FPSMgr>();
    EXPECT_EQ(Application::targetFrameRate(), -1) << "nothing changes before its first frame";
    Step();
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_EQ(Application::targetFrameRate(), 75);
}

}  // namespace
