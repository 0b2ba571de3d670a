/*
 * Exercises work that the engine runs later: calls invoked by method name, coroutines and delayed
 * lambdas. A test schedules something, advances whole frames with Step, and reads the strings or
 * counters that the work left behind. Frames last 0.1 s, so a due time maps to a frame number, and
 * the recorded "@n" suffixes pin the exact frame. Several tests also end the owner early to check
 * that its pending work goes with it.
 */
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace timed_test {

class Clock : public MonoBehaviour {
    KESH_OBJECT(Clock, MonoBehaviour)
public:
    std::vector<std::string> calls;
    int ticks = 0;
    void Ring() { calls.push_back("Ring@" + std::to_string(Time::frameCount())); }
    void Tick() { ++ticks; }
    void Chain() {
        calls.push_back("Chain");
        Invoke("Ring", 0);
    }
};

}  // namespace timed_test

// Invoke looks methods up by these strings, so a method left out here can't be scheduled by name.
KESH_TYPE(timed_test::Clock) {
    t.Method("Ring", &timed_test::Clock::Ring).Method("Tick", &timed_test::Clock::Tick).Method("Chain", &timed_test::Clock::Chain);
}

namespace {

using timed_test::Clock;

class TimedWorkTest : public kesh::test::EngineTest {
protected:
    void SetUp() override {
        // Assigned ahead of the base SetUp so that the set-up already sees 0.1 s frames.
        frameDelta = 0.1f;
        EngineTest::SetUp();
        clock = GameObject::Create("Clock")->AddComponent<Clock>();
    }
    Clock* clock = nullptr;
};

TEST_F(TimedWorkTest, ZeroDelayInvokeRunsOnALaterPassNeverInsideTheCall) {
    clock->Invoke("Ring", 0);
    EXPECT_TRUE(clock->calls.empty());
    EXPECT_TRUE(clock->IsInvoking("Ring"));
    Step();
    EXPECT_EQ(clock->calls, (std::vector<std::string>{"Ring@1"}));
    // A call scheduled by a timed call waits for the next pass too.
    clock->calls.clear();
    // Chain runs in frame 2 and invokes Ring with no delay; Ring still waits for frame 3, which
    // keeps a call that reschedules itself from looping inside one pass.
    clock->Invoke("Chain", 0);
    Step();
    EXPECT_EQ(clock->calls, (std::vector<std::string>{"Chain"}));
    Step();
    EXPECT_EQ(clock->calls, (std::vector<std::string>{"Chain", "Ring@3"}));
}

TEST_F(TimedWorkTest, DelaysRepeatsAndCancelByName) {
    clock->Invoke("Ring", 0.25f);
    clock->InvokeRepeating("Tick", 0.1f, 0.2f);
    Step(2);
    EXPECT_TRUE(clock->calls.empty());
    // The 0.25 s delay falls between frames, so Ring runs on the first frame at or past it, frame
    // 3 at 0.3 s.
    Step();
    EXPECT_EQ(clock->calls, (std::vector<std::string>{"Ring@3"}));
    Step(4);  // t = 0.7: ticks at 0.1, 0.3, 0.5, 0.7
    EXPECT_EQ(clock->ticks, 4);
    clock->CancelInvoke("Tick");
    EXPECT_FALSE(clock->IsInvoking("Tick"));
    // Five more frames reach 1.2 s, past the ticks that would have come at 0.9 and 1.1.
    Step(5);
    EXPECT_EQ(clock->ticks, 4);
}

TEST_F(TimedWorkTest, InvokeKeepsRunningWhileInactiveAndStopsOnDestroy) {
    clock->Invoke("Ring", 0.1f);
    clock->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(clock->calls.size(), 1u);
    // A repeating call never runs out by itself, so a pending count of zero shows that the destroy
    // removed it.
    clock->InvokeRepeating("Tick", 0, 0.1f);
    Destroy(clock->gameObject());
    Step(3);
    EXPECT_EQ(Timers::PendingCount(), 0);
}

TEST_F(TimedWorkTest, InvokeOfUnknownMethodIsAnError) {
    clock->Invoke("Nope", 0);
    EXPECT_EQ(log.Count(LogType::Error, "timed_test.Clock.Nope"), 1);
    EXPECT_FALSE(clock->IsInvoking());
}

// The coroutine keeps a reference to the vector, not a copy, so the caller's vector must outlive
// the routine.
Routine WaitThenMark(std::vector<std::string>& out, float seconds) {
    out.push_back("begin");
    co_await WaitForSeconds{seconds};
    out.push_back("after@" + std::to_string(Time::frameCount()));
}

TEST_F(TimedWorkTest, RoutineWaitsGameTimeAndPausesWithTimeScaleZero) {
    std::vector<std::string> out;
    clock->StartCoroutine(WaitThenMark(out, 1.0f));
    EXPECT_EQ(out, (std::vector<std::string>{"begin"}));
    Step(5);
    Time::SetTimeScale(0);
    Step(20);
    EXPECT_EQ(out.size(), 1u);
    Time::SetTimeScale(1);
    // 0.5 s had passed before the pause, and four frames bring it to 0.9 s, just short of the
    // wait. The next frame is number 5 + 20 + 4 + 1 = 30, as frameCount goes on counting at time
    // scale 0.
    Step(4);
    EXPECT_EQ(out.size(), 1u);
    Step();
    EXPECT_EQ(out.back(), "after@30");
}

// Counts once inside the start call, then once per resumed frame. It has no end of its own, so it
// has to be stopped from outside.
Routine Counter(int& n) {
    for (;;) {
        ++n;
        co_await NextFrame{};
    }
}

TEST_F(TimedWorkTest, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
    int n = 0;
    auto handle = clock->StartCoroutine(Counter(n));
    EXPECT_EQ(n, 1);
    Step(2);
    EXPECT_EQ(n, 3);
    clock->gameObject()->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    Step(2);
    EXPECT_EQ(n, 3);
    clock->gameObject()->SetActive(true);
    int m = 0;
    clock->StartCoroutine(Counter(m));
    Destroy(clock->gameObject());
    Step(3);
    EXPECT_EQ(m, 2);  // the frame of the destroy still ran it once
    EXPECT_EQ(Scheduler::RunningCount(), 0);
}

Routine Child(std::vector<std::string>& out) {
    out.push_back("child start");
    co_await WaitFrames{2};
    out.push_back("child end");
}

Routine Parent(std::vector<std::string>& out) {
    out.push_back("parent start");
    // Awaiting the child runs it at once up to its first wait, which is why "child start" is there
    // before any Step. The parent resumes in the same frame the child ends.
    co_await Child(out);
    out.push_back("parent end");
    co_await WaitForEndOfFrame{};
    out.push_back("end of frame");
}

TEST_F(TimedWorkTest, NestedRoutineAndEndOfFrame) {
    std::vector<std::string> out;
    Scheduler::Start(Parent(out));
    EXPECT_EQ(out, (std::vector<std::string>{"parent start", "child start"}));
    Step();
    EXPECT_EQ(out.size(), 2u);
    Step();
    EXPECT_EQ(out, (std::vector<std::string>{"parent start", "child start", "child end", "parent end", "end of frame"}));
}

TEST_F(TimedWorkTest, StopByHandleAndAwaitAnOperation) {
    int n = 0;
    auto h = Scheduler::Start(Counter(n));
    Scheduler::Stop(h);
    Step(2);
    EXPECT_EQ(n, 1);

    auto op = std::make_shared<AsyncOperation>();
    bool resumed = false;
    // The operation is passed by value so that the coroutine's own frame shares ownership of it
    // while suspended; the flag is a reference and must outlive the wait.
    auto waiter = [](std::shared_ptr<AsyncOperation> o, bool& flag) -> Routine {
        co_await o;
        flag = true;
    };
    Scheduler::Start(waiter(op, resumed));
    Step(3);
    EXPECT_FALSE(resumed);
    EngineAccess::Complete(op);
    Step();
    EXPECT_TRUE(resumed);
}

TEST_F(TimedWorkTest, DelayFromPlainCodeIsCancelledWithItsOwner) {
    int fired = 0;
    GameObject* owner = GameObject::Create("Owner");
    // Both delays fall due in frame 3, after the owner is destroyed. Adding 1 or 10 tells them
    // apart: 11 would mean that the cancelled one ran too. A null owner ties the call to nothing.
    Scheduler::Delay(0.3f, Ptr<Object>(owner), [&] { ++fired; });
    Scheduler::Delay(0.3f, nullptr, [&] { fired += 10; });
    Step(2);
    Destroy(owner);
    Step(3);
    EXPECT_EQ(fired, 10);
}

}  // namespace
