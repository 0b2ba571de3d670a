/*
 * Drives KeshTweener frame by frame through a probe subclass that records each applied value, and
 * checks its timing, finishing, callbacks and settings. A factor moves by amountPerDelta times the
 * elapsed time, is clamped and shaped by an ease or a curve, and reaches the subclass through
 * OnUpdate. The first update after an enable takes no time, and in that frame an end-of-frame
 * update follows, so a new tween is updated twice in its first frame. Quarter-second frames make
 * the expected factors exact. The settings tests use a separate fixture because they decide for
 * themselves whether the asset exists.
 */
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/tween/KeshTweenSetting.h"
#include "framework/tween/components/KeshTweener.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace tweener_test {

// One OnUpdate call: the factor after easing, and whether it was the last of its play.
struct Applied {
    float value;
    bool finished;
};

// Records every value the tween applies.
class ProbeTween : public KeshTweener {
    KESH_OBJECT(ProbeTween, KeshTweener)
public:
    std::vector<Applied> applied;
    // Borrowed from the test that wants an ordered log and shared with its callbacks, so it must
    // outlive the tween's last call; null means nothing is logged.
    std::vector<std::string>* events = nullptr;
    int resets = 0, kills = 0;

    // Returns -1 when nothing was applied, so an empty record cannot pass for a start value of 0.
    float Last() const { return applied.empty() ? -1.f : applied.back().value; }

protected:
    void OnUpdate(float factor, bool isFinished) override {
        applied.push_back({factor, isFinished});
        if (events) events->push_back(isFinished ? "last value" : "value");
    }
    void OnResetHandle() override { ++resets; }
    void OnBeKilledHandle() override {
        ++kills;
        if (events) events->push_back("killed");
    }
};

// A tween type the registry cannot create.
class UncreatableTween : public ProbeTween {
    KESH_OBJECT(UncreatableTween, ProbeTween)
};

// Counts the finished calls content binds to it.
class FinishCounter : public MonoBehaviour {
    KESH_OBJECT(FinishCounter, MonoBehaviour)
public:
    int count = 0;
    void Count() { ++count; }
};

}  // namespace tweener_test

// Scene content finds the type and the method by these registered names, so they must match the
// JSON used further down.
KESH_TYPE(tweener_test::FinishCounter) { t.Method("Count", &tweener_test::FinishCounter::Count); }
KESH_TYPE(tweener_test::ProbeTween) {}
// Without a factory the type is known but cannot be instantiated, which makes adding it to an
// object fail.
KESH_TYPE(tweener_test::UncreatableTween) { t.Info().factory = nullptr; }

namespace {

using tweener_test::ProbeTween;

// Frames of a quarter second, so factors add up exactly.
class KeshTweenerTest : public kesh::test::EngineTest {
protected:
    KeshTweenerTest() { frameDelta = 0.25f; }

    void SetUp() override {
        EngineTest::SetUp();
        // Without this asset each access to the settings logs an error.
        WriteContent("Resources/KeshTweenSetting.json", R"({"type": "KeshTweenSetting", "fields": {}})");
        Step();  // the frame clock now reads a quarter second
    }

    // A tween on a new object; it takes its first update (at factor 0) on the next frame.
    ProbeTween* MakeTween(float duration, const char* name = "Tweened") {
        GameObject* go = GameObject::Create(name);
        auto* tween = go->AddComponent<ProbeTween>();
        tween->duration = duration;
        return tween;
    }

    // A callback is recognised by its owner and key, so a second Counter built from the same pair
    // stands for the same entry and can remove it. The counter is captured by reference and must
    // outlive the tween's calls.
    TweenCallback Counter(int& count, const char* key = "count") {
        return TweenCallback(&count, key, [&count] { ++count; });
    }
};

TEST_F(KeshTweenerTest, FirstFramesRunFromStartAtZeroThenByTheFrameDelta) {
    ProbeTween* tween = MakeTween(1);
    Step();
    ASSERT_EQ(tween->applied.size(), 2u);
    EXPECT_EQ(tween->applied[0].value, 0);  // the start update takes no time
    EXPECT_EQ(tween->applied[1].value, 0.25f);
    // Two more frames add 0.25 each: 0.25 + 0.5 = 0.75.
    Step(2);
    EXPECT_EQ(tween->Last(), 0.75f);
}

TEST_F(KeshTweenerTest, ZeroDurationFinishesInsidePlayInEitherDirection) {
    for (bool forward : {true, false}) {
        ProbeTween* tween = MakeTween(0);
        Step();
        int finished = 0;
        tween->SetOnFinished(Counter(finished));
        // The first frame already ran this tween to its end, so its values are dropped to leave
        // only those of Play.
        tween->applied.clear();
        tween->Play(forward);
        EXPECT_EQ(finished, 1) << forward;
        ASSERT_FALSE(tween->applied.empty());
        // Without a duration the last applied value is 1 for a reverse play too.
        EXPECT_EQ(tween->Last(), 1) << forward;
        EXPECT_TRUE(tween->applied.back().finished);
        EXPECT_FALSE(tween->enabled());
    }
}

// Unlike the kit's tweens, a tween of no duration keeps the direction it was played in.
TEST_F(KeshTweenerTest, ZeroDurationKeepsTheDirectionOfItsPlay) {
    ProbeTween* tween = MakeTween(0);
    Step();
    tween->PlayReverse();
    EXPECT_EQ(tween->direction(), KeshTweener::Direction::Reverse);
    tween->ResetToBeginning();
    // The beginning of a reverse play is factor 1, not 0.
    EXPECT_EQ(tween->tweenFactor(), 1);
    // Zero duration has no reciprocal, so a fixed speed of 1000 stands in for it, with the sign of
    // the direction kept.
    EXPECT_EQ(tween->amountPerDelta(), -1000);
}

TEST_F(KeshTweenerTest, AFactorOfExactlyOneFinishesOnlyOnTheNextUpdate) {
    ProbeTween* tween = MakeTween(0.5f);  // half a unit per quarter second
    int finished = 0;
    tween->AddOnFinished(Counter(finished));
    Step(2);  // 0, 0.5, 1
    EXPECT_EQ(tween->tweenFactor(), 1);
    EXPECT_FALSE(tween->applied.back().finished);
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(finished, 0);

    // A play ends when the factor goes past 1, not when it reaches it. This update takes it to
    // 1.5, and the value applied is held at 1.
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tween->Last(), 1);
    EXPECT_TRUE(tween->applied.back().finished);
    EXPECT_FALSE(tween->enabled());
    size_t count = tween->applied.size();
    Step(3);
    EXPECT_EQ(tween->applied.size(), count);  // a finished tween rests
}

TEST_F(KeshTweenerTest, ReversePlayEndsBelowZero) {
    ProbeTween* tween = MakeTween(0.5f);
    Step();
    // Stopped first, so that the factor set by hand is the one the reverse play starts from.
    tween->Stop();
    tween->SetTweenFactor(1);
    int finished = 0;
    tween->SetOnFinished(Counter(finished));
    tween->PlayReverse();  // its first update after the stop takes no time
    EXPECT_EQ(tween->tweenFactor(), 1);
    // Re-enabled after its start, it also takes an update at the end of the frame: 0.5, then 0.
    Step();
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(tween->tweenFactor(), 0);
    // From 0 another half-unit step gives -0.5, which is below zero: the play ends and applies 0.
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tween->Last(), 0);
}

TEST_F(KeshTweenerTest, LoopAndPingPongWrapTheFactor) {
    struct Case {
        KeshTweener::Style style;
        float factorBefore;
        bool forwardBefore;
        float factorAfter;
        bool forwardAfter;
    } cases[] = {
        {KeshTweener::Style::Loop, 1, true, 0.25f, true},
        {KeshTweener::Style::PingPong, 1, true, 0.75f, false},
        {KeshTweener::Style::PingPong, 0, false, 0.25f, true},
        // A loop played backwards is not wrapped: it rests at its start value.
        {KeshTweener::Style::Loop, 0, false, -0.25f, false},
    };
    // Stepping from 1 to 1.25, a loop keeps the remainder 0.25, while a ping-pong folds back to 1
    // - 0.25 = 0.75 and turns round. Below zero, a ping-pong turns -0.25 into 0.25 and runs
    // forward again.
    for (const Case& c : cases) {
        ProbeTween* tween = MakeTween(1);
        tween->style = c.style;
        Step();
        if (!c.forwardBefore) tween->PlayReverse();
        // Set after PlayReverse, because that call moves a running tween by one step and would
        // change the factor.
        tween->SetTweenFactor(c.factorBefore);
        Step();
        std::string label = EnumToString(c.style) + " from " + std::to_string(c.factorBefore);
        EXPECT_FLOAT_EQ(tween->tweenFactor(), c.factorAfter) << label;
        // The factor is clamped before it is shaped, so a reversed loop at -0.25 still applies 0.
        EXPECT_FLOAT_EQ(tween->Last(), std::max(c.factorAfter, 0.f)) << label;
        EXPECT_EQ(tween->IsForward(), c.forwardAfter) << label;
        EXPECT_TRUE(tween->enabled()) << label;
    }
}

TEST_F(KeshTweenerTest, PauseFreezesTheDelayAndTheUpdateCallback) {
    ProbeTween* tween = MakeTween(1);
    tween->delay = 0.5f;
    int updates = 0;
    tween->SetOnUpdate(Counter(updates));
    Step();  // start (0 s), then 0.25 s of delay
    tween->Pause();
    // A quarter second of delay is left; four frames would outlast it if pausing did not hold the
    // clock.
    Step(4);
    EXPECT_TRUE(tween->applied.empty());
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(tween->IsPause());
    EXPECT_FALSE(tween->IsPlaying());

    tween->UnPause();
    Step();  // the delay is over in this update, which moves the factor by its whole delta
    ASSERT_EQ(tween->applied.size(), 1u);
    EXPECT_EQ(tween->Last(), 0.25f);
    EXPECT_EQ(updates, 1);
}

TEST_F(KeshTweenerTest, DisableThenEnableWaitsTheDelayAgainFromTheKeptFactor) {
    ProbeTween* tween = MakeTween(1);
    tween->delay = 0.5f;
    Step(3);  // 0 s, 0.25 s, 0.5 s: the factor starts moving
    EXPECT_EQ(tween->tweenFactor(), 0.5f);

    // Switching off and on forgets the time already waited but keeps the factor, so the full delay
    // runs again before it moves.
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    tween->applied.clear();
    // The frame's update starts the play again; the end-of-frame update counts a quarter second.
    Step();
    EXPECT_TRUE(tween->applied.empty());
    EXPECT_EQ(tween->tweenFactor(), 0.5f);
    // This update completes the half second of delay and adds 0.25 to the kept 0.5.
    Step();
    EXPECT_EQ(tween->Last(), 0.75f);
}

TEST_F(KeshTweenerTest, ReplayWithoutDelayAppliesTheStartValueAtOnce) {
    ProbeTween* tween = MakeTween(1);
    Step(3);
    EXPECT_EQ(tween->Last(), 0.75f);
    // The start value arrives inside the call, without waiting for a frame.
    tween->Replay();
    EXPECT_EQ(tween->Last(), 0);

    // Play on a running tween moves it on by one more frame delta in the call.
    tween->Play();
    EXPECT_EQ(tween->Last(), 0.25f);

    tween->PlayReverse();
    // After a reverse play the beginning is factor 1.
    tween->ResetToBeginning();
    EXPECT_EQ(tween->tweenFactor(), 1);
}

TEST_F(KeshTweenerTest, FinishRunsItsStepsInOrder) {
    std::vector<std::string> events;
    ProbeTween* tween = MakeTween(0);
    Step();
    // Attached after the first frame, so the log holds only the replay and not the play the tween
    // began by itself.
    tween->events = &events;
    // Set once the first play is over; earlier, that play would already have destroyed the tween.
    tween->SetAutoKill(true);
    tween->AddOnFinished(
        TweenCallback(&events, "finished", [&] { events.push_back(tween->enabled() ? "finished while enabled" : "finished"); }));
    tween->SetOnUpdate(
        TweenCallback(&events, "update", [&] { events.push_back(tween->IsDestroyPending() ? "update after kill" : "update"); }));
    tween->Replay();
    // The tween is already disabled when the finished callbacks run, and killing only marks it for
    // destruction, so the update callback still comes last. The object itself goes at the next
    // frame.
    std::vector<std::string> expected{"value", "last value", "finished", "killed", "update after kill"};
    EXPECT_EQ(events, expected);

    Ptr<ProbeTween> handle(tween);
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(KeshTweenerTest, OneShotFinishedEntriesFireOnEveryReplayUntilCleared) {
    ProbeTween* tween = MakeTween(0);
    Step();
    int once = 0, always = 0;
    tween->AddOnFinished(Counter(once, "once"), true);
    // An owner and key already in the list are not added twice, so the list holds two entries and
    // this counter rises by one per replay.
    tween->AddOnFinished(Counter(once, "once"), false);  // already listed: keeps its one-shot mark
    tween->AddOnFinished(Counter(always, "always"));
    ASSERT_EQ(tween->onFinished.size(), 2u);
    for (int i = 0; i < 3; ++i) tween->Replay();
    // The one-shot mark does not remove an entry after its first call; only clearing the list
    // stops it.
    EXPECT_EQ(once, 3);
    EXPECT_EQ(always, 3);
    EXPECT_TRUE(tween->onFinished.Entries()[0]->oneShot);

    tween->RemoveAllOnFinished();
    tween->Replay();
    EXPECT_EQ(once, 3);
}

TEST_F(KeshTweenerTest, AFinishedCallbackMayReplayItsTweener) {
    ProbeTween* tween = MakeTween(0.25f);
    Step();
    int finished = 0;
    // The replay happens while the tween is still finishing. It works because the tween is
    // disabled before its callbacks run; disabling it afterwards would cancel the new play. The
    // count ends the chain at the third finish.
    tween->AddOnFinished(TweenCallback(&finished, "again", [&] {
        if (++finished < 3) tween->Replay();
    }));
    Step(6);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(tween->enabled());
}

TEST_F(KeshTweenerTest, EaseOrCurveShapesTheFactor) {
    ProbeTween* tween = MakeTween(1);
    struct Case {
        EaseMethod ease;
        AnimationCurve curve;
        float factor, value;
    } cases[] = {
        {EaseMethod::easeInQuad, KeshTweener::DefaultCurve(), 0.5f, 0.25f},
        {EaseMethod::easeOutBack, KeshTweener::DefaultCurve(), 0.5f, 1.0877f},
        {EaseMethod::easeInQuad, KeshTweener::DefaultCurve(), 1.5f, 1},  // factors are clamped first
        {EaseMethod::linear, KeshTweener::DefaultCurve(), 0.3f, 0.3f},
        {EaseMethod::linear, AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {EaseMethod::linear, AnimationCurve(), 0.3f, 0.3f},  // no curve: the factor itself
    };
    // easeInQuad squares 0.5 to 0.25. The ease-in-out curve gives 3t^2 - 2t^3, which at 0.25 is
    // 0.1875 - 0.03125 = 0.15625.
    for (const Case& c : cases) {
        tween->easeMethod = c.ease;
        tween->animationCurve = c.curve;
        tween->Sample(c.factor, false);
        EXPECT_NEAR(tween->Last(), c.value, 1e-4f) << EnumToString(c.ease) << " at " << c.factor;
    }
    EXPECT_EQ(tween->tweenFactor(), 0);  // sampling leaves the tween's own factor
}

TEST_F(KeshTweenerTest, ResetValueKeepsOnlyDurationGroupAndRecycling) {
    ProbeTween* tween = MakeTween(2);
    // Each setting below is moved away from its default, so that a value ResetValue fails to
    // restore is noticed.
    tween->SetEasyType(EaseMethod::spring)->SetLoopType(KeshTweener::Style::PingPong)->SetDelay(3)->SetAutoKill(true);
    tween->tweenGroup = 7;
    tween->isRecycleAble = false;
    tween->ignoreTimeScale = false;
    tween->PlayReverse();
    tween->Pause();
    int count = 0;
    tween->AddOnFinished(Counter(count));
    tween->SetOnUpdate(Counter(count));

    tween->ResetValue();
    EXPECT_EQ(tween->easeMethod, EaseMethod::linear);
    EXPECT_EQ(tween->style, KeshTweener::Style::Once);
    EXPECT_EQ(tween->delay, 0);
    EXPECT_FALSE(tween->mAutoKill);
    EXPECT_FALSE(tween->IsPause());
    EXPECT_TRUE(tween->ignoreTimeScale);
    EXPECT_TRUE(tween->IsForward());
    EXPECT_TRUE(tween->onFinished.empty());
    EXPECT_TRUE(tween->onUpdateCallback.IsEmpty());
    // The subclass hook runs once per reset, giving derived tweens the chance to clear their own
    // state.
    EXPECT_EQ(tween->resets, 1);
    EXPECT_EQ(tween->duration, 2);
    EXPECT_EQ(tween->tweenGroup, 7);
    EXPECT_FALSE(tween->isRecycleAble);
}

TEST_F(KeshTweenerTest, AmountPerDeltaFollowsDurationAndKeepsItsSign) {
    ProbeTween* tween = MakeTween(4);
    EXPECT_EQ(tween->amountPerDelta(), 0.25f);
    tween->PlayReverse();
    // The field is written directly, so the speed must be derived again when it is read: 1 / 0.5 =
    // 2, still negative from the reverse play.
    tween->duration = 0.5f;
    EXPECT_EQ(tween->amountPerDelta(), -2);
    tween->duration = 0;
    EXPECT_EQ(tween->amountPerDelta(), -1000);
    EXPECT_EQ(tween->direction(), KeshTweener::Direction::Reverse);
}

TEST_F(KeshTweenerTest, BeginTakesTheFirstTweenOutsideAnyGroup) {
    GameObject* go = GameObject::Create("Door");
    auto* grouped = go->AddComponent<ProbeTween>();
    grouped->tweenGroup = 5;
    auto* plain = go->AddComponent<ProbeTween>();
    plain->style = KeshTweener::Style::Loop;
    plain->delay = 3;
    plain->SetTweenFactor(0.5f);
    plain->SetEnabled(false);

    // The grouped tween comes first on the object but is passed over. The reused one is switched
    // on and restarted: delay, style and factor return to their defaults and only the duration is
    // taken from the call.
    ProbeTween* begun = KeshTweener::Begin<ProbeTween>(go, 2);
    EXPECT_EQ(begun, plain);
    EXPECT_TRUE(plain->enabled());
    EXPECT_EQ(plain->duration, 2);
    EXPECT_EQ(plain->delay, 0);
    EXPECT_EQ(plain->style, KeshTweener::Style::Once);
    EXPECT_EQ(plain->tweenFactor(), 0);
    EXPECT_EQ(grouped->resets, 0);

    // With every T in a group, a new one is added.
    plain->tweenGroup = 1;
    ProbeTween* added = KeshTweener::Begin<ProbeTween>(go, 1);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, grouped);
    EXPECT_NE(added, plain);
    EXPECT_EQ(go->GetComponents<ProbeTween>().size(), 3u);
}

TEST_F(KeshTweenerTest, BeginLogsWhenItCannotAddTheTween) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", panel->transform());
    EXPECT_EQ(KeshTweener::Begin<tweener_test::UncreatableTween>(leaf, 1), nullptr);
    // The message names the type and the object's path from the root, joined by single
    // backslashes, which C++ writes doubled.
    EXPECT_EQ(log.Count(LogType::Error, "Unable to add UncreatableTween to Root\\Panel\\Leaf"), 1);
}

TEST_F(KeshTweenerTest, TweensRunOnUnscaledTimeUnlessAsked) {
    ProbeTween* unscaled = MakeTween(1, "Unscaled");
    ProbeTween* scaled = MakeTween(1, "Scaled");
    scaled->ignoreTimeScale = false;
    ProbeTween* fixed = MakeTween(1, "Fixed");
    fixed->useFixedTime = true;
    fixed->ignoreTimeScale = false;
    // Stops scaled time completely, so a tween that still moves must be using another clock.
    Time::SetTimeScale(0);
    Step(2);
    EXPECT_EQ(unscaled->tweenFactor(), 0.5f);
    // Its updates still run, but each one has a delta of zero.
    EXPECT_EQ(scaled->tweenFactor(), 0);
    EXPECT_FLOAT_EQ(fixed->tweenFactor(), 2 * Time::fixedDeltaTime());  // one fixed step per frame
}

TEST_F(KeshTweenerTest, ControlVerbs) {
    ProbeTween* tween = MakeTween(1);
    Step(2);  // factor 0.5
    EXPECT_FLOAT_EQ(tween->GetNextFactor(), 0.75f);
    EXPECT_EQ(tween->tweenFactor(), 0.5f);  // only a preview

    tween->Toggle();  // from a factor above 0 it turns back
    EXPECT_FALSE(tween->IsForward());
    // TogglePlay switches between running and resting; unlike Toggle above it leaves the direction
    // alone.
    tween->TogglePlay();
    EXPECT_FALSE(tween->enabled());
    tween->TogglePlay();
    EXPECT_TRUE(tween->enabled());

    // An enabled tween applies a set-up value on its next update only.
    size_t applied = tween->applied.size();
    tween->SetupToEnd();
    EXPECT_EQ(tween->applied.size(), applied);
    // Once stopped, the tween applies a set-up value within the call, as no later update would do
    // it.
    tween->Stop();
    tween->SetupToBeginning();
    EXPECT_EQ(tween->Last(), 0);
    // Factors set up by hand are clamped to the range 0 to 1.
    tween->SetUpFactor(1.7f);
    EXPECT_EQ(tween->tweenFactor(), 1);
    EXPECT_EQ(tween->Last(), 1);

    // Replays forward from a given factor: 0.25 is applied at once and no frame delta is added in
    // the call.
    tween->Replay(true, 0.25f);
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(tween->tweenFactor(), 0.25f);
    EXPECT_EQ(tween->Last(), 0.25f);

    KeshTweenGroup group;
    group.keshTweenerList.push_back(Ptr<KeshTweener>(tween));
    // A group may hold empty entries, and Stop has to step over them to reach the rest.
    group.keshTweenerList.push_back(nullptr);
    group.Stop();
    EXPECT_FALSE(tween->enabled());

    tween->Kill();
    // The kill hook runs inside the call, while the object survives until the next frame.
    EXPECT_EQ(tween->kills, 1);
    Ptr<ProbeTween> handle(tween);
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(KeshTweenerTest, UpdateCallbacksCombineAndAreReplacedByTheSetter) {
    // Ten seconds is far longer than the frames stepped here, so no finish interferes with the
    // counts.
    ProbeTween* tween = MakeTween(10);
    int a = 0, b = 0, c = 0;
    tween->AddOnUpdate(Counter(a, "a"))->AddOnUpdate(Counter(b, "b"));
    Step();  // the start update and one frame
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    // Built anew, yet it removes the earlier callback because owner and key match; b stays in
    // place.
    tween->RemoveOnUpdate(Counter(a, "a"));
    tween->RemoveOnUpdate(Counter(c, "c"));  // never added: nothing happens
    Step();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    // The setter drops whatever was combined before, so b stops at 3 and only c is called.
    tween->SetOnUpdate(Counter(c, "c"));
    Step();
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 1);
}

TEST_F(KeshTweenerTest, NextFactorPreviewsAPingPongTurnWithoutMakingIt) {
    ProbeTween* tween = MakeTween(1);
    tween->style = KeshTweener::Style::PingPong;
    Step();
    tween->SetTweenFactor(0.875f);
    // 0.875 + 0.25 = 1.125, and 2 - 1.125 = 0.875, so the preview happens to equal the present
    // factor.
    EXPECT_FLOAT_EQ(tween->GetNextFactor(), 0.875f);  // 1.125 folds back
    EXPECT_TRUE(tween->IsForward());
    EXPECT_EQ(tween->tweenFactor(), 0.875f);
}

TEST_F(KeshTweenerTest, AFinishedCallbackMayDestroyTheTweenAtOnce) {
    ProbeTween* tween = MakeTween(0);
    Step();
    int updates = 0;
    tween->SetOnUpdate(Counter(updates));
    tween->SetAutoKill(true);
    GameObject* go = tween->gameObject();
    tween->SetOnFinished(TweenCallback(go, "gone", [go] { DestroyImmediate(go); }));
    tween->Replay();
    // After its finished callbacks the tween would normally be auto-killed and call its update
    // callback. With the object gone it must stop there instead of touching its own members.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(GameObject::Find("Tweened"), nullptr);
}

TEST_F(KeshTweenerTest, ContentSetsFieldsAndFinishedCallsThatCopiesRemap) {
    WriteContent("Scenes/Tweens.json", R"({"objects": [{"id": 1, "name": "Lamp", "components": [
        {"type": "tweener_test.FinishCounter"},
        {"type": "tweener_test.ProbeTween", "fields": {
            "easeMethod": "easeOutBack", "style": "Once", "duration": 0, "delay": 0, "tweenGroup": 3,
            "animationCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
            "onFinished": [{"target": {"ref": 1}, "type": "tweener_test.FinishCounter", "method": "Count",
                            "oneShot": true}]
        }}]}]})");
    // Loaded additively, so the scene joins the objects already present instead of replacing them.
    SceneManager::LoadSceneNow("Tweens", LoadSceneMode::Additive);
    GameObject* lamp = GameObject::Find("Lamp");
    ASSERT_NE(lamp, nullptr);
    auto* tween = lamp->GetComponent<ProbeTween>();
    auto* counter = lamp->GetComponent<tweener_test::FinishCounter>();
    EXPECT_EQ(tween->easeMethod, EaseMethod::easeOutBack);
    EXPECT_EQ(tween->tweenGroup, 3);
    EXPECT_EQ(tween->animationCurve.length(), 2);
    ASSERT_EQ(tween->onFinished.size(), 1u);
    EXPECT_TRUE(tween->onFinished.Entries()[0]->oneShot);

    Step();  // the start update finishes the zero-length tween
    EXPECT_EQ(counter->count, 1);
    tween->Replay();
    // An entry marked one-shot in content also fires again on a replay.
    EXPECT_EQ(counter->count, 2);

    // A copy calls its own counter.
    GameObject* copy = Instantiate(lamp);
    copy->GetComponent<ProbeTween>()->Replay();
    EXPECT_EQ(copy->GetComponent<tweener_test::FinishCounter>()->count, 1);
    EXPECT_EQ(counter->count, 2);
}

// Writes no settings in its set-up, so each test starts without the asset and supplies its own
// content.
class KeshTweenSettingTest : public kesh::test::EngineTest {
protected:
    KeshTweenSettingTest() { frameDelta = 0.25f; }
};

TEST_F(KeshTweenSettingTest, MissingSettingsLogOnEveryAccessAndForceNothing) {
    EXPECT_EQ(KeshTweenSetting::Instance(), nullptr);
    EXPECT_EQ(KeshTweenSetting::Instance(), nullptr);
    // Both failed lookups are logged; the second is not silenced by the first.
    EXPECT_EQ(log.Count(LogType::Error, "项目未设置KeshTweenSetting"), 2);

    bool flag = true;
    float delta = 0.25f;
    // Both checks take their argument by reference and may overwrite it; without settings they
    // must leave it as it was.
    KeshTweenSetting::CheckIgnoreTimeScale(flag);
    KeshTweenSetting::CheckDeltaTime(delta);
    EXPECT_TRUE(flag);
    EXPECT_EQ(delta, 0.25f);
}

TEST_F(KeshTweenSettingTest, EnabledSettingsForceScaledTimeAndScaleIt) {
    // justEnableOnEditor has to be false here, since by default the settings take no effect in
    // these tests.
    WriteContent("Resources/KeshTweenSetting.json", R"({"type": "KeshTweenSetting", "fields": {
        "justEnableOnEditor": false, "timeScale": 2, "ignoreTimeType": "ForceDontIgnoreTimeScale"}})");
    Time::SetTimeScale(0.5f);
    GameObject* go = GameObject::Create("Tweened");
    auto* tween = go->AddComponent<ProbeTween>();
    tween->duration = 1;
    Step(2);  // start, then two frames of a quarter second at half speed, doubled
    // Each frame gives 0.25 * 0.5 * 2 = 0.25, and two frames make 0.5.
    EXPECT_FLOAT_EQ(tween->Last(), 0.5f);
    EXPECT_EQ(log.Count(LogType::Error, "KeshTweenSetting"), 0);
}

TEST_F(KeshTweenSettingTest, DefaultSettingsTakeNoEffect) {
    // The same overrides with justEnableOnEditor left out, which keeps them inactive here.
    WriteContent("Resources/KeshTweenSetting.json", R"({"type": "KeshTweenSetting", "fields": {
        "timeScale": 2, "ignoreTimeType": "ForceDontIgnoreTimeScale"}})");
    ASSERT_NE(KeshTweenSetting::Instance(), nullptr);
    EXPECT_FALSE(KeshTweenSetting::IsEnable());
    Time::SetTimeScale(0.5f);
    GameObject* go = GameObject::Create("Tweened");
    auto* tween = go->AddComponent<ProbeTween>();
    Step(2);
    EXPECT_FLOAT_EQ(tween->Last(), 0.5f);  // unscaled time, as the tween asks
}

TEST_F(KeshTweenSettingTest, ShippedContentHasTheSettings) {
    // Switches from the test's own content to the project's real content folder, so removing the
    // asset from it fails here.
    UseContent(kesh::test::SourceDir() / "content");
    ASSERT_NE(KeshTweenSetting::Instance(), nullptr);
    EXPECT_EQ(log.Count("KeshTweenSetting"), 0);
}

}  // namespace
