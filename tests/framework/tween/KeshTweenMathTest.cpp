/*
 * Checks the easing functions and the interpolation helpers built around them, using plain calls
 * with no engine set up. The eases are compared with a reference table that shares their enum
 * order, so a test reaches a function by casting a row index to EaseMethod. The remaining tests
 * use small hand-worked numbers for angles, punches, typed values and Bezier curves. Exact
 * comparisons are kept for results that floats can hold exactly; the others carry a tolerance.
 */
#include <gtest/gtest.h>

#include "framework/tween/KeshTweenMath.h"
#include "tests/support/EaseReference.h"

using namespace kesh;

namespace {

TEST(KeshTweenMath, EveryEaseAtStartMiddleAndEnd) {
    // The loop casts row numbers to EaseMethod, so a table of another length would leave eases
    // untested or produce values outside the enum.
    ASSERT_EQ(test::easeReferenceCount, static_cast<size_t>(EaseMethodCount));
    for (size_t i = 0; i < test::easeReferenceCount; ++i) {
        const test::EaseReference& c = test::easeReference[i];
        auto ease = static_cast<EaseMethod>(i);
        ASSERT_EQ(EnumToString(ease), c.name) << "table out of index order";
        KeshTweenMath::EasingFunction fn = KeshTweenMath::GetEasingFunction(ease);
        ASSERT_NE(fn, nullptr) << c.name;
        // A start of 2 and an end of 6 expose a function that ignores its start or confuses the
        // end with the distance; 0 and 1 would hide both mistakes.
        EXPECT_NEAR(fn(2, 6, 0), c.at0, 2e-6f) << c.name;
        EXPECT_NEAR(fn(2, 6, 0.5f), c.atHalf, 1e-5f) << c.name;
        EXPECT_NEAR(fn(2, 6, 1), c.at1, 2e-6f) << c.name;
    }
}

TEST(KeshTweenMath, EaseNamesAndIndicesMatch) {
    EXPECT_EQ(EnumToString(EaseMethod::linear), "linear");
    // The function table is looked up by these numbers, so inserting a new ease in the middle of
    // the enum would shift them and break this test.
    EXPECT_EQ(static_cast<int>(EaseMethod::linear), 21);
    EXPECT_EQ(static_cast<int>(EaseMethod::easeOutSine), 13);
    EXPECT_EQ(static_cast<int>(EaseMethod::easeInOutSine), 14);
    EXPECT_EQ(static_cast<int>(EaseMethod::easeOutElastic), 30);
    EaseMethod parsed{};
    ASSERT_TRUE(EnumTryParse("easeInOutElastic", parsed));
    EXPECT_EQ(static_cast<int>(parsed), 31);
}

TEST(KeshTweenMath, IndicesOutsideTheTableHaveNoFunction) {
    EXPECT_EQ(KeshTweenMath::GetEasingFunction(-1), nullptr);
    // Index 31, easeInOutElastic, is the last valid one, so 32 is the first index past the table.
    EXPECT_EQ(KeshTweenMath::GetEasingFunction(32), nullptr);
    EXPECT_EQ(KeshTweenMath::GetEasingFunction(21), &KeshTweenMath::linear);
}

TEST(KeshTweenMath, WorkedValues) {
    // With the usual back constant 1.70158 this is 1 - 2.70158 / 8 + 1.70158 / 4 = 1.0877. The
    // ease-in is its mirror image, 1 - 1.0877 = -0.0877.
    EXPECT_NEAR(KeshTweenMath::easeOutBack(0, 1, 0.5f), 1.0877f, 1e-4f);
    EXPECT_NEAR(KeshTweenMath::easeInBack(0, 1, 0.5f), -0.0877f, 1e-4f);
    // Exact powers of two at the open ends of the exponential eases.
    EXPECT_EQ(KeshTweenMath::easeInExpo(0, 1, 0), 0.0009765625f);
    EXPECT_EQ(KeshTweenMath::easeOutExpo(0, 1, 1), 1 - 0.0009765625f);
    // The in-out ease fits a whole exponential into half the range, so its gap at each end is
    // 2^-11, half of the 2^-10 above.
    EXPECT_EQ(KeshTweenMath::easeInOutExpo(0, 1, 0), 0.00048828125f);
    EXPECT_EQ(KeshTweenMath::easeInOutExpo(0, 1, 1), 1 - 0.00048828125f);
    // Linear and spring clamp t; the others do not.
    EXPECT_EQ(KeshTweenMath::linear(0, 10, 1.5f), 10);
    EXPECT_EQ(KeshTweenMath::linear(0, 10, -1), 0);
    EXPECT_EQ(KeshTweenMath::spring(0, 1, 1.5f), KeshTweenMath::spring(0, 1, 1));
    EXPECT_EQ(KeshTweenMath::spring(0, 1, -3), 0);
    EXPECT_FLOAT_EQ(KeshTweenMath::easeInQuad(0, 1, 2), 4);
}

TEST(KeshTweenMath, ClerpTakesTheShortWayRound) {
    struct Case {
        float start, end, value, expected;
    } cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {10, 90, 0.5f, 50}, {0, 180, 1, 180}, {350, 10, 1, 370}};
    // From 350 to 10 the difference of -340 becomes +20, so halfway is 360 and the end is 370:
    // results are not wrapped back into 0 to 360. A difference of exactly 180 is taken as it
    // stands.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(KeshTweenMath::clerp(c.start, c.end, c.value), c.expected) << c.start << " -> " << c.end;
}

TEST(KeshTweenMath, PunchIsZeroAtBothEnds) {
    EXPECT_EQ(KeshTweenMath::punch(1, 0), 0);
    EXPECT_EQ(KeshTweenMath::punch(1, 1), 0);
    // 2^-1 * sin(0.1 * 2pi / 0.3) = 0.5 * sin(2pi / 3)
    EXPECT_NEAR(KeshTweenMath::punch(2, 0.1f), 2 * 0.5f * 0.8660254f, 1e-5f);
}

TEST(KeshTweenMath, ValuesFromFactor) {
    // Integer results are cut towards zero: 5.5 gives 5, and -5.5 gives -5 rather than -6.
    EXPECT_EQ(KeshTweenMath::GetValueFromFactor(0, 10, 0.55f), 5);
    EXPECT_EQ(KeshTweenMath::GetValueFromFactor(0, -10, 0.55f), -5);
    // Factors above 1 are not clamped: 2 + 2 * 1.5 = 5.
    EXPECT_FLOAT_EQ(KeshTweenMath::GetValueFromFactor(2.f, 4.f, 1.5f), 5);
    EXPECT_DOUBLE_EQ(KeshTweenMath::GetValueFromFactor(0.0, 1e10, 0.5f), 5e9);
    Vector3 v = KeshTweenMath::GetValueFromFactor(Vector3(0, 10, -2), Vector3(4, 20, 2), 0.25f);
    EXPECT_EQ(v, Vector3(1, 12.5f, -1));

    Color from(1, 0, 0, 0), to(0, 1, 1, 1);
    EXPECT_EQ(KeshTweenMath::GetValueFromFactor(from, to, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // The last argument limits the blend to alpha; red, green and blue stay those of the first
    // colour.
    EXPECT_EQ(KeshTweenMath::GetValueFromFactor(from, to, 0.5f, true), Color(1, 0, 0, 0.5f));
}

TEST(KeshTweenMath, BezierHandlesAreRelativeToTheirEnds) {
    // Zero handles: the straight line, travelled unevenly.
    Vector3 a(0, 0, 0), b(4, 0, 0);
    Vector3 quarter = KeshTweenMath::GetFromBezierFactor(a, Vector3::zero(), Vector3::zero(), b, 0.25f);
    EXPECT_FLOAT_EQ(quarter.y, 0);
    // With both handles zero the curve reduces to 3t^2 - 2t^3 of the distance, here 4 * 0.15625 =
    // 0.625 instead of the even 1.
    EXPECT_FLOAT_EQ(quarter.x, 4 * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_EQ(KeshTweenMath::GetFromBezierFactor(a, Vector3::zero(), Vector3::zero(), b, 1), b);

    // Control points (0,0), (0,3), (4,3), (4,0): the middle is (2, 2.25).
    Bezier arch(a, Vector3(0, 3, 0), Vector3(0, 3, 0), b);
    Vector3 mid = arch.GetPointAtTime(0.5f);
    EXPECT_FLOAT_EQ(mid.x, 2);
    EXPECT_FLOAT_EQ(mid.y, 2.25f);

    // Moving a point after a first evaluation recomputes the curve.
    arch.p3 = Vector3(8, 0, 0);
    // The point is written directly to the field, so the evaluation has to notice the change
    // itself; reusing the earlier curve would still end at x = 4.
    EXPECT_EQ(arch.GetPointAtTime(1), Vector3(8, 0, 0));
}

}  // namespace
