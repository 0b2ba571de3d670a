/*
 * Checks the triggers that play skeleton animations when turned on or off, and the order in which
 * their callback lists run. The tests record each callback together with the animation that is
 * current at that moment, so one list of strings shows both the order and the timing. Time is
 * stepped in frames, and one pass of "wave" takes 60 of them.
 */
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "framework/media/triggers/SKBaseTrigger.h"
#include "tests/framework/media/skeleton/SpineFixture.h"

using namespace kesh;

namespace {

using Names = std::vector<std::string>;

class SKAnimTriggerTest : public test::SpineTest {
protected:
    template <class T>
    T* MakeTrigger() {
        auto* trigger = GameObject::Create("Trigger")->AddComponent<T>();
        // The trigger sits on an object of its own and reaches the fixture's skeleton only through
        // this field.
        trigger->skAnim = world->transform();
        return trigger;
    }
    // The animation is read when the callback runs, not when it is added: "on -" means that the
    // list ran before anything played.
    void Record(CallbackList<>& list, const std::string& what) {
        list.AddListener({this, what, [this, what] { calls.push_back(what + " " + Current()); }});
    }
    std::string Current() const {
        auto* entry = world->state()->GetCurrent(0);
        return entry ? entry->AnimationName() : "-";
    }
    std::vector<std::string> calls;
};

TEST_F(SKAnimTriggerTest, AutoTurnOffRunsBothFinishListsInTurn) {
    auto* trigger = MakeTrigger<SKAnimTrigger>();
    trigger->turnOn = "wave";
    trigger->turnOff = "rest";
    trigger->autoTurnOff = true;
    Record(trigger->onHandles, "on");
    Record(trigger->onFinishHandles, "onFinish");
    Record(trigger->offHandles, "off");
    Record(trigger->offFinishHandles, "offFinish");

    trigger->TurnOn();
    EXPECT_TRUE(trigger->IsTurnOn());
    EXPECT_EQ(Current(), "wave");
    Step(65);  // wave completes: the trigger turns itself off and rest plays
    EXPECT_FALSE(trigger->IsTurnOn());
    EXPECT_EQ(Current(), "rest");
    Step(65);
    // Each start list runs before its animation is set and so still sees the previous one: "on"
    // sees none and "off" sees wave. Each finish list sees the animation that has just ended.
    EXPECT_EQ(calls, (Names{"on -", "onFinish wave", "off wave", "offFinish rest"}));
}

TEST_F(SKAnimTriggerTest, TurnOnToTheRunningAnimationNeverReportsAFinish) {
    world->loop = true;
    world->SetAnimationName("wave");
    auto* trigger = MakeTrigger<SKAnimTrigger>();
    trigger->turnOn = "wave";
    Record(trigger->onHandles, "on");
    Record(trigger->onFinishHandles, "onFinish");
    Step(20);
    float played = world->state()->GetCurrent(0)->trackTime;
    trigger->TurnOn();
    // The running loop is neither restarted nor taken over, so its later passes are not reported
    // to this trigger.
    EXPECT_FLOAT_EQ(world->state()->GetCurrent(0)->trackTime, played);
    Step(180);  // three more passes of the loop
    EXPECT_EQ(calls, (Names{"on wave"}));
}

TEST_F(SKAnimTriggerTest, TurnsOnlyWithItsSkeletonFieldSet) {
    auto* trigger = GameObject::Create("Loose")->AddComponent<SKAnimTrigger>();
    trigger->turnOn = "wave";
    // Without the field the call is refused as a whole: neither flag changes.
    trigger->TurnOn();
    EXPECT_FALSE(trigger->IsTurnOn());
    EXPECT_FALSE(trigger->HasTurnOn());

    // The base triggers of the same object fall back to their own object's skeleton.
    auto* own = world->gameObject()->AddComponent<RandomAnimTrigger>();
    own->animations = {"raise"};
    own->TurnOn();
    EXPECT_EQ(Current(), "raise");
}

TEST_F(SKAnimTriggerTest, LoopingTurnOnReportsAtEveryPassWhileOn) {
    auto* trigger = MakeTrigger<SKAnimTrigger>();
    trigger->turnOn = "wave";
    trigger->turnOnLoop = true;
    trigger->turnOnImmediately = true;
    Record(trigger->onFinishHandles, "onFinish");
    trigger->TurnOn();
    // 185 frames hold three full passes of 60, and each one reports a finish.
    Step(185);
    EXPECT_EQ(calls, (Names{"onFinish wave", "onFinish wave", "onFinish wave"}));
}

TEST_F(SKAnimTriggerTest, RandomTriggerRestartsEvenThePickThatIsRunning) {
    auto* trigger = MakeTrigger<RandomAnimTrigger>();
    trigger->animations = {"wave"};
    Record(trigger->onHandles, "on");
    Record(trigger->onFinishHandles, "finish");
    // Allows the second TurnOn while the trigger is still on.
    trigger->multiTurnOn = true;
    trigger->TurnOn();
    Step(30);
    trigger->TurnOn();
    EXPECT_FLOAT_EQ(world->state()->GetCurrent(0)->trackTime, 0);
    Step(65);
    // The first run is cut off at frame 30 and reports no finish; only the restarted one reaches
    // its end within the 65 frames.
    EXPECT_EQ(calls, (Names{"on -", "on wave", "finish wave"}));

    // A fixed seed makes the thirty picks repeatable, so the check that each name comes up at
    // least once cannot fail by chance.
    Random::Shared().Seed(5);
    trigger->animations = {"wave", "raise", "rest"};
    std::vector<int> picked(3);
    for (int i = 0; i < 30; ++i) {
        trigger->TurnOn();
        std::string now = Current();
        for (int k = 0; k < 3; ++k) picked[static_cast<size_t>(k)] += now == trigger->animations[static_cast<size_t>(k)];
    }
    for (int count : picked) EXPECT_GT(count, 0);

    calls.clear();
    trigger->animations.clear();
    std::string before = Current();
    trigger->TurnOn();  // only the turn-on list runs
    EXPECT_EQ(calls, (Names{"on " + before}));
    EXPECT_EQ(Current(), before);
}

TEST_F(SKAnimTriggerTest, DestroyedTriggerRemovesTheSkeletonsHandle) {
    auto* trigger = MakeTrigger<SKAnimTrigger>();
    trigger->turnOn = "wave";
    Record(trigger->onFinishHandles, "onFinish");
    trigger->TurnOn();
    ASSERT_TRUE(SpineAnimControl::IsRegistered(world));
    Destroy(trigger->gameObject());
    // The destruction takes effect during this step, and the skeleton's registration goes with it.
    // The next 70 frames run past the end of wave, where a handle left behind would have reported
    // a finish.
    Step(1);
    EXPECT_FALSE(SpineAnimControl::IsRegistered(world));
    Step(70);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
