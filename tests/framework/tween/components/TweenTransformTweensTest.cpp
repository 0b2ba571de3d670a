/*
 * Runs position, scale and rotation tweens on fresh objects and reads the transform back after
 * simulated frames. Begin attaches the tween, or takes over the one already on the object, and
 * reads its start from the transform. Options such as the ease are set after Begin and before the
 * first Step, so they shape the whole run. With a duration of zero, Begin lands the target itself
 * and no frame is needed.
 */
#include <cmath>

#include "framework/tween/components/TweenPosition.h"
#include "framework/tween/components/TweenRotation.h"
#include "framework/tween/components/TweenScale.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

using TweenTransformTweensTest = test::TweenTest;

TEST_F(TweenTransformTweensTest, PositionAndScaleOvershootWithTheEase) {
    GameObject* go = GameObject::Create("Jumper");
    TweenPosition* move = TweenPosition::Begin(go, 1, Vector3(10, 0, 0));
    TweenScale* grow = TweenScale::Begin(go, 1, Vector3(2, 2, 2));
    move->SetEasyType(EaseMethod::easeOutBack);
    grow->SetEasyType(EaseMethod::easeOutBack);
    // The end value cannot show an overshoot, so the peak over the frames is kept. Both thresholds
    // lie 5% of the travel past the end: 10.5 for 0 to 10, and 2.05 for 1 to 2.
    float farthest = 0, largest = 0;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        farthest = std::max(farthest, go->transform()->localPosition().x);
        largest = std::max(largest, go->transform()->localScale().x);
    }
    EXPECT_GT(farthest, 10.5f);
    EXPECT_GT(largest, 2.05f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);
}

TEST_F(TweenTransformTweensTest, PositionBeginReadsItsStartInTheRequestedSpace) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({100, 0, 0});
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({5, 0, 0});

    TweenPosition* local = TweenPosition::Begin(child, 1, Vector3(0, 0, 0));
    EXPECT_EQ(local->from, Vector3(5, 0, 0));
    // World space reads the start as 100 + 5 = 105, and landing on world 0 puts the child at local
    // -100.
    TweenPosition* world = TweenPosition::Begin(child, 0, Vector3(0, 0, 0), true);
    EXPECT_EQ(world, local);  // the same tween, taken over
    EXPECT_EQ(world->from, Vector3(105, 0, 0));
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-100, 0, 0));
    // The flag is left out here, yet the reused tween stays in world space: the child lands on
    // world 1, which is local -99.
    TweenPosition* kept = TweenPosition::Begin(child, 0, Vector3(1, 0, 0));
    EXPECT_TRUE(kept->worldSpace);
    EXPECT_EQ(child->transform()->position(), Vector3(1, 0, 0));
}

// Angle by angle turns the long way through 270 degrees; quaternionLerp takes the short way.
TEST_F(TweenTransformTweensTest, RotationTurnsAngleByAngleOrTheShortWay) {
    struct Case {
        bool quaternionLerp;
        float halfwayZ;
    };
    // Halfway from 0 to 270 is 135 by angles. As a quaternion, 270 is the same as -90, so halfway
    // is -45, read back as 315.
    for (Case c : {Case{false, 135}, Case{true, 315}}) {
        GameObject* go = GameObject::Create("Turner");
        TweenRotation* turn = TweenRotation::Begin(go, 1, Vector3(0, 0, 0), Vector3(0, 0, 270));
        turn->quaternionLerp = c.quaternionLerp;
        Step(2);
        EXPECT_NEAR(go->transform()->localEulerAngles().z, c.halfwayZ, 1e-3f) << c.quaternionLerp;
        Step(3);
        EXPECT_NEAR(go->transform()->localEulerAngles().z, 270, 1e-3f) << c.quaternionLerp;
    }
}

TEST_F(TweenTransformTweensTest, RotationBeginTakesTheCurrentRotationAsItsStart) {
    GameObject* go = GameObject::Create("Turner");
    go->transform()->SetLocalEulerAngles({0, 0, 30});
    // The quaternion target is stored as Euler angles in the tween, hence the tolerances. Zero
    // duration also leaves the tween disabled on return.
    TweenRotation* turn = TweenRotation::Begin(go, 0, Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(turn->from.z, 30, 1e-3f);
    EXPECT_NEAR(turn->to.z, 90, 1e-3f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90, 1e-3f);
    EXPECT_FALSE(turn->enabled());
}

}  // namespace
