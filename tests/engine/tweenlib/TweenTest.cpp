/*
 * Runs tweens and sequences frame by frame: a test creates them, sets them up through chained
 * calls, advances time with Step and compares what the setters wrote. Tweens reach their values
 * through getter and setter lambdas, so the captured variables have to live as long as the tween
 * may still run. The fixture's value and events are shared by the cases of a table-driven test,
 * which is why such loops reset them and kill leftover tweens before the next case.
 */
#include "engine/tweenlib/Tween.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tweenlib/Shortcuts.h"
#include "engine/tweenlib/TweenPlayer.h"
#include "tests/support/EngineFixture.h"

namespace kesh::tweenlib {
namespace {

// Frames of 0.1 s, so times read as frame counts.
class TweenTest : public test::EngineTest {
protected:
    TweenTest() { frameDelta = 0.1f; }
    void TearDown() override {
        // defaultEase() returns a reference to shared state, so it is put back here to keep one
        // test's change from reaching the next.
        Tweens::defaultEase() = Ease::OutQuad;
        test::EngineTest::TearDown();
    }
    // A float tween of `value` to `end`.
    Tweener<float>* ToValue(float end, float duration) {
        // Tweens made here all read and write the same fixture member, so two running at once
        // overwrite each other's value.
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    float value = 0;
    std::vector<std::string> events;
    TweenCallback Note(std::string what) {
        // The text is captured by value because the callback runs in a later frame, when the
        // argument no longer exists.
        return [this, what] { events.push_back(what); };
    }
};

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    // Relies on the enum order: each ease to be checked has to lie from Linear up to, but not
    // including, Custom.
    for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::Custom); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << EnumToString(ease);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << EnumToString(ease);
    }
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Expected values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, InExpo at
    // 0.5 is 2^-5 = 1/32, OutSine at 1/3 is sin(30 degrees) = 0.5, and OutBounce first touches 1
    // at 1/2.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InExpo, 0.5f, 1.0f / 32},  {Ease::OutSine, 1.0f / 3, 0.5f},
    };
    for (auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << EnumToString(c.ease) << " " << c.t;
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back first
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST_F(TweenTest, ValuesAtFixedTimes) {
    struct Case {
        Ease ease;
        float delay;
        int frames;
        float expected;
    };
    // Each row gives ease, delay, frames and the expected value. With a 0.2 s delay, frame 2 still
    // shows 0 and frame 3 is 0.1 s in, so 1 of 10. Running past the end, as with 15 frames, holds
    // the end value.
    const Case cases[] = {
        {Ease::Linear, 0, 0, 0},    {Ease::Linear, 0, 3, 3},      {Ease::Linear, 0, 10, 10}, {Ease::Linear, 0, 15, 10},
        {Ease::OutQuad, 0, 5, 7.5f}, {Ease::InQuad, 0, 5, 2.5f},  {Ease::Linear, 0.2f, 2, 0}, {Ease::Linear, 0.2f, 3, 1},
        {Ease::Linear, 0.2f, 12, 10},
    };
    for (auto& c : cases) {
        value = 0;
        ToValue(10, 1)->SetEase(c.ease)->SetDelay(c.delay);
        Step(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3) << EnumToString(c.ease) << " delay " << c.delay << " frames " << c.frames;
        // Without this, a tween that outlasts its row would go on writing into value during the
        // next one.
        Tweens::KillAll();
        Step();
    }
}

TEST_F(TweenTest, CallbacksRunInOrderOnceEach) {
    // The delay ends between frames 1 and 2, and the remainder counts: frame 2 is already 0.05 s
    // into the tween. Frame 5 would be at 0.35 s and is held to the end at 0.3 s.
    auto* t = ToValue(1, 0.3f)->SetEase(Ease::Linear)->SetDelay(0.15f);
    t->OnStart(Note("start"))->OnStepComplete(Note("step"))->OnComplete(Note("complete"))->OnKill(Note("kill"));
    int updates = 0;
    t->OnUpdate([&] { ++updates; });
    Step(1);
    EXPECT_TRUE(events.empty());  // still in its delay
    // Runs well past the end so that a callback firing twice would show.
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_EQ(updates, 4);  // at 0.05, 0.15, 0.25 and the end
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
    ToValue(5, 0)->OnComplete(Note("done"));
    // Creating the tween writes nothing, even with no duration; the value changes in the next
    // update.
    EXPECT_EQ(value, 0);
    Step();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(events, std::vector<std::string>{"done"});

    Tweens::DelayedCall(0.25f, Note("timer"));
    Step(2);
    EXPECT_EQ(events.size(), 1u);
    // 0.25 s is reached in the third frame; the five frames after it show that the timer fires
    // once.
    Step(1);
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"done", "timer"}));
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // after each 0.25 s
    };
    // With Restart, the sample at 0.5 s reads 0, the start of the second loop, while the final
    // boundary at 1.0 s holds 10. Incremental begins its second loop from 10 and so ends at 20. A
    // loop count of -1 runs on, so its fifth sample is half-way through a third loop.
    const Case cases[] = {
        {LoopType::Restart, 2, {5, 0, 5, 10, 10}},
        {LoopType::Yoyo, 2, {5, 10, 5, 0, 0}},
        {LoopType::Incremental, 2, {5, 10, 15, 20, 20}},
        {LoopType::Yoyo, -1, {5, 10, 5, 0, 5}},
    };
    // Half of one 0.5 s loop, so the samples alternate between the middle of a loop and its
    // boundary. The fixture is already set up with 0.1 s frames, so the new length is assigned
    // before UseContent runs.
    frameDelta = 0.25f;
    UseContent(content.path());
    for (auto& c : cases) {
        value = 0;
        int steps = 0;
        bool completed = false;
        ToValue(10, 0.5f)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type)->OnStepComplete([&] { ++steps; })->OnComplete(
            [&] { completed = true; });
        // Exactly on a loop boundary the next loop's start shows.
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Step();
            seen.push_back(value);
        }
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(seen[i], c.expected[i], 1e-3) << i;
        EXPECT_EQ(completed, c.loops > 0);
        // This holds for the endless row too: 1.25 s crosses two loop boundaries, at 0.5 and 1.0
        // s.
        EXPECT_EQ(steps, 2);
        Tweens::KillAll();
        Step();
    }
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        std::vector<std::string> events;
    };
    // After 0.4 s the value is 4. A plain kill leaves it there and reports just the kill; a
    // completing kill first jumps to 10 and runs the completion callback.
    const Case cases[] = {{false, 4, {"kill"}}, {true, 10, {"complete", "kill"}}};
    auto* go = GameObject::Create("owner");
    for (auto& c : cases) {
        value = 0;
        events.clear();
        ToValue(10, 1)->SetEase(Ease::Linear)->SetTarget(go)->OnComplete(Note("complete"))->OnKill(Note("kill"));
        float other = 0;
        // Has an id but no target, so the count of 1 from Kill(go) shows that it was not caught as
        // well. It writes to a variable of this loop pass and is therefore killed before the pass
        // ends.
        Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1)->SetId("other");
        Step(4);
        EXPECT_EQ(Tweens::Kill(go, c.complete), 1);
        EXPECT_NEAR(value, c.value, 1e-3);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(Tweens::IsTweening(go));
        EXPECT_EQ(Tweens::KillById("other"), 1);
        Step();
    }
    EXPECT_EQ(Tweens::Kill(go), 0);
}

TEST_F(TweenTest, TargetsKeepTweeningWhileInactiveAndStopWhenDestroyed) {
    auto* go = GameObject::Create("mover");
    auto* tr = go->transform();
    DOLocalMove(tr, {10, 0, 0}, 1)->SetEase(Ease::Linear);
    Step(2);
    go->SetActive(false);
    // Two active and two inactive frames add up to 0.4 s, hence x = 4.
    Step(2);
    EXPECT_NEAR(tr->localPosition().x, 4, 1e-3);
    Destroy(go);
    Step(2);  // the setter is never called on the dead transform (the sanitizer would catch it)
    // Just 0.6 s of the 1 s move have passed, so the tween was dropped with its target and did not
    // simply finish.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ControlPauseRestartRewindGotoComplete) {
    // Without auto-kill off, completing would end the tween and the raw pointer used below could
    // no longer be relied on. The handle is the means to ask whether the tween still exists.
    auto* t = ToValue(10, 1)->SetEase(Ease::Linear)->SetAutoKill(false);
    TweenHandle h(t);
    Step(3);
    t->Pause();
    Step(3);
    EXPECT_NEAR(value, 3, 1e-3);
    t->Play();
    Step(2);
    EXPECT_NEAR(value, 5, 1e-3);
    // Goto writes the value at once, with no Step, and leaves the tween paused. Rewind and
    // Complete below write at once as well, whereas Restart sets it playing again.
    t->Goto(0.8f);
    EXPECT_NEAR(value, 8, 1e-3);
    EXPECT_FALSE(t->IsPlaying());
    t->Rewind();
    EXPECT_NEAR(value, 0, 1e-3);
    t->Restart();
    Step(1);
    EXPECT_NEAR(value, 1, 1e-3);
    t->Complete();
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_TRUE(t->IsComplete());
    Step(2);
    EXPECT_TRUE(h);  // no auto-kill: still there, complete
    t->Kill();
    // The handle is read after one more frame, not straight after the Kill.
    Step();
    EXPECT_FALSE(h);
}

TEST_F(TweenTest, FromRelativeAndSpeedBased) {
    value = 2;
    // From swaps the ends: the tween runs from 10 back to the 2 that value held when it was made.
    ToValue(10, 1)->From()->SetEase(Ease::Linear);
    EXPECT_EQ(value, 10);  // the start shows at once
    Step(10);
    EXPECT_NEAR(value, 2, 1e-3);
    Step();

    value = 2;
    // A relative end is added to the start: 2 + 3 = 5.
    ToValue(3, 1)->SetRelative()->SetEase(Ease::Linear);
    Step(10);
    EXPECT_NEAR(value, 5, 1e-3);
    Step();

    value = 0;
    auto* t = ToValue(6, 3)->SetSpeedBased()->SetEase(Ease::Linear)->SetAutoKill(false);  // 3 units a second
    Step(1);
    // The second argument was a speed, so the time is distance over speed, 6 / 3 = 2 s. One frame
    // is then 0.1 / 2 of the way, or 0.3.
    EXPECT_NEAR(t->Duration(), 2, 1e-4);
    EXPECT_NEAR(value, 0.3f, 1e-3);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, unscaled = 0;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1)->SetEase(Ease::Linear);
    // The two tweens differ just in SetUpdate(true), which makes this one advance by unscaled
    // time: five frames give 0.5 even at scale 0.
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    Time::SetTimeScale(0);
    Step(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3);
}

TEST_F(TweenTest, SequenceTimings) {
    float a = 0, b = 0, c = 0;
    auto tweenOf = [](float& v, float end, float d) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, d)->SetEase(Ease::Linear);
    };
    // Layout in seconds: a runs 0 to 0.5, the interval lasts to 0.7, b runs 0.7 to 1.1, and c
    // joins at b's start and ends at 0.9. InsertCallback takes an absolute time, so "at 0.6" falls
    // inside the interval although it is added after b and c. The last callback sits at 1.1, the
    // end.
    Tweens::NewSequence()
        ->AppendCallback(Note("begin"))
        ->Append(tweenOf(a, 1, 0.5f)->OnComplete(Note("a done")))
        ->AppendInterval(0.2f)
        ->Append(tweenOf(b, 1, 0.4f))
        ->Join(tweenOf(c, 2, 0.2f))
        ->InsertCallback(0.6f, Note("at 0.6"))
        ->AppendCallback(Note("end"))
        ->OnComplete(Note("sequence done"));
    struct Check {
        int frame;
        float a, b, c;
        size_t events;
    };
    // At frame 8 both b and c are 0.1 s in: b is at 0.1 / 0.4 = 0.25 and c at half of 2. Frame 11
    // adds "end" and "sequence done" together, and frame 13 checks that nothing more follows.
    const Check checks[] = {
        {1, 0.2f, 0, 0, 1}, {5, 1, 0, 0, 2},   {6, 1, 0, 0, 3},      {7, 1, 0, 0, 3},
        {8, 1, 0.25f, 1, 3}, {9, 1, 0.5f, 2, 3}, {11, 1, 1, 2, 5}, {13, 1, 1, 2, 5},
    };
    int frame = 0;
    for (auto& k : checks) {
        // Rows hold absolute frames while Step takes a difference, so they must be in ascending
        // order.
        Step(k.frame - frame);
        frame = k.frame;
        EXPECT_NEAR(a, k.a, 1e-3) << "frame " << k.frame;
        EXPECT_NEAR(b, k.b, 1e-3) << "frame " << k.frame;
        EXPECT_NEAR(c, k.c, 1e-3) << "frame " << k.frame;
        EXPECT_EQ(events.size(), k.events) << "frame " << k.frame;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "a done", "at 0.6", "end", "sequence done"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequencedMovesStartWhereThePreviousEnded) {
    auto* go = GameObject::Create("piece");
    auto* tr = go->transform();
    auto* seq = Tweens::NewSequence();
    seq->Append(DOScale(tr, 1.2f, 0.2f)->SetEase(Ease::Linear))
        ->AppendInterval(0.5f)
        ->Append(DOLocalMove(tr, {8, 0, 0}, 0.8f)->SetEase(Ease::Linear))
        ->Append(DOLocalMove(tr, {4, 0, 0}, 0.4f)->SetRelative()->SetEase(Ease::Linear))
        ->SetLoops(2, LoopType::Restart);
    // One loop lasts 0.2 + 0.5 + 0.8 + 0.4 = 1.9 s, and Duration() without an argument counts both
    // loops.
    EXPECT_NEAR(seq->Duration(), 3.8f, 1e-4);
    Step(11);  // 1.1 s: 0.4 into the first move
    EXPECT_NEAR(tr->localScale().x, 1.2f, 1e-3);
    EXPECT_NEAR(tr->localPosition().x, 4, 1e-3);
    Step(7);  // 1.8 s: the relative move starts where the first ended
    // The first move ended at 8 after 1.5 s; the relative one is 0.3 of 0.4 s in, which adds 3 of
    // its 4.
    EXPECT_NEAR(tr->localPosition().x, 11, 1e-3);
    Step(2);  // 2.0 s: the second loop starts again from the captured starts
    EXPECT_NEAR(tr->localScale().x, 1.1f, 1e-3);
    EXPECT_NEAR(tr->localPosition().x, 0, 1e-3);
    // Both loops end at 8 + 4 = 12. Had the second loop captured new starts, the relative move
    // would not end there.
    Step(30);
    EXPECT_NEAR(tr->localPosition().x, 12, 1e-3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillingASequenceKillsItsTweensWithOrWithoutCompleting) {
    for (bool complete : {false, true}) {
        value = 0;
        events.clear();
        auto* inner = ToValue(10, 1)->SetEase(Ease::Linear)->OnComplete(Note("inner"));
        auto* seq = Tweens::NewSequence()->Append(inner)->AppendCallback(Note("callback"));
        seq->SetId("seq")->OnComplete(Note("seq"));
        Step(5);
        // The count is 1 for the sequence; the nested tween is killed with it but not counted.
        // Completing runs the remaining callbacks in their order, the inner ones before the
        // sequence's own.
        EXPECT_EQ(Tweens::KillById("seq", complete), 1);
        EXPECT_NEAR(value, complete ? 10 : 5, 1e-3);
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"inner", "callback", "seq"} : std::vector<std::string>{};
        EXPECT_EQ(events, expected);
        // Long enough for the inner tween to finish, had it gone on running by itself after the
        // sequence was killed.
        Step(20);
        EXPECT_NEAR(value, complete ? 10 : 5, 1e-3);
    }
}

TEST_F(TweenTest, NestedTweensCannotJoinTwice) {
    auto* t = ToValue(1, 1);
    auto* s1 = Tweens::NewSequence()->Append(t);
    // The tween already belongs to s1, so this append is refused with one logged error and s1
    // keeps its length of 1 s.
    Tweens::NewSequence()->Append(t);
    EXPECT_EQ(log.Count(LogType::Error, "cannot join a sequence"), 1);
    EXPECT_NEAR(s1->Duration(), 1, 1e-5);
}

}  // namespace

// Has a colour and no separate alpha, so a fade has to change the colour's alpha channel and leave
// the other channels alone.
struct Faded : MonoBehaviour {
    KESH_OBJECT(Faded, MonoBehaviour)
public:
    Color color{1, 0, 0, 1};
};
// The other form a fade handles: a plain alpha member with no colour.
struct Grouped : MonoBehaviour {
    KESH_OBJECT(Grouped, MonoBehaviour)
public:
    float alpha = 1;
};

}  // namespace kesh::tweenlib

// Neither registration body lists a field, so the fades below work without color or alpha being
// named here.
KESH_TYPE(kesh::tweenlib::Faded) {}
KESH_TYPE(kesh::tweenlib::Grouped) {}

namespace kesh::tweenlib {
namespace {

TEST_F(TweenTest, Shortcuts) {
    auto* go = GameObject::Create("shape");
    auto* tr = go->transform();
    auto* faded = go->AddComponent<Faded>();
    auto* group = go->AddComponent<Grouped>();
    DOFade(faded, 0, 1)->SetEase(Ease::Linear);
    DOFade(group, 0.5f, 1)->SetEase(Ease::Linear);
    DOLocalRotate(tr, {0, 0, 350}, 1)->SetEase(Ease::Linear);  // the short way: down through 0
    DOScaleX(tr, 3, 1)->SetEase(Ease::Linear);
    // Half-way through each tween: alpha 1 to 0.5 reads 0.75, and scale 1 to 3 reads 2. The
    // rotation goes from 0 to -10 and stands at -5, which is 355.
    Step(5);
    EXPECT_NEAR(faded->color.a, 0.5f, 1e-3);
    EXPECT_EQ(faded->color.r, 1);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-3);
    EXPECT_NEAR(NormalizeAngle(tr->localEulerAngles().z), 355, 1e-2);
    EXPECT_NEAR(tr->localScale().x, 2, 1e-3);
    EXPECT_EQ(tr->localScale().y, 1);
    EXPECT_EQ(Tweens::Kill(go), 0);  // the tweens target the components and the transform
    // Four in total: the rotation and the scale on the transform, and one fade on each component.
    EXPECT_EQ(Tweens::Kill(tr) + Tweens::Kill(faded) + Tweens::Kill(group), 4);
}

TEST_F(TweenTest, PunchAndShakeSettleBackOnTheStart) {
    auto* go = GameObject::Create("shaken");
    auto* tr = go->transform();
    tr->SetLocalPosition({1, 2, 0});
    DOPunchScale(tr, {0.5f, 0.5f, 0}, 1, 5, 0.5f);
    DOShakePosition(tr, 1, 0.3f, 20);
    float maxDistance = 0, maxScale = 0;
    // Nine frames stay inside the 1 s duration. The largest offsets are kept because any single
    // frame may happen to lie close to the rest position.
    for (int i = 0; i < 9; ++i) {
        Step();
        maxDistance = std::max(maxDistance, Vector3::Distance(tr->localPosition(), {1, 2, 0}));
        maxScale = std::max(maxScale, tr->localScale().x);
    }
    EXPECT_GT(maxDistance, 0.01f);
    // The shake may reach 0.3 along x and along y at once, so the limit is the diagonal, about
    // 0.424.
    EXPECT_LE(maxDistance, 0.3f * std::sqrt(2.0f) + 1e-4f);
    EXPECT_GT(maxScale, 1.05f);
    Step(2);
    EXPECT_NEAR(Vector3::Distance(tr->localPosition(), {1, 2, 0}), 0, 1e-4);
    EXPECT_NEAR(tr->localScale().x, 1, 1e-4);
}

TEST_F(TweenTest, PathsPassThroughEveryPointAtConstantSpeed) {
    auto* tr = GameObject::Create("walker")->transform();
    // From the origin the path is 4 units long, so it covers 1 unit per frame and reaches the
    // corner at frame 3. No ease is set, and OutQuad, the fixture's default, would already be past
    // the corner by then, so the path must run linearly by itself.
    DOPath(tr, {{3, 0, 0}, {3, 1, 0}}, 0.4f);  // lengths 3 and 1
    Step(3);
    EXPECT_NEAR(tr->position().x, 3, 1e-3);
    EXPECT_NEAR(tr->position().y, 0, 1e-3);
    Step(1);
    EXPECT_NEAR(tr->position().y, 1, 1e-3);
    auto* curved = GameObject::Create("curved")->transform();
    DOPath(curved, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom);
    Step(5);
    // The middle point is reached at half time because the two halves mirror each other; the wider
    // tolerance allows for measuring along a curve.
    EXPECT_NEAR(curved->position().x, 1, 0.05f);
    EXPECT_NEAR(curved->position().y, 1, 0.05f);
    Step(5);
    EXPECT_NEAR(curved->position().x, 2, 1e-3);
}

TEST_F(TweenTest, RecycledTweensAreReusedAndOldHandlesReadNull) {
    std::vector<TweenHandle> handles;
    for (int i = 0; i < 50; ++i) handles.emplace_back(ToValue(1, 0.1f));
    Step(2);
    for (auto& h : handles) EXPECT_FALSE(h);
    int pooled = Tweens::PooledCount();
    EXPECT_GE(pooled, 50);
    // These take the pooled objects that the old handles once referred to. The handles must still
    // read null, so a handle has to tell one use of an object from the next, not just compare
    // addresses.
    for (int i = 0; i < 50; ++i) ToValue(1, 0.1f);
    EXPECT_EQ(Tweens::PooledCount(), pooled - 50);  // nothing new was made
    for (auto& h : handles) EXPECT_FALSE(h);
}

// The update walks its list while callbacks kill tweens and start new ones.
TEST_F(TweenTest, CallbacksThatKillOrStartTweensDuringAnUpdate) {
    struct Case {
        const char* what;
        // Given the first tween's handle and the second's, returns what the first does on each update.
        std::function<TweenCallback(TweenHandle&, TweenHandle&)> onUpdate;
        int firstUpdates, secondUpdates;  // after three updates
        int activeAfter;
    };
    auto noop = [](TweenHandle&, TweenHandle&) { return TweenCallback([] {}); };
    // The first tween is updated before the second, so killing the next one takes effect in the
    // same pass and leaves it 0 updates. Killing itself lets the first count once. Starting 300 in
    // each of three updates leaves 900 plus the original two.
    const Case cases[] = {
        {"nothing", noop, 3, 3, 2},
        {"kills itself", [](TweenHandle& self, TweenHandle&) { return TweenCallback([&self] { self->Kill(); }); }, 1, 3, 1},
        {"kills the next one",
         [](TweenHandle&, TweenHandle& next) {
             return TweenCallback([&next] {
                 // The first tween goes on for two more updates after the kill, and by then this
                 // handle reads null.
                 if (next) next->Kill();
             });
         },
         3, 0, 1},
        {"starts many",
         [this](TweenHandle&, TweenHandle&) {
             return TweenCallback([this] {
                 // Enough to move the list in memory while it is walked.
                 for (int i = 0; i < 300; ++i) ToValue(1, 10);
             });
         },
         3, 3, 2 + 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int first = 0, second = 0;
        Tween* ta = ToValue(1, 10)->SetEase(Ease::Linear);
        Tween* tb = ToValue(1, 10)->SetEase(Ease::Linear)->OnUpdate([&second] { ++second; });
        // The callbacks capture references to these handles, so both must exist before onUpdate is
        // called and stay alive until the tweens are killed at the end of the pass.
        TweenHandle a = ta, b = tb;
        TweenCallback then = c.onUpdate(a, b);
        ta->OnUpdate([&first, then] {
            // Counted before the action, so that an update in which the tween kills itself is
            // still included.
            ++first;
            then();
        });
        Step(3);
        EXPECT_EQ(first, c.firstUpdates);
        EXPECT_EQ(second, c.secondUpdates);
        EXPECT_EQ(Tweens::ActiveCount(), c.activeAfter);
        Tweens::KillAll();
        Step();
    }
}

}  // namespace
}  // namespace kesh::tweenlib

namespace kesh::tweenlib {
namespace {

TEST_F(TweenTest, CurvesAndFunctionsAsEases) {
    // A curve that jumps to the end at half time and comes back.
    AnimationCurve curve{Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)};
    ToValue(10, 1)->SetEase(curve);
    float other = 0;
    // The comparison is strict, so exactly at half time the function already returns 1 and other
    // jumps to 10 in frame 5.
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 1)->SetEase([](float t) {
        return t < 0.5f ? 0.0f : 1.0f;
    });
    Step(5);
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_EQ(other, 10);
    Step(4);
    EXPECT_EQ(other, 10);
    Step(1);
    // The finished tween follows the curve's last key, 0, and is not forced to its end value of
    // 10.
    EXPECT_NEAR(value, 0, 1e-3);
}

TEST_F(TweenTest, TweenPlayerPlaysAuthoredTweens) {
    // The end value is relative, so the box moves from x = 1 to 3 in one second and then turns
    // back.
    WriteContent("Scenes/Demo.json", R"({"objects": [{"name": "Box", "transform": {"position": [1, 0, 0]},
        "components": [{"type": "TweenPlayer", "fields": {"kind": "LocalMove", "endValue": [2, 0, 0],
            "duration": 1, "ease": "Linear", "loops": 2, "loopType": "Yoyo", "relative": true}}]}]})");
    SceneManager::LoadScene("Demo");
    Step(6);  // the load, then 0.5 s of the move
    auto* box = GameObject::Find("Box");
    ASSERT_NE(box, nullptr);
    auto* player = box->GetComponent<TweenPlayer>();
    EXPECT_TRUE(player->IsPlaying());
    float x = box->transform()->localPosition().x;
    // The expected x is 1 + 2 * 0.5 = 2. The margin of 0.5 on either side is more than two frames
    // of movement at 0.2 each, so the exact frame in which the load ends does not matter.
    EXPECT_GT(x, 1.5f);
    EXPECT_LT(x, 2.5f);
    EXPECT_TRUE(InvokeMethod(*player, "Kill"));
    Step(3);
    // Compared exactly: after the kill not even a last small write may reach the transform.
    EXPECT_EQ(box->transform()->localPosition().x, x);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace kesh::tweenlib

namespace kesh::tweenlib {
namespace {

TEST_F(TweenTest, SequenceLayoutInsertPrependAndYoyo) {
    float a = 0, b = 0;
    auto tweenOf = [](float& v, float end, float d) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, d)->SetEase(Ease::Linear);
    };
    auto* seq = Tweens::NewSequence();
    // PrependInterval moves everything already placed back by 0.5 s, so the tween inserted at 0.5
    // starts at 1.0. Calling it before Insert would give another layout.
    seq->Append(tweenOf(a, 10, 1))               // a: 0.5 .. 1.5 after the prepend below
        ->Insert(0.5f, tweenOf(b, 10, 0.5f))     // b: 1.0 .. 1.5
        ->PrependInterval(0.5f)
        ->SetLoops(2, LoopType::Yoyo);
    // Passing false leaves the loops out: 1.5 s for one pass, although two are set.
    EXPECT_NEAR(seq->Duration(false), 1.5f, 1e-5);
    struct Check {
        int frame;
        float a, b;
    };
    // On the way back, time mirrors around 1.5 s: frame 18 shows the state of 1.2 s, where a is at
    // 7 and b at 4. By frame 22, mirrored to 0.8 s, b is back before its start and has to read 0
    // again.
    const Check checks[] = {
        {5, 0, 0},     // the prepended interval
        {10, 5, 0},    // halfway through a; b starts now
        {13, 8, 6},    // both running
        {15, 10, 10},  // end of the first loop; the yoyo turns back
        {18, 7, 4},    // running backwards
        {22, 3, 0},
        {31, 0, 0},    // back at the start, complete
    };
    int frame = 0;
    for (auto& c : checks) {
        Step(c.frame - frame);
        frame = c.frame;
        EXPECT_NEAR(a, c.a, 1e-3) << "frame " << c.frame;
        EXPECT_NEAR(b, c.b, 1e-3) << "frame " << c.frame;
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequencedTweenOfADestroyedTargetIsSkipped) {
    auto* go = GameObject::Create("gone");
    auto* tr = go->transform();
    float after = 0;
    Tweens::NewSequence()
        ->Append(DOLocalMoveX(tr, 5, 0.5f))
        ->Append(Tweens::To<float>([&] { return after; }, [&](float v) { after = v; }, 1, 0.5f));
    // Stops at 0.2 s, with the move still under way when its target is destroyed.
    Step(2);
    Destroy(go);
    Step(10);  // the move's setter is never called again; the rest of the sequence still runs
    EXPECT_NEAR(after, 1, 1e-3);
}

}  // namespace
}  // namespace kesh::tweenlib

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace kesh::tweenlib {
namespace {

// The fades the game uses most: a canvas group's alpha, an image's and a sprite's colour.
TEST_F(TweenTest, FadesOfEngineComponents) {
    auto* go = GameObject::Create("faded");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = GameObject::Create("image")->AddComponent<Image>();
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    DOFade(group, 0, 0.5f)->SetEase(Ease::Linear);
    DOFade(image, 0.2f, 0.5f)->SetEase(Ease::Linear);
    DOColor(sprite, Color(0, 0, 0, 1), 0.5f)->SetEase(Ease::Linear);
    // Twice the length of the fades, so the checks read the settled end values.
    Step(10);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_NEAR(image->color.a, 0.2f, 1e-5);
    EXPECT_EQ(sprite->color, Color(0, 0, 0, 1));
    // A fade replaced without completing, as a screen fade does before starting another.
    DOFade(group, 1, 1);
    Step(2);
    EXPECT_EQ(Tweens::Kill(group, false), 1);
    // 0.2 s into a fade of 1 s, so alpha stands between 0 and 1. Killing without completing has to
    // leave it there, with no jump to the end.
    float kept = group->alpha;
    Step(5);
    EXPECT_EQ(group->alpha, kept);
}

}  // namespace
}  // namespace kesh::tweenlib
