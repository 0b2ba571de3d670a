/*
 * Runs DOTimer callbacks against the fixture's simulated clock: a timer is started, frames are
 * stepped, and a captured counter shows whether and how often it fired.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/time/Time.h"
#include "framework/core/util/DOTimer.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class DOTimerTest : public test::EngineTest {};

TEST_F(DOTimerTest, CallsBackOnceAfterTheDuration) {
    int calls = 0;
    DOTimer::Timer(0.5f, [&calls] { ++calls; });
    // 0.4 s is short of 0.5 s; the next step brings the total to 0.6 s. The last full second shows
    // that the timer does not repeat.
    StepSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(DOTimerTest, FollowsTheGameTimeScale) {
    int calls = 0;
    // At scale 0 the stepped second adds no game time, so the timer is still waiting when the
    // scale returns to 1.
    Time::SetTimeScale(0);
    DOTimer::Timer(0.1f, [&calls] { ++calls; });
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DOTimerTest, ZeroDurationAndMissingCallback) {
    int calls = 0;
    DOTimer::Timer(0, [&calls] { ++calls; });
    // A null callback is accepted: the timer runs out without logging an error.
    DOTimer::Timer(0.1f, nullptr);
    Step();
    EXPECT_EQ(calls, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(log.Count(LogType::Error, ""), 0);
}

TEST_F(DOTimerTest, AnOwnedTimerDiesWithItsOwner) {
    struct Case {
        const char* name;
        bool destroyOwner;
        int calls;
    };
    const Case cases[] = {{"owner kept", false, 1}, {"owner destroyed first", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* owner = GameObject::Create("Owner");
        int calls = 0;
        DOTimer::Timer(0.5f, owner, [&calls] { ++calls; });
        StepSeconds(0.2f);
        // The owner goes at 0.2 s, before the 0.5 s are up, and takes the pending callback with
        // it.
        if (c.destroyOwner) DestroyImmediate(owner);
        StepSeconds(0.5f);
        EXPECT_EQ(calls, c.calls);
        // The kept owner is removed here so that it does not live on into the next case.
        if (!c.destroyOwner) DestroyImmediate(owner);
    }
}

}  // namespace
