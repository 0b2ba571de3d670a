/*
 * Checks tweens that hand a plain number to code instead of writing to a component. TweenField
 * keeps its latest value and passes it to one callback, while TweenValue raises an event for its
 * subscribers. The order inside Begin matters, since a zero-duration start writes its value before
 * the callback is in place.
 */
#include "framework/tween/components/TweenField.h"

#include <vector>

#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

using TweenFieldTest = test::TweenTest;

TEST_F(TweenFieldTest, FieldTweensPassTheirValueToTheCallbackAndKeepIt) {
    GameObject* go = GameObject::Create("Counter");
    std::vector<float> seen;
    // The arguments are duration, end, callback and start. From 2 to 10 the three samples are 2, 4
    // and 6.
    TweenField* tween = TweenField::Begin(
        go, 1, 10, [&seen](float v) { seen.push_back(v); }, 2);
    EXPECT_EQ(tween->from, 2);
    Step(2);  // 0 and 0.25, then 0.5
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back(), 6);
    EXPECT_EQ(tween->internalValue, 6);

    // The plain start runs from the kept value and drops the callback.
    tween = TweenField::Begin(go, 1, 0);
    EXPECT_EQ(tween->from, 6);
    EXPECT_FALSE(tween->fieldCB);
}

TEST_F(TweenFieldTest, AZeroDurationLandsBeforeTheCallbackIsSet) {
    GameObject* go = GameObject::Create("Counter");
    int calls = 0;
    TweenField* tween = TweenField::Begin(
        go, 0, 4, [&calls](float) { ++calls; }, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tween->internalValue, 4);
    // The callback is set by now, so writing the start value 1 reaches it.
    tween->SetCurrentValueToStart();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tween->internalValue, 1);
}

TEST_F(TweenFieldTest, ValueTweensRaiseTheirEventWithinTheirEnds) {
    GameObject* go = GameObject::Create("Gauge");
    std::vector<float> seen;
    // Here the start comes before the end, unlike in TweenField::Begin: the value runs from 0 to
    // 2.
    TweenValue* tween = TweenValue::Begin(go, 1, 0, 2);
    tween->OnValueHandle.Add(ValueHandle(&seen, "seen", [&seen](float v) { seen.push_back(v); }));
    // An elastic ease swings past its end before it settles, so without clamping some values would
    // exceed 2.
    tween->SetEasyType(EaseMethod::easeOutElastic);
    StepSeconds(1.5f);
    ASSERT_FALSE(seen.empty());
    for (float v : seen) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 2);
    }
    EXPECT_FLOAT_EQ(seen.back(), 2);
}

}  // namespace
