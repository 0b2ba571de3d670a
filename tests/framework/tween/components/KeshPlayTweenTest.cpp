/*
 * Tests KeshPlayTween, which starts the tweens of a target object together and reports once they
 * have finished. A play picks the target's tweeners by group, sets their direction, hooks into
 * their finished lists and counts them in mActive; the last one to finish triggers the player's
 * own callbacks. Afterwards the player may switch the target off, depending on its condition. The
 * tests follow that path with quarter-second frames and count the reports.
 */
#include "framework/tween/components/KeshPlayTween.h"

#include "engine/core/Lifecycle.h"
#include "framework/core/util/KeshTool.h"

#include "framework/tween/components/TweenPosition.h"
#include "framework/tween/components/TweenScale.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

class KeshPlayTweenTest : public test::TweenTest {
protected:
    void SetUp() override {
        // Runs first because it writes the tween settings and steps a frame before any tweener
        // exists.
        TweenTest::SetUp();
        target = GameObject::Create("Target");
        // The player sits on an object of its own, so switching the target off does not stop it
        // and it can be destroyed separately.
        player = GameObject::Create("Player")->AddComponent<KeshPlayTween>();
        player->tweenTarget = Ptr<GameObject>(target);
        player->AddOnFinished(Counter(reports));
    }
    // A resting tween on the target moving x from 0 to 10.
    TweenPosition* AddMove(float duration, int group = 0) {
        auto* move = target->AddComponent<TweenPosition>();
        move->from = {0, 0, 0};
        move->to = {10, 0, 0};
        move->duration = duration;
        move->tweenGroup = group;
        // A tweener left enabled would start by itself on the next frame, before the player plays
        // it.
        move->SetEnabled(false);
        return move;
    }
    float X() const { return target->transform()->localPosition().x; }

    GameObject* target = nullptr;
    KeshPlayTween* player = nullptr;
    int reports = 0;
};

TEST_F(KeshPlayTweenTest, ReverseDirectionPlaysTheTweensBackwards) {
    TweenPosition* move = AddMove(1);
    // Playing backwards needs somewhere to come from, so the tween is first put at its end, x =
    // 10.
    move->SetUpFactor(1);
    player->playDirection = KeshTweener::Direction::Reverse;
    player->Play(true);
    Step(2);
    EXPECT_LT(X(), 10);
    // A second is four steps of 0.25, but the factor must drop below 0 before the tween finishes,
    // so the six frames in total leave room for the extra update.
    Step(4);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(reports, 1);
}

TEST_F(KeshPlayTweenTest, RestartIfNotPlayingRestartsOnlyStoppedTweens) {
    TweenPosition* running = AddMove(1);
    running->SetEnabled(true);
    auto* stopped = target->AddComponent<TweenScale>();
    stopped->from = {1, 1, 1};
    stopped->to = {3, 3, 3};
    Step(2);  // both at factor 0.5
    stopped->SetEnabled(false);
    player->onActivation = KeshPlayTween::ResetOnPlay::RestartIfNotPlaying;
    player->Play(true);  // every play takes one step at once
    // The running tween goes on from 0.5 to 0.75. The stopped one is put back to 0 first and then
    // stepped to 0.25, a scale of 1 + 2 * 0.25 = 1.5.
    EXPECT_EQ(running->tweenFactor(), 0.75f);
    EXPECT_EQ(X(), 7.5f);
    EXPECT_EQ(stopped->tweenFactor(), 0.25f);
    EXPECT_EQ(target->transform()->localScale().x, 1.5f);
}

TEST_F(KeshPlayTweenTest, ReportsOnceAfterTheLastTweenOfItsGroupAndLeavesOtherGroupsAlone) {
    AddMove(0.5f);
    AddMove(1);
    TweenScale* last = target->AddComponent<TweenScale>();
    last->duration = 1.5f;
    last->SetEnabled(false);
    // Group 7 differs from the player's group, so this tween is neither started nor counted.
    TweenPosition* other = AddMove(0.25f, 7);
    player->Play(true);
    EXPECT_FALSE(other->enabled());
    EXPECT_EQ(player->mActive, 3);
    // The 1.5 second tween is still running here, and the player must stay silent until it ends as
    // well.
    StepSeconds(1.25f);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(last->enabled());
    StepSeconds(1);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(other->enabled());
    EXPECT_EQ(other->tweenFactor(), 0);
}

TEST_F(KeshPlayTweenTest, PlayingAgainKeepsOneHookPerTweenerAndReportsEachPlay) {
    TweenPosition* move = AddMove(0.5f);
    player->Play(true);
    // Played again before the first play is over. The hook must be replaced and the count begun
    // afresh: with mActive at 2 and one finish to come, the report would be missing.
    player->Play(true);
    EXPECT_EQ(move->onFinished.size(), 1u);
    EXPECT_EQ(player->mActive, 1);
    Step(4);
    EXPECT_EQ(reports, 1);
    player->Play(false);
    Step(4);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(move->onFinished.size(), 1u);
}

TEST_F(KeshPlayTweenTest, DisableAfterForwardSwitchesOffOnlyAfterForwardPlays) {
    struct Case {
        bool forward;
        bool activeAfter;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        // The forward case leaves the target switched off, so it has to be active again for the
        // next one.
        KeshTool::SetActive(target, true);
        // Starts at the end opposite to the direction: factor 0 for a forward play, 1 for a
        // reverse one.
        AddMove(0.5f)->SetUpFactor(c.forward ? 0 : 1);
        player->disableWhenFinished = KeshPlayTween::DisableCondition::DisableAfterForward;
        player->Play(c.forward);
        TweenPosition* move = target->GetComponent<TweenPosition>();
        // The bound of ten frames keeps a tween that does not finish from hanging the test.
        for (int frame = 0; frame < 10 && move->enabled(); ++frame) {
            EXPECT_TRUE(target->activeSelf()) << c.forward;
            Step();
        }
        // Gives the player one more frame to notice that its tweens have ended; only then is the
        // target's state checked.
        Step();
        EXPECT_EQ(target->activeSelf(), c.activeAfter) << c.forward;
        EXPECT_FALSE(player->mTweens) << c.forward;
        // GetComponent in the next case would otherwise find this finished tween instead of the
        // new one.
        for (auto* tween : target->GetComponents<TweenPosition>()) DestroyImmediate(tween);
    }
}

TEST_F(KeshPlayTweenTest, InactiveTargetsPlayOnlyWhenTheConditionEnablesThem) {
    TweenPosition* move = AddMove(0.5f);
    KeshTool::SetActive(target, false);
    // By default a play leaves an inactive target alone: nothing is enabled and no tween list is
    // kept.
    player->Play(true);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FALSE(move->enabled());
    EXPECT_FALSE(player->mTweens);

    player->ifDisabledOnPlay = KeshPlayTween::EnableCondition::EnableThenPlay;
    player->Play(true);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(move->enabled());
}

TEST_F(KeshPlayTweenTest, APlayWithoutTweenersReportsNothingButMaySwitchTheTargetOff) {
    player->disableWhenFinished = KeshPlayTween::DisableCondition::DisableAfterReverse;
    player->Play(true);
    // With nothing to play the direction does not matter: a forward play switches the target off
    // even under DisableAfterReverse.
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(reports, 0);
    // Tweeners only of other groups: nothing is reported either.
    KeshTool::SetActive(target, true);
    player->disableWhenFinished = KeshPlayTween::DisableCondition::DoNotDisable;
    AddMove(0.25f, 3);
    player->Play(true);
    Step(4);
    EXPECT_EQ(reports, 0);
}

TEST_F(KeshPlayTweenTest, ChildrenAreIncludedOnRequestAndStopCanReset) {
    GameObject* child = GameObject::Create("Child", target->transform());
    auto* childMove = child->AddComponent<TweenPosition>();
    childMove->to = {4, 0, 0};
    childMove->SetEnabled(false);
    EXPECT_TRUE(player->GetTweeners().empty());
    player->includeChildren = true;
    EXPECT_EQ(player->GetTweeners().size(), 1u);
    player->Play(true);
    Step(2);
    EXPECT_GT(child->transform()->localPosition().x, 0);
    // The argument asks for a reset, so the child is not left partway but returns to x = 0.
    player->Stop(true);
    EXPECT_FALSE(childMove->enabled());
    EXPECT_EQ(child->transform()->localPosition().x, 0);
    KeshTool::SetActive(child, false);
    // Tweeners on inactive children are left out even when children are included.
    EXPECT_TRUE(player->GetTweeners().empty());
}

TEST_F(KeshPlayTweenTest, NoPlayerReportsWhileAnotherOneReports) {
    // The second player finishes inside the first one's report: it stays silent.
    auto* second = GameObject::Create("Second")->AddComponent<KeshPlayTween>();
    GameObject* otherTarget = GameObject::Create("OtherTarget");
    second->tweenTarget = Ptr<GameObject>(otherTarget);
    auto* instant = otherTarget->AddComponent<TweenScale>();
    // With no duration the tween finishes inside Play, which puts the second player's finish
    // within the first one's callback.
    instant->duration = 0;
    instant->SetEnabled(false);
    int secondReports = 0;
    second->AddOnFinished(Counter(secondReports, "second"));
    player->AddOnFinished(TweenCallback(second, "play", [second] { second->Play(true); }));
    AddMove(0.25f);
    player->Play(true);
    Step(3);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(secondReports, 0);
    // No player counts as current once the report is over.
    EXPECT_FALSE(KeshPlayTween::current());
}

TEST_F(KeshPlayTweenTest, ATweenFinishingAfterItsPlayerWasDestroyedReportsNothing) {
    TweenPosition* move = AddMove(0.5f);
    player->Play(true);
    // The target is a separate object, so its tween runs on and finishes with a hook whose player
    // is gone; the hook must then do nothing.
    DestroyImmediate(player->gameObject());
    Step(4);
    EXPECT_FALSE(move->enabled());
    EXPECT_EQ(reports, 0);
}

}  // namespace
