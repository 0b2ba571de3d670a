/*
 * Checks the easing functions as plain arithmetic, with no engine running. Each ease is compared
 * with a shared reference table, then the cases that table leaves out are tried: numbers with no
 * ease, times outside 0 to 1, and the helpers for angles, colours, vectors and curves.
 */
#include <gtest/gtest.h>

#include "kits/antiaddiction/AntiTweenMath.h"
#include "tests/support/EaseReference.h"

namespace {

using namespace kesh;

TEST(AntiTweenMath, EveryEaseMatchesTheSharedReference) {
    ASSERT_EQ(test::easeReferenceCount, static_cast<size_t>(AntiEaseMethodCount));
    for (size_t i = 0; i < test::easeReferenceCount; ++i) {
        const test::EaseReference& c = test::easeReference[i];
        auto method = static_cast<AntiEaseMethod>(i);
        // The table is matched by index, so a name out of place would compare the wrong curves.
        // The test stops there.
        ASSERT_EQ(EnumToString(method), c.name) << "names out of index order";
        AntiTweenMath::EasingFunction fn = AntiTweenMath::GetEasingFunction(method);
        ASSERT_NE(fn, nullptr) << c.name;
        EXPECT_NEAR(fn(2, 6, 0), c.at0, 2e-6f) << c.name;
        EXPECT_NEAR(fn(2, 6, 0.5f), c.atHalf, 1e-5f) << c.name;
        EXPECT_NEAR(fn(2, 6, 1), c.at1, 2e-6f) << c.name;
    }
}

TEST(AntiTweenMath, NumbersOutsideTheTableHaveNoEase) {
    EXPECT_EQ(AntiTweenMath::GetEasingFunction(-1), nullptr);
    EXPECT_EQ(AntiTweenMath::GetEasingFunction(32), nullptr);
    EXPECT_EQ(AntiTweenMath::GetEasingFunction(21), &AntiTweenMath::linear);
    EXPECT_EQ(AntiTweenMath::GetEasingFunction(AntiEaseMethod::easeOutElastic), &AntiTweenMath::easeOutElastic);
}

TEST(AntiTweenMath, OvershootAndClampedEases) {
    // easeOutBack passes its end by 0.0877, and easeInBack dips below its start by the same
    // amount. linear and spring clamp the time, while easeInQuad does not: at 2 it gives 2 * 2 =
    // 4.
    struct Case {
        AntiTweenMath::EasingFunction fn;
        float t, expected;
    } cases[] = {
        {AntiTweenMath::easeOutBack, 0.5f, 1.0877f},
        {AntiTweenMath::easeInBack, 0.5f, -0.0877f},
        {AntiTweenMath::linear, 1.5f, 1},
        {AntiTweenMath::linear, -1, 0},
        {AntiTweenMath::spring, 3, 1},
        {AntiTweenMath::spring, -3, 0},
        {AntiTweenMath::easeInQuad, 2, 4},
        {AntiTweenMath::easeOutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.fn(0, 1, c.t), c.expected, 1e-4f) << c.t;
}

TEST(AntiTweenMath, PunchClerpAndMixes) {
    EXPECT_EQ(AntiTweenMath::punch(1, 0), 0);
    EXPECT_EQ(AntiTweenMath::punch(1, 1), 0);
    EXPECT_NEAR(AntiTweenMath::punch(2, 0.1f), 2 * 0.5f * 0.8660254f, 1e-5f);

    // Angles take the shorter way round. From 350 to 10 is 20 degrees forward, so halfway is 360,
    // which is not wrapped to 0.
    struct Clerp {
        float start, end, value, expected;
    } turns[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {10, 90, 0.5f, 50}};
    for (const Clerp& c : turns) EXPECT_FLOAT_EQ(AntiTweenMath::clerp(c.start, c.end, c.value), c.expected) << c.start;

    EXPECT_EQ(AntiTweenMath::GetValueFromFactor(0, -10, 0.55f), -5);  // cut toward zero
    // The factor is not clamped: 2 + 2 * 1.5 = 5.
    EXPECT_FLOAT_EQ(AntiTweenMath::GetValueFromFactor(2.f, 4.f, 1.5f), 5);
    EXPECT_EQ(AntiTweenMath::GetValueFromFactor(Vector3(0, 10, -2), Vector3(4, 20, 2), 0.25f), Vector3(1, 12.5f, -1));
    Color from(1, 0, 0, 0), to(0, 1, 1, 1);
    // The flag mixes the alpha alone and keeps the red, green and blue of the first colour.
    EXPECT_EQ(AntiTweenMath::GetValueFromFactor(from, to, 0.5f, true), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(AntiTweenMath::GetValueFromFactor(from, to, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));

    AnimationCurve steep{Keyframe(0, 0), Keyframe(1, 2)};
    // The curve's own value comes back, and 5 and 9 play no part; mixing them would give 5 + 4 * 2
    // = 13.
    EXPECT_FLOAT_EQ(AntiTweenMath::EaseAnimationCurve(steep).Evaluate(5, 9, 1), 2);
}

}  // namespace
