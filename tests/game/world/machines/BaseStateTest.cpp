/*
 * Checks how a trigger plays its child actions one after another, on a test clock that moves 1/8 s
 * per step. A test builds a room with a trigger and probe actions, activates it so that the
 * trigger collects its list, then starts the sequence and steps time. Probes write enter and run
 * lines with their time into the shared journal, and the expectations read order, count and timing
 * from there. Timing comes first, then conditions with nested actions, and last the events that
 * start a trigger.
 */
#include "game/world/machines/BaseState.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/time/Timers.h"
#include "game/progression/VellicorGameManager.h"
#include "game/world/levels/LevelChangeSeam.h"
#include "game/world/machines/actions/HintAction.h"
#include "tests/game/world/StateMachineFixture.h"

namespace kesh::test {
namespace {

using world::BaseState;
using world::ConditionAction;
using world::StatusTrigger;
using world::YearTrigger;

using SequenceTest = StateMachineTest;

TEST_F(SequenceTest, ZeroDelayActionsRunOnePerDeferredPassInOrder) {
    GameObject* room = Node("Room");
    auto* trigger = room->AddComponent<StatusTrigger>();
    trigger->triggerType = 0;
    for (const char* name : {"A", "B", "C"}) Probe(name, room);
    Activate(room);
    trigger->Execute();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A@0"}));  // nothing runs inside the start
    // The trigger counts as run over while A has only entered, so this state does not tell whether
    // the sequence has finished.
    EXPECT_EQ(trigger->executeType, BaseState::ExecuteType::RunOver);
    std::vector<size_t> sizes;
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        sizes.push_back(journal.size());
    }
    // Each pass takes one step: run, hand-over (the next enters), run, ...
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A@0", "run A@0.125", "enter B@0.25", "run B@0.375", "enter C@0.5", "run C@0.625"}));
    // The first step brings A's enter and run lines to 2 and the fifth reaches 6. The flat steps
    // after that prove that the list does not wrap round to A.
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 3, 4, 5, 6, 6, 6, 6}));
}

// Reads B's entry time and A's run time for several delay and wait pairs. In the first row A runs
// at 2 s and waits 1 s, so B enters at 3. In the second the zero delay still costs one step, and
// 0.125 + 0.5 gives 0.625. In the third the wait counts from A's entry, so B enters at 1 s, before
// A has run at 2.
TEST_F(SequenceTest, NextActionStartsAfterDelayAndWaitOncePerRun) {
    struct Case {
        float delay, wait;
        bool waitUntilFinish;
        float next;  // seconds from the start to B's execution
    };
    // Without waitUntilFinish the hand-over counts from the entry, and the run-over adds none.
    const Case cases[] = {
        {2, 1, true, 3},
        {0, 0.5f, true, 0.625f},
        {2, 1, false, 1},
        {1, 0, false, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " " << c.wait << " " << c.waitUntilFinish);
        journal.clear();
        GameObject* room = Node("Room");
        auto* trigger = room->AddComponent<StatusTrigger>();
        trigger->triggerType = 0;
        ProbeAction* a = Probe("A", room, c.delay, c.wait);
        a->waitUntilFinish = c.waitUntilFinish;
        Probe("B", room);
        Activate(room);
        const float start = Time::time();
        trigger->Execute();
        StepSeconds(6);
        const auto enters = Lines("enter");
        ASSERT_EQ(enters.size(), 2u);
        EXPECT_EQ(enters[1], "B@" + ProbeAction::Seconds(start + c.next));
        const auto runs = Lines("run");
        const std::string aRun = "A@" + ProbeAction::Seconds(start + std::max(c.delay, 0.125f));
        // Searched for instead of read at index 0, because without waitUntilFinish B can run
        // first: in the third row B runs at 1.125 s and A at 2 s.
        EXPECT_NE(std::find(runs.begin(), runs.end(), aRun), runs.end()) << aRun;
        EXPECT_EQ(Lines("run").size(), 2u);
        DestroyImmediate(room);
    }
}

// With waitUntilFinish set the hint holds the sequence, so B is not reached within the 5 s and the
// count stays at 1. With it cleared B follows and the count is 2.
TEST_F(SequenceTest, HintActionStopsTheSequenceUnlessItDoesNotWait) {
    for (bool waits : {true, false}) {
        SCOPED_TRACE(waits);
        journal.clear();
        GameObject* room = Node("Room");
        auto* trigger = room->AddComponent<StatusTrigger>();
        trigger->triggerType = 0;
        Probe("A", room);
        Add<world::HintAction>("Hint", room)->waitUntilFinish = waits;
        Probe("B", room);
        Activate(room);
        trigger->Execute();
        StepSeconds(5);
        EXPECT_EQ(Lines("run").size(), waits ? 1u : 2u);
        DestroyImmediate(room);
    }
}

// A condition action holding two nested actions (and a third under a plain grouping object), as
// the first entry of a trigger followed by Z.
class ConditionTest : public StateMachineTest {
protected:
    // Leaves the room unactivated, so that a test can still add or remove entries before the list
    // is collected. The door value picks the branch: "1" meets the parameter from Door(), "2" does
    // not. Under the room, If is child 0 and Z is child 1; N1 and Group hang below If.
    void Build(bool holds) {
        room = Node("Room");
        trigger = room->AddComponent<StatusTrigger>();
        trigger->triggerType = 0;
        condition = Add<ConditionAction>("If", room);
        condition->statusParams = {Door()};
        condition->waitTime = 0.5f;
        SetDoor(holds ? "1" : "2");
        Probe("N1", condition->gameObject());
        Probe("N2", Node("Group", condition->gameObject()));
        Probe("Z", room);
    }
    GameObject* room = nullptr;
    StatusTrigger* trigger = nullptr;
    ConditionAction* condition = nullptr;
};

TEST_F(ConditionTest, FalseConditionSkipsItsActionsAndHandsOverAfterItsWait) {
    Build(false);
    Activate(room);
    const float start = Time::time();
    trigger->Execute();
    StepSeconds(3);
    // The condition runs at 0.125 s and waits 0.5 s, then Z enters at 0.625 and runs one step
    // later, at 0.75. Comparing the full list also proves that N1 and N2 were skipped.
    EXPECT_EQ(Lines("run"), (std::vector<std::string>{"Z@" + ProbeAction::Seconds(start + 0.125f + 0.5f + 0.125f)}));
    EXPECT_EQ(condition->executeType, BaseState::ExecuteType::Exit);
}

TEST_F(ConditionTest, TrueConditionRunsItsWholeSubtreeThenHandsOver) {
    Build(true);
    Activate(room);
    ASSERT_EQ(condition->Actions().size(), 2u);  // grandchildren under a plain object count
    trigger->Execute();
    StepSeconds(3);
    auto runs = Lines("run");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].substr(0, 3), "N1@");
    EXPECT_EQ(runs[1].substr(0, 3), "N2@");
    EXPECT_EQ(runs[2].substr(0, 2), "Z@");
}

TEST_F(ConditionTest, AsTheLastEntryItEndsTheSequence) {
    Build(true);
    DestroyImmediate(room->transform()->GetChild(1)->gameObject());  // Z
    Activate(room);
    trigger->Execute();
    StepSeconds(3);
    EXPECT_EQ(Lines("run").size(), 2u);
    EXPECT_EQ(condition->executeType, BaseState::ExecuteType::Exit);
    // Ending without a next entry must leave no timer behind that could fire later.
    EXPECT_EQ(Timers::PendingCount(), 0);
}

// I1 and I2 lie below the outer condition as well as the inner one, so collecting by position
// alone would give them to both and run them twice. Their parentState settles whose they are, and
// the inner condition takes its turn as one entry between N2 and N3.
TEST_F(ConditionTest, NestedConditionRunsEachActionOnce) {
    Build(true);
    auto* inner = Add<ConditionAction>("InnerIf", condition->gameObject());
    inner->statusParams = {Door()};
    // As the authoring tools store them: the inner actions belong to the inner condition.
    for (const char* name : {"I1", "I2"}) Probe(name, inner->gameObject())->parentState = Ptr<BaseState>(inner);
    Probe("N3", condition->gameObject());
    Activate(room);
    trigger->Execute();
    StepSeconds(5);
    auto runs = Lines("run");
    std::vector<std::string> names;
    for (const auto& r : runs) names.push_back(r.substr(0, r.find('@')));
    EXPECT_EQ(names, (std::vector<std::string>{"N1", "N2", "I1", "I2", "N3", "Z"}));
}

TEST_F(SequenceTest, ActionMissingFromItsParentsListHandsOverToTheFirst) {
    GameObject* room = Node("Room");
    auto* trigger = room->AddComponent<StatusTrigger>();
    trigger->triggerType = 0;
    Probe("A", room);
    ProbeAction* late = Probe("Late", room);
    late->gameObject()->SetActive(false);  // not part of the sequence when the trigger wakes
    Activate(room);
    ASSERT_EQ(trigger->Actions().size(), 1u);
    late->parentState = Ptr<BaseState>(trigger);
    late->gameObject()->SetActive(true);
    late->Execute();
    StepSeconds(1);
    auto runs = Lines("run");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].substr(0, 5), "Late@");
    EXPECT_EQ(runs[1].substr(0, 2), "A@");
}

// A runs at 0.125 s and waits 1 s, so after 0.5 s its hand-over is still pending. Losing B or the
// trigger in that gap must not run B, and A must still reach Exit. The second case destroys just
// the component, so both probes stay alive.
TEST_F(SequenceTest, DestroyedPartsEndTheSequenceQuietly) {
    // The next action, then the trigger itself, destroyed while a hand-over is pending.
    for (int victim : {0, 1}) {
        SCOPED_TRACE(victim);
        journal.clear();
        GameObject* room = Node("Room");
        auto* trigger = room->AddComponent<StatusTrigger>();
        trigger->triggerType = 0;
        ProbeAction* a = Probe("A", room, 0, 1);
        ProbeAction* b = Probe("B", room);
        Activate(room);
        trigger->Execute();
        StepSeconds(0.5f);
        ASSERT_EQ(Lines("run").size(), 1u);
        if (victim == 0)
            DestroyImmediate(b->gameObject());
        else
            DestroyImmediate(trigger);
        StepSeconds(2);
        EXPECT_EQ(Lines("run").size(), 1u);
        EXPECT_EQ(a->executeType, BaseState::ExecuteType::Exit);
        DestroyImmediate(room);
    }
}

using TriggerTest = StateMachineTest;

// Activation and the later re-enable give the 2 runs. The door write adds none, as an empty list
// names no status to react to.
TEST_F(TriggerTest, EmptyStatusListStartsAtEachEnableOnly) {
    GameObject* room = Node("Room");
    room->AddComponent<StatusTrigger>();
    Probe("A", room);
    Activate(room);
    StepSeconds(0.5f);
    room->SetActive(false);
    room->SetActive(true);
    StepSeconds(0.5f);
    SetDoor("1");
    StepSeconds(0.5f);
    EXPECT_EQ(Lines("run").size(), 2u);
}

// Setting condition to false inverts the test, so the trigger starts while the door differs from
// 1. The step from "2" to "3" starts it again, so a real change is enough and the result need not
// flip.
TEST_F(TriggerTest, FalseConditionStartsAtEachChangeAwayAndAtEnable) {
    GameObject* room = Node("Room");
    auto* trigger = room->AddComponent<StatusTrigger>();
    trigger->condition = false;
    trigger->statusParams = {Door("1")};
    Probe("A", room);
    Activate(room);  // door is 0: not 1, so it starts
    StepSeconds(0.5f);
    EXPECT_EQ(Lines("run").size(), 1u);
    struct Write {
        std::string value;
        size_t runsAfter;
    };
    const Write writes[] = {
        {"1", 1},  // now holds: no start
        {"2", 2},  // changed away
        {"2", 2},  // unchanged: no event, no test
        {"3", 3},
    };
    for (const Write& w : writes) {
        SetDoor(w.value);
        StepSeconds(0.5f);
        EXPECT_EQ(Lines("run").size(), w.runsAfter) << w.value;
    }
    room->SetActive(false);
    SetDoor("4");  // not listening while disabled
    StepSeconds(0.5f);
    EXPECT_EQ(Lines("run").size(), 3u);
    room->SetActive(true);
    StepSeconds(0.5f);
    EXPECT_EQ(Lines("run").size(), 4u);
    DestroyImmediate(room);
    SetDoor("5");  // nothing left listening
    StepSeconds(0.5f);
    EXPECT_EQ(Lines("run").size(), 4u);
}

// The flags are bits that combine: Awake_ with Enable starts the trigger twice during one
// activation, so A runs twice. With Disable the start comes as the room is switched off, and A
// still runs, so pending steps go on for an inactive object.
TEST_F(TriggerTest, LifeCycleFlagsChooseWhenItTests) {
    struct Case {
        int flags;
        size_t runsAfterWakeAndStart, runsAfterDisable;
    };
    const Case cases[] = {
        {StatusTrigger::Awake_, 1, 1},
        {StatusTrigger::Enable, 1, 1},
        {StatusTrigger::Start_, 1, 1},
        {StatusTrigger::Disable, 0, 1},
        {StatusTrigger::Awake_ | StatusTrigger::Enable, 2, 2},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        journal.clear();
        GameObject* room = Node("Room");
        room->AddComponent<StatusTrigger>()->triggerType = c.flags;
        Probe("A", room);
        Activate(room);
        StepSeconds(0.5f);
        EXPECT_EQ(Lines("run").size(), c.runsAfterWakeAndStart);
        room->SetActive(false);
        StepSeconds(0.5f);
        EXPECT_EQ(Lines("run").size(), c.runsAfterDisable);
        DestroyImmediate(room);
    }
}

// The list is taken when the trigger wakes. Started with an empty one, it ends as RunOver and does
// not look for children added since.
TEST_F(TriggerTest, ActionsAddedAfterWakeAreNotStarted) {
    GameObject* room = Node("Room");
    auto* trigger = room->AddComponent<StatusTrigger>();
    trigger->triggerType = 0;
    Activate(room);
    Probe("A", room);
    trigger->Execute();
    StepSeconds(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(trigger->executeType, BaseState::ExecuteType::RunOver);
}

// A start needs the right year, a status that holds and a strip that is not being dragged. The
// test withholds the year first and then the strip.
TEST_F(TriggerTest, YearTriggerWaitsForItsYearAndAnIdleStrip) {
    Singleton<PlayerData>::Instance().CurLevel(LevelVO{1908, "", "Level1908B", true});
    GameObject* room = Node("Room");
    auto* trigger = room->AddComponent<YearTrigger>();
    trigger->yearId = "Level1909B";
    trigger->statusParams = {Door("1")};
    Probe("A", room);
    Activate(room);
    SetDoor("1");  // another year is current
    StepSeconds(0.5f);
    EXPECT_TRUE(journal.empty());

    Singleton<PlayerData>::Instance().CurLevel(LevelVO{1909, "", "Level1909B", true});
    VellicorGameManager::scrollDraging() = true;
    // Back to "0" first, because writing "1" over "1" is no change and would raise no event.
    SetDoor("0");
    SetDoor("1");  // its year, but the strip is dragged
    StepSeconds(0.5f);
    EXPECT_TRUE(journal.empty());
    VellicorGameManager::scrollDraging() = false;

    world::LevelChangeSeam::onLevelChanged().Invoke("Level1908B", "Level1909B");  // tests again
    StepSeconds(0.5f);
    EXPECT_EQ(Lines("run").size(), 1u);
    // The saved level, the door and the strip still fit, yet no run is added, so the levels named
    // by the event count too.
    world::LevelChangeSeam::onLevelChanged().Invoke("Level1909B", "Level1910B");
    StepSeconds(0.5f);
    EXPECT_EQ(Lines("run").size(), 1u);

    DestroyImmediate(room);
    world::LevelChangeSeam::onLevelChanged().Invoke("Level1908B", "Level1909B");  // no dangling listener
    EXPECT_EQ(world::LevelChangeSeam::onLevelChanged().Count(), 0u);
}

}  // namespace
}  // namespace kesh::test

KESH_TYPE(kesh::test::ProbeAction) {}
