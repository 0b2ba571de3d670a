/*
 * Checks tweens that move a whole transform: one towards another transform, one along a curve. The
 * first blends position, scale and rotation together from where the object stood, and can hand the
 * object to the target as a child at the end. The curve is sampled directly, without frames.
 */
#include "framework/tween/components/TweenTransform.h"

#include "framework/tween/components/TweenBezier.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

using TweenTransformTest = test::TweenTest;

TEST_F(TweenTransformTest, MovesFromWhereItStoodToTheTargetAndReparentsWhenAsked) {
    GameObject* go = GameObject::Create("Card");
    go->transform()->SetPosition({0, 0, 0});
    GameObject* slot = GameObject::Create("Slot");
    slot->transform()->SetPosition({8, 4, 0});
    slot->transform()->SetLocalScale({3, 3, 3});
    slot->transform()->SetLocalEulerAngles({0, 0, 90});
    TweenTransform* tween = TweenTransform::Begin(go, 1, slot->transform());
    tween->parentWhenFinished = true;
    Step(2);  // factor 0.5
    EXPECT_EQ(go->transform()->position(), Vector3(4, 2, 0));
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(go->transform()->eulerAngles().z, 45, 1e-3f);
    // Reparenting waits for the finish; half way the object still has no parent.
    EXPECT_EQ(go->transform()->parent(), nullptr);
    Step(3);
    EXPECT_EQ(go->transform()->parent(), slot->transform());
    // The world position survives the change of parent, although the slot is scaled by 3 and
    // turned by 90 degrees.
    EXPECT_EQ(go->transform()->position(), Vector3(8, 4, 0));
}

TEST_F(TweenTransformTest, WithoutATargetNothingMoves) {
    GameObject* go = GameObject::Create("Card");
    go->transform()->SetPosition({1, 2, 3});
    TweenTransform::Begin(go, 0.5f, nullptr);
    Step(4);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(TweenTransformTest, BezierTweenFollowsItsCurveOnTheTargetTransform) {
    GameObject* go = GameObject::Create("Bird");
    auto* tween = go->AddComponent<TweenBezier>();
    tween->start = {0, 0, 0};
    tween->middle1 = {0, 4, 0};
    // This handle is an offset from the end point, so the control point is (4, 4, 0). Half way, x
    // = 3/8 x 4 + 1/8 x 4 = 2 and y = 3/8 x 4 + 3/8 x 4 = 3.
    tween->middle2 = {0, 4, 0};
    tween->end = {4, 0, 0};
    tween->SetEnabled(false);
    tween->Sample(0.5f, false);
    // No target was set, so sampling has filled in the tween's own transform.
    EXPECT_EQ(tween->target.get(), go->transform());
    EXPECT_NEAR(go->transform()->localPosition().x, 2, 1e-4f);
    EXPECT_NEAR(go->transform()->localPosition().y, 3, 1e-4f);
    tween->Sample(1, true);
    EXPECT_EQ(tween->Value(), Vector3(4, 0, 0));
}

}  // namespace
