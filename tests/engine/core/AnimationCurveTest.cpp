/*
 * Checks how a curve turns a time into a value: Hermite interpolation between neighbouring keys,
 * wrapping for times outside them, and the fallbacks for curves with no key or one. The rest
 * covers the key list itself, which stays sorted by time whether keys are added by hand or read
 * from JSON, since evaluation relies on that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/AnimationCurve.h"

using namespace kesh;

namespace {

TEST(AnimationCurve, TwoKeysWithUnitTangentsAreTheStraightLine) {
    // Only the tangents facing the segment count, the first key's out and the second key's in,
    // both 1. The outer zeros have no effect.
    AnimationCurve line{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)};
    for (float t : {0.f, 0.125f, 0.3f, 0.5f, 0.8f, 0.99f, 1.f}) EXPECT_EQ(line.Evaluate(t), t) << t;
}

TEST(AnimationCurve, SegmentsFollowHermiteTangents) {
    // Flat tangents: 3s^2 - 2s^3 between the keys.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);

    // Three keys; the middle one is reached exactly and each segment uses its own span.
    AnimationCurve hill{Keyframe(0, 0, 0, 0), Keyframe(2, 4, 0, 0), Keyframe(3, 0, 0, 0)};
    EXPECT_FLOAT_EQ(hill.Evaluate(2), 4);
    EXPECT_FLOAT_EQ(hill.Evaluate(1), 2);
    // Halfway through a segment one unit long, so half of the fall from 4 to 0. Time 1 is halfway
    // through the first segment, which is two long.
    EXPECT_FLOAT_EQ(hill.Evaluate(2.5f), 2);

    AnimationCurve slope = AnimationCurve::Linear(1, 2, 3, 6);
    EXPECT_FLOAT_EQ(slope.Evaluate(2), 4);
}

TEST(AnimationCurve, EmptySingleAndSteppedCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_EQ(AnimationCurve{Keyframe(3, 7)}.Evaluate(-10), 7);

    float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent makes the segment a step: the left value holds up to, but not including,
    // the next key's time.
    AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)};
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    // The line 0 -> 4 over times 0 -> 2.
    struct Case {
        WrapMode mode;
        float time, value;
    } cases[] = {
        {WrapMode::Clamp, -1, 0},      {WrapMode::Clamp, 5, 4},       {WrapMode::ClampForever, 9, 4},
        {WrapMode::Loop, 2.5f, 1},     {WrapMode::Loop, -0.5f, 3},    {WrapMode::Loop, 4.5f, 1},
        {WrapMode::PingPong, 2.5f, 3}, {WrapMode::PingPong, 3.5f, 1}, {WrapMode::PingPong, -0.5f, 1},
    };
    // Loop takes 2.5 back to 0.5, value 1, and -0.5 forward to 1.5, value 3. PingPong mirrors
    // instead, so 2.5 becomes 1.5 and gives 3.
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 4);
        curve.preWrapMode = curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << EnumToString(c.mode) << " at " << c.time;
    }

    AnimationCurve mixed = AnimationCurve::Linear(0, 0, 2, 4);
    // Only the side before the first key loops; past the last key the curve still holds its end
    // value.
    mixed.preWrapMode = WrapMode::Loop;
    EXPECT_FLOAT_EQ(mixed.Evaluate(-0.5f), 3);
    EXPECT_FLOAT_EQ(mixed.Evaluate(3), 4);
}

TEST(AnimationCurve, KeysStaySortedByTime) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed, or -1 when its time is taken, in which case
    // the old key stays.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[2].value, 20);

    curve.RemoveKey(0);
    // An index outside the list is ignored.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 1);
}

struct NoRefs : ReadContext {
    // The curve's fields here hold plain numbers and an enum, so a request to resolve an object
    // can be left unanswered.
    void RequestRef(const Json&, const TypeInfo&, std::function<void(Object*)>) override {}
};

TEST(AnimationCurve, ReadsFromContentWithKeysInAnyOrder) {
    Json fields = Json::parse(R"({
        "keys": [{"time": 1, "value": 1, "inTangent": 1}, {"time": 0, "value": 0, "outTangent": 1}],
        "postWrapMode": "PingPong"
    })");
    AnimationCurve curve;
    NoRefs ctx;
    AnimationCurve::StaticType().ReadFields(curve, fields, ctx);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 0);
    EXPECT_EQ(curve[0].outTangent, 1);
    EXPECT_EQ(curve.postWrapMode, WrapMode::PingPong);
    // 1.25 mirrors to 0.75, and only keys put in time order give the straight line between them.
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-6f);
}

}  // namespace
