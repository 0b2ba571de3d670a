/*
 * Drives a spring that pulls an object to a target frame by frame, and checks when it stops, how
 * it lands and what a second Begin leaves in place. The stopping threshold is a share of the first
 * squared distance and is worked out in a step, not in Begin. The share is larger in world space
 * than in local space.
 */
#include "framework/tween/components/SpringPosition.h"

#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

class SpringPositionTest : public test::EngineTest {};

TEST_F(SpringPositionTest, LandsExactlyOnTheTargetOnceWithinTheLocalThreshold) {
    GameObject* go = GameObject::Create("Spring");
    go->transform()->SetLocalPosition({100, 0, 0});
    int finished = 0;
    SpringPosition* seen = nullptr;
    SpringPosition* spring = SpringPosition::Begin(go, {0, 0, 0}, 10);
    spring->onFinished = SpringPosition::OnFinished(&finished, "count", [&] {
        ++finished;
        seen = SpringPosition::current().get();
    });
    // Stops once the remaining squared distance is at most 0.00001 of the first (10000): 0.1.
    float lastRemaining = 0;
    // The distance is read before each step, so it ends as the value ahead of the landing frame.
    // The 600-frame cap makes a spring that never settles fail the test instead of hanging it.
    for (int frame = 0; frame < 600 && spring->enabled(); ++frame) {
        lastRemaining = go->transform()->localPosition().SqrMagnitude();
        Step();
    }
    EXPECT_FLOAT_EQ(spring->mThreshold, 0.1f);
    EXPECT_GT(lastRemaining, 0.1f);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(seen, spring);
    EXPECT_FALSE(SpringPosition::current());
    EXPECT_FALSE(spring->enabled());
}

TEST_F(SpringPositionTest, BeginKeepsTheThresholdOfARunningSpringAndClearsItsCallback) {
    GameObject* go = GameObject::Create("Spring");
    go->transform()->SetPosition({10, 0, 0});
    SpringPosition* spring = SpringPosition::Begin(go, {0, 0, 0}, 5);
    spring->worldSpace = true;
    spring->onFinished = SpringPosition::OnFinished(spring, "noop", [] {});
    // worldSpace must be set before this first step, which fixes the threshold: the local share
    // would give 0.00001 x 100 = 0.001 instead.
    Step();
    EXPECT_FLOAT_EQ(spring->mThreshold, 0.1f);  // world space: 0.001 of 100
    EXPECT_EQ(SpringPosition::Begin(go, {20, 0, 0}, 8), spring);
    EXPECT_FLOAT_EQ(spring->mThreshold, 0.1f);
    EXPECT_FALSE(spring->onFinished);
    EXPECT_EQ(spring->strength, 8);
    // A stopped spring starts afresh: the next Begin puts the threshold back to 0, to be worked
    // out again.
    spring->SetEnabled(false);
    SpringPosition::Begin(go, {20, 0, 0}, 8);
    EXPECT_EQ(spring->mThreshold, 0);
    EXPECT_TRUE(spring->enabled());
}

}  // namespace
