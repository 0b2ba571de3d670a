/*
 * Checks in one timeline that ServiceTimer runs a wait once and on time, even on an inactive
 * object, and drops it when its owner is destroyed or its id is cancelled.
 */
#include "kits/service/ServiceTimer.h"

#include "engine/core/Lifecycle.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class ServiceTimerTest : public test::EngineTest {};

TEST_F(ServiceTimerTest, WaitsRunOnceWhileHiddenAndNeverAfterTheirOwnerOrACancel) {
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject* gone = GameObject::Create("Gone");
    GameObject* cancelled = GameObject::Create("Cancelled");
    std::vector<std::string> ran;
    ServiceTimer::After(hidden, 1.0f, [&] { ran.push_back("hidden"); });
    ServiceTimer::After(gone, 1.0f, [&] { ran.push_back("gone"); });
    int id = ServiceTimer::After(cancelled, 1.0f, [&] { ran.push_back("cancelled"); });
    ServiceTimer::After(hidden, 0.0f, [&] { ran.push_back("next frame"); });
    EXPECT_TRUE(ran.empty()) << "never at once";
    hidden->SetActive(false);
    Destroy(gone);
    ServiceTimer::Cancel(id);
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"next frame"}));
    // The step and these 0.9 s stay short of the 1 s wait, and the next 0.2 s take it past.
    StepSeconds(0.9f);
    EXPECT_EQ(ran.size(), 1u);
    StepSeconds(0.2f);
    EXPECT_EQ(ran, (std::vector<std::string>{"next frame", "hidden"}));
    // Leaves ample time for a second run of "hidden" or a late one of the dropped waits to show
    // up.
    StepSeconds(2.0f);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(ServiceTimer::PendingCount(), 0);
}

}  // namespace
