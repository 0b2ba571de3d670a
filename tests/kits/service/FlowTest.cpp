/*
 * Drives a flow manager through changes, registrations, removals and shutdown, and compares the
 * exact order of the hooks that run. The flows write each hook into one shared list, which the
 * fixture empties before each test. Most tests use the fixture's own manager; the last two go
 * through the Visitor facade, because their flows reach back to it from inside a hook. Those two
 * cover re-entry: a change made within a change, and the manager being replaced while it is still
 * running.
 */
#include "kits/service/Flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "kits/service/Visitor.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// File-wide because the manager makes flows from their type alone, so a test has no chance to hand
// a flow its own list.
std::vector<std::string> calls;

// Records every hook as "<flow>.<hook>".
template <char Name>
class Recorder : public Flow {
public:
    void OnInit() override { calls.push_back(std::string(1, Name) + ".init"); }
    void OnEnter() override { calls.push_back(std::string(1, Name) + ".enter"); }
    void OnLeave() override { calls.push_back(std::string(1, Name) + ".leave"); }
    void OnShutDown() override { calls.push_back(std::string(1, Name) + ".shutdown"); }
};
using A = Recorder<'A'>;
using B = Recorder<'B'>;

// Enters B from its own entry, as a login flow that succeeds at once hands over to the logo.
class Forwarding : public Flow {
public:
    void OnEnter() override {
        calls.push_back("F.enter");
        // Runs while the outer Change is still on the stack, waiting for this hook to return.
        Visitor::Flow().Change<B>();
    }
    void OnLeave() override { calls.push_back("F.leave"); }
};

// Replaces the whole manager from inside its own entry hook.
class ManagerSwap : public Flow {
public:
    // Drops the manager whose Change called this hook, so both the manager and this flow have to
    // outlive the call.
    void OnEnter() override { Visitor::Flow(nullptr); }
    void OnShutDown() override { calls.push_back("S.shutdown"); }
};

// Each test runs the engine: the facade's state lasts one run.
class FlowManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    // A fresh manager for each test, separate from the one behind Visitor::Flow().
    FlowManager manager;
};

TEST_F(FlowManagerTest, ChangeInitsOnceLeavesThenEntersAndReentersTheCurrentFlow) {
    manager.Change<A>();
    manager.Change<B>();
    manager.Change<A>();
    manager.Change<A>();
    // A new flow is initialised before the old one is left, hence "B.init" ahead of "A.leave". The
    // third change finds A already made and skips init; the fourth, from A to A, still leaves and
    // enters.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"A.init", "A.enter", "B.init", "A.leave", "B.enter", "B.leave", "A.enter", "A.leave", "A.enter"}));
    EXPECT_EQ(manager.Current(), manager.Get<A>());
}

TEST_F(FlowManagerTest, RegisteringATypeTwiceKeepsTheFirstAndLogs) {
    A* first = manager.Register<A>();
    EXPECT_EQ(manager.Register<A>(), first);
    manager.Register(std::make_shared<A>());
    EXPECT_EQ(manager.Get<A>(), first);
    // One error comes from the repeated registration by type and one from the registration by
    // instance. The rejected instance gets no init, so the list below holds a single "A.init".
    EXPECT_EQ(log.Count(LogType::Error, "重复注册的流程 "), 2);
    EXPECT_EQ(log.Count(LogType::Error, "::Recorder<"), 2);  // named readably
    EXPECT_EQ(calls, std::vector<std::string>{"A.init"});
    EXPECT_EQ(manager.Current(), nullptr);  // registering enters nothing
}

TEST_F(FlowManagerTest, ATypeThatIsNoFlowChangesNothing) {
    manager.Change<A>();
    calls.clear();
    // The type is given at run time, past any compile-time check, and the name passed here is the
    // one the error quotes.
    manager.Change(FlowType::Of<std::string>("std::string"));
    EXPECT_EQ(log.Count(LogType::Error, "std::string is not assigned from IFlow"), 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager.Current(), manager.Get<A>());
    EXPECT_FALSE(manager.Contains<std::string>());
}

TEST_F(FlowManagerTest, RemoveShutsDownOnceAndLeavesTheCurrentFlowUsable) {
    manager.Change<A>();
    EXPECT_TRUE(manager.Remove<A>());
    EXPECT_FALSE(manager.Remove<A>());
    EXPECT_FALSE(manager.Contains<A>());
    EXPECT_EQ(manager.Get<A>(), nullptr);
    ASSERT_NE(manager.Current(), nullptr);  // still the removed flow, alive
    // The removed flow still gets its leave hook, after its shutdown, because it stayed the
    // current one until this change.
    manager.Change<B>();
    EXPECT_EQ(calls, (std::vector<std::string>{"A.init", "A.enter", "A.shutdown", "B.init", "A.leave", "B.enter"}));
}

TEST_F(FlowManagerTest, ShutDownReachesEveryFlowInRegistrationOrderThenForgetsThem) {
    manager.Register<B>();
    manager.Change<A>();
    calls.clear();
    manager.ShutDown();
    // B comes first because it was registered first, though A is the current flow. Shutdown calls
    // no leave hook on A.
    EXPECT_EQ(calls, (std::vector<std::string>{"B.shutdown", "A.shutdown"}));
    EXPECT_EQ(manager.Current(), nullptr);
    EXPECT_FALSE(manager.Contains<A>());
    EXPECT_FALSE(manager.Contains<B>());
    calls.clear();
    manager.Change<A>();  // made afresh
    EXPECT_EQ(calls, (std::vector<std::string>{"A.init", "A.enter"}));
}

TEST_F(FlowManagerTest, AChangeFromInsideAnEntryCompletesInOrder) {
    Visitor::Flow().Change<Forwarding>();
    // "F.leave" appears although F's entry has not returned, so F must already be current when its
    // OnEnter runs. If it became current only afterwards, the inner change would find nothing to
    // leave and the outer one would overwrite B.
    EXPECT_EQ(calls, (std::vector<std::string>{"F.enter", "B.init", "F.leave", "B.enter"}));
    EXPECT_EQ(Visitor::Flow().Current(), Visitor::Flow().Get<B>());
}

TEST_F(FlowManagerTest, ReplacingTheManagerFromInsideAFlowHookIsSafe) {
    // Kept as a pointer because the facade hands out a different manager once the hook has run.
    IFlowManager* first = &Visitor::Flow();
    first->Change<ManagerSwap>();  // the running manager shuts down inside its own Change
    // A single entry shows that the swap and the unwinding Change do not both shut the flow down.
    EXPECT_EQ(calls, std::vector<std::string>{"S.shutdown"});
    EXPECT_NE(&Visitor::Flow(), nullptr);
    EXPECT_EQ(Visitor::Flow().Current(), nullptr);
}

}  // namespace
