/*
 * Puts a state machine through its changes and compares the journal its states write with the
 * expected order. The fixture builds a machine with three journalling child states, and further
 * states are appended to the same list, which gives the first extra one index 3. Composite,
 * animation and trigger actions are tested on top of that, including one that alternates timed
 * animations on the skeleton of the base fixture. The last test loads a sample scene and follows
 * its walker between two states.
 */
#include "framework/media/actions/KeshStateMachine.h"

#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/Random.h"
#include "framework/core/util/KeshTool.h"
#include "framework/data/FileControll.h"
#include "framework/media/actions/StateMachineActions.h"
#include "tests/framework/media/skeleton/SpineFixture.h"

using namespace kesh;
using namespace kesh::Integration::StateMachine;

namespace spine_test {

// A state that writes what it is asked to do into a shared journal.
class JournalState : public kesh::BaseKeshState {
    KESH_OBJECT(JournalState, kesh::BaseKeshState)
public:
    std::vector<std::string>* journal = nullptr;
    int updates = 0, fixedUpdates = 0;

    void OnEnterHandle() override { Write("enter"); }
    void OnExitHandle() override { Write("exit"); }
    void OnUpdateHandle() override { ++updates; }
    void OnFixedUpdateHandle() override { ++fixedUpdates; }

private:
    // Entries read like "enter Walk", the action followed by the object's name. Without a journal
    // the state stays silent.
    void Write(const std::string& what) {
        if (journal) journal->push_back(what + " " + gameObject()->name);
    }
};

}  // namespace spine_test

KESH_TYPE(spine_test::JournalState) {}

namespace {

using spine_test::JournalState;
using Names = std::vector<std::string>;

class KeshStateMachineTest : public test::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        machine = GameObject::Create("Machine")->AddComponent<KeshStateMachine>();
        for (const char* name : {"Idle", "Walk", "Talk"}) states.push_back(AddState<JournalState>(name));
        // Change events go into the same journal as the states' own entries, so their position
        // relative to enter and exit can be checked.
        machine->OnStateChanged.Add({this, "changed", [this] { journal.push_back("changed"); }});
    }
    // A state's position in totalStates is the index that ChangeState takes, so the order of these
    // calls decides the numbers used in the tests.
    template <class S>
    S* AddState(const std::string& name) {
        auto* state = GameObject::Create(name, machine->transform())->AddComponent<S>();
        // Decided at compile time, because the other state types passed in are not JournalState
        // and need not have a journal member.
        if constexpr (std::is_same_v<S, JournalState>) state->journal = &journal;
        machine->totalStates.push_back(state);
        return state;
    }
    KeshStateMachine* machine = nullptr;
    std::vector<JournalState*> states;
    Names journal;
};

TEST_F(KeshStateMachineTest, EntersTheFirstStateBeforeItsFirstFrameAndUpdatesIt) {
    // Set before the first step, since the machine enters its first state when frames start to
    // run.
    machine->firstStateIndex = 1;
    Step(3);
    EXPECT_EQ(journal, (Names{"enter Walk", "changed"}));
    EXPECT_EQ(machine->CurrentIndex(), 1);
    EXPECT_EQ(machine->LastIndex(), -1);
    // Three frames give three updates, so the state was entered early enough to take part in the
    // first one.
    EXPECT_EQ(states[1]->updates, 3);
    EXPECT_GT(states[1]->fixedUpdates, 0);
    EXPECT_TRUE(states[1]->HasEntered());
    EXPECT_EQ(states[1]->CurrentStateMachine(), machine);
    EXPECT_EQ(states[0]->updates, 0);
}

TEST_F(KeshStateMachineTest, ChangeExitsTheOldStateThenEntersTheNewOne) {
    Step(1);
    // The second argument reaches the entered state as justUnlock.
    machine->ChangeState(2, true);
    EXPECT_EQ(journal, (Names{"enter Idle", "changed", "exit Idle", "enter Talk", "changed"}));
    EXPECT_TRUE(states[2]->EnterProperty().justUnlock);
    EXPECT_EQ(machine->LastState(), states[0]);
    EXPECT_TRUE(machine->EqualsCurrentState(states[2]));

    journal.clear();
    machine->ChangeState(2);  // the current state: nothing at all
    machine->ChangeState(7);  // no such state: an error and nothing else
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Count(LogType::Error, "Machine找不到状态：7"), 1);
    EXPECT_EQ(machine->CurrentIndex(), 2);

    // Changing to null exits the current state and leaves the machine with none, while Talk is
    // remembered as the last state.
    machine->ChangeState(static_cast<BaseKeshState*>(nullptr), false);
    EXPECT_EQ(journal, (Names{"exit Talk"}));  // no event
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_EQ(machine->LastState(), states[2]);
}

TEST_F(KeshStateMachineTest, DisabledMachineIgnoresChangesAndMachineWithoutStateIgnoresExitAndFinish) {
    // An index of -1 starts the machine without a state, so Exit and FinishState have nothing to
    // act on.
    machine->firstStateIndex = -1;
    int finished = 0;
    machine->OnStateFinished.Add({this, "finished", [&finished](int) { ++finished; }});
    Step(1);
    EXPECT_EQ(machine->CurrentState(), nullptr);
    machine->Exit();
    machine->FinishState(nullptr);
    EXPECT_EQ(finished, 0);

    machine->SetEnabled(false);
    // A change requested while the machine is disabled has no effect, so it is asked for again
    // once the machine is enabled.
    machine->ChangeState(1);
    EXPECT_EQ(machine->CurrentState(), nullptr);
    machine->SetEnabled(true);
    machine->ChangeState(1);
    states[0]->FinishState();  // never entered: no machine to tell
    states[2]->FinishState();
    // Finishing is reported for the current state. Talk is not current, so even telling the
    // machine directly raises nothing.
    machine->FinishState(states[2]);
    EXPECT_EQ(finished, 0);
    states[1]->FinishState();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(machine->CurrentIndex(), 1);  // finishing does not change the state
}

TEST_F(KeshStateMachineTest, StateOnAnInactiveObjectBecomesCurrentWithoutBeingEntered) {
    Step(1);
    states[1]->gameObject()->SetActive(false);
    machine->ChangeState(1);
    EXPECT_EQ(machine->CurrentState(), states[1]);
    EXPECT_FALSE(states[1]->IsEnter());
    Step(2);
    EXPECT_EQ(states[1]->updates, 0);
    states[1]->gameObject()->SetActive(true);
    // Activating the object is enough for updates to begin, although the enter hook was skipped
    // and is not made up for.
    Step(2);
    EXPECT_EQ(states[1]->updates, 2);
    journal.clear();
    machine->ChangeState(0);
    EXPECT_EQ(journal, (Names{"enter Idle", "changed"}));  // no exit: Walk was never entered
}

TEST_F(KeshStateMachineTest, LogSwitchNamesTheNewState) {
    Step(1);
    Keshgame::LogUtil::LogStateMechine() = true;
    machine->ChangeState(1);
    // The switch is static, so it is turned off again here; the change after it adds no second log
    // line.
    Keshgame::LogUtil::LogStateMechine() = false;
    machine->ChangeState(2);
    EXPECT_EQ(log.Count("改变状态："), 1);
    EXPECT_TRUE(log.Contains("Machine改变状态：Walk"));
}

TEST_F(KeshStateMachineTest, SimpleStateEntersOnlyItsControllableActions) {
    auto* simple = AddState<SimpleState>("Composite");
    auto* on = GameObject::Create("On", simple->transform())->AddComponent<JournalState>();
    auto* off = GameObject::Create("Off", simple->transform())->AddComponent<JournalState>();
    on->journal = off->journal = &journal;
    off->SetEnabled(false);
    // The null entry must be skipped both on entering and on updating.
    simple->actions = {on, nullptr, off};
    Step(1);
    journal.clear();

    machine->ChangeState(3);
    // The action is entered within its state's own enter step, so its entry comes before the
    // change event.
    EXPECT_EQ(journal, (Names{"exit Idle", "enter On", "changed"}));
    off->SetEnabled(true);
    Step(2);
    EXPECT_FALSE(off->IsEnter());
    EXPECT_EQ(off->updates, 2);  // updated from now on, though never entered
    EXPECT_EQ(on->updates, 2);

    journal.clear();
    // Off was updated but not entered, so leaving the state gives it no exit call.
    machine->ChangeState(0);
    EXPECT_EQ(journal, (Names{"exit On", "enter Idle", "changed"}));
}

TEST_F(KeshStateMachineTest, ForcedChangeStateTriggerEntersTheCurrentStateAgain) {
    Step(1);
    auto* trigger = GameObject::Create("Changer")->AddComponent<ChangeStateTrigger>();
    trigger->stateMachine = machine;
    trigger->newIndex = 0;
    // Needed because this test turns the same trigger on several times.
    trigger->multiTurnOn = true;
    int finishes = 0;
    trigger->onStateFinish.AddListener({this, "finish", [&finishes] { ++finishes; }});

    trigger->TurnOn();  // without force: already current, nothing
    EXPECT_EQ(journal, (Names{"enter Idle", "changed"}));
    // The trigger listens for the state's finish even when it had no change to make.
    EXPECT_TRUE(trigger->isRegister);

    journal.clear();
    trigger->forceEnter = true;
    trigger->TurnOn();
    EXPECT_EQ(journal, (Names{"exit Idle", "enter Idle", "changed"}));
    // The forced entry leaves Idle for no state and then enters it again, so the state before the
    // new one is null. One change event covers both steps.
    EXPECT_EQ(machine->LastState(), nullptr);

    states[0]->FinishState();
    EXPECT_EQ(finishes, 1);
    machine->ChangeState(1);
    // The trigger answers to its own newIndex, 0, so the end of state 1 does not count.
    states[1]->FinishState();  // another index
    EXPECT_EQ(finishes, 1);

    trigger->TurnOff();
    EXPECT_FALSE(trigger->isRegister);
    trigger->TurnOn();  // back to 0, registered again
    states[0]->FinishState();
    EXPECT_EQ(finishes, 2);
    Destroy(trigger->gameObject());
    // The step gives the destruction time to take effect before the state finishes again.
    Step(1);
    states[0]->FinishState();  // the destroyed trigger is no longer called
    EXPECT_EQ(finishes, 2);
}

TEST_F(KeshStateMachineTest, AnimAndTriggerActionsPlayIdleAndTurnTriggers) {
    auto* simple = AddState<SimpleState>("Animated");
    auto* anim = GameObject::Create("Anim", simple->transform())->AddComponent<AnimAction>();
    anim->skAnim = world;
    anim->idleAnim = "raise";
    auto* triggers = GameObject::Create("Triggers", simple->transform())->AddComponent<TriggerAction>();
    auto* lamp = GameObject::Create("Lamp")->AddComponent<TriggerObject>();
    // The null entry checks that gaps in the list are passed over when triggers are turned on and
    // off.
    triggers->triggers = {lamp, nullptr};
    triggers->offTriggersWhenExit = true;
    int exits = 0;
    triggers->exitEvent.AddListener({this, "exit", [&exits] { ++exits; }});
    simple->actions = {anim, triggers};
    Step(1);

    machine->ChangeState(3);
    EXPECT_EQ(world->state()->GetCurrent(0)->AnimationName(), "raise");
    EXPECT_TRUE(world->state()->GetCurrent(0)->loop);
    EXPECT_TRUE(lamp->IsTurnOn());
    machine->ChangeState(0);
    EXPECT_FALSE(lamp->IsTurnOn());
    EXPECT_EQ(exits, 1);
}

class LazyAnimActionTest : public KeshStateMachineTest {
protected:
    void SetUp() override {
        // The base setup has to come first: it creates states 0 to 2, so the lazy state becomes
        // index 3.
        KeshStateMachineTest::SetUp();
        lazy = AddState<Actions::LazyAnimAction>("Lazy");
        lazy->skAnim = world;
        lazy->idleAnims = {"raise", "rest"};
        lazy->lazyAnims = {"wave", "wave"};
        // Lets the machine enter Idle first, so that a test reaches the lazy state by an explicit
        // change.
        Step(1);
    }
    std::string Current() const { return world->state()->GetCurrent(0)->AnimationName(); }
    Actions::LazyAnimAction* lazy = nullptr;
};

TEST_F(LazyAnimActionTest, CyclesLazyAndIdleAnimationsWhileEntered) {
    // A fixed seed makes the random picks and waiting times the same in each run.
    Random::Shared().Seed(11);
    SpineAnimControl::PlayAnimation(world, "raise", true);  // arm at 90
    Step(1);
    // A nonzero mix would normally blend from "raise". The state has to suppress it for its first
    // animation and then put 0.25 back.
    world->state()->Data().defaultMix = 0.25f;
    machine->ChangeState(3);
    EXPECT_EQ(Current(), "wave");
    // A blend would still hold the arm near 90 at this point, so an angle under 5 shows that the
    // pose switched at once.
    EXPECT_LT(Arm(world->skeleton()), 5);  // shown at once, without a blend from "raise"
    EXPECT_FLOAT_EQ(world->state()->Data().defaultMix, 0.25f);
    EXPECT_FALSE(lazy->IsInvoking("PlayLazyAnim"));

    StepSeconds(1.05f);  // the lazy animation ends: an idle loop and a pending lazy one
    EXPECT_TRUE(Current() == "raise" || Current() == "rest") << Current();
    EXPECT_TRUE(lazy->IsInvoking("PlayLazyAnim"));
    int frames = 0;
    // The limit of 600 frames ends the loop if the lazy animation does not come back; the upper
    // bound below then fails the test.
    while (Current() != "wave" && frames < 600) {
        Step(1);
        ++frames;
    }
    float waited = static_cast<float>(frames) * frameDelta;
    // Counting begins slightly after the idle animation did, so the measured wait comes out a
    // little short of the real one.
    EXPECT_GE(waited, 2.9f);
    EXPECT_LE(waited, 5.0f);

    machine->ChangeState(0);  // exited while the lazy animation plays
    EXPECT_FALSE(lazy->IsInvoking("PlayLazyAnim"));
    StepSeconds(1.1f);
    EXPECT_NE(Current(), "wave");                    // the idle animation still starts...
    EXPECT_FALSE(lazy->IsInvoking("PlayLazyAnim"));  // ...but nothing more is scheduled
    world->state()->Data().defaultMix = 0;
}

TEST_F(LazyAnimActionTest, EqualLengthListsPairLazyAndIdleByIndex) {
    lazy->lazyAnims = {"wave", "raise"};
    lazy->idleAnims = {"rest", "wave"};
    for (int seed = 1; seed < 9; ++seed) {
        lazy->seed = seed;
        // With the tracks cleared, the name read next must come from the call just made and not
        // from an animation left over.
        SpineAnimControl::ClearTracks(world);
        lazy->PlayLazyAnim();
        std::string picked = Current();
        // The lists share a length, so the index picked for one is used for the other: "wave" at 0
        // goes with "rest", and "raise" at 1 goes with "wave".
        int index = picked == "wave" ? 0 : 1;
        SpineAnimControl::ClearTracks(world);
        lazy->PlayNormalAnim();
        EXPECT_EQ(Current(), lazy->idleAnims[static_cast<size_t>(index)]) << seed;
    }
}

TEST_F(LazyAnimActionTest, WithoutLazyAnimationsLoopsAnIdleOneAndSchedulesNothing) {
    lazy->lazyAnims.clear();
    lazy->seed = 4;
    machine->ChangeState(3);
    // Repeats the draw with the same seed over the two idle entries, which predicts the choice
    // without fixing it in the test.
    std::string expected = lazy->idleAnims[static_cast<size_t>(KeshTool::RandomRange(0, 2, 4))];
    EXPECT_EQ(Current(), expected);
    EXPECT_TRUE(world->state()->GetCurrent(0)->loop);
    EXPECT_EQ(lazy->seed, 4);
    // Six seconds is longer than the longest wait accepted in the cycling test, so a scheduled
    // lazy animation would have shown itself by now.
    StepSeconds(6);
    EXPECT_FALSE(lazy->IsInvoking("PlayLazyAnim"));
    EXPECT_EQ(Current(), expected);
}

}  // namespace

namespace {

// Builds on the plain engine fixture because the machine, its states and its skeleton come from
// the loaded scene.
class SampleStateMachineTest : public kesh::test::EngineTest {};

TEST_F(SampleStateMachineTest, SampleWalkerAlternatesItsStatesThroughTriggers) {
    UseContent(kesh::test::SourceDir() / "content");
    SceneManager::LoadSceneNow("SpineDemo");
    auto* machine = GameObject::Find("SpineDemo/Walker")->GetComponent<KeshStateMachine>();
    auto* walker = GameObject::Find("SpineDemo/Walker")->GetComponent<WorldSkeleton>();
    // Stops the test here if either component is missing, since both pointers are used right
    // after.
    ASSERT_TRUE(machine && walker);
    Step(1);
    EXPECT_EQ(machine->CurrentIndex(), 0);
    EXPECT_EQ(walker->state()->GetCurrent(0)->AnimationName(), "wave");  // the lazy state shows its lazy one
    // Each wait of 0.8 s covers one change: the first leads from state 0 to 1 and the second back
    // to 0.
    StepSeconds(0.8f);
    EXPECT_EQ(machine->CurrentIndex(), 1);
    EXPECT_EQ(walker->state()->GetCurrent(0)->AnimationName(), "walk");
    StepSeconds(0.8f);
    EXPECT_EQ(machine->CurrentIndex(), 0);
    // The machine logs this text when asked for an index it does not have, so its absence shows
    // that the scene's changes name existing states.
    EXPECT_FALSE(log.Contains("找不到状态"));
}

}  // namespace
