/*
 * Checks how a CameraFollow moves its camera after a target: through a dead zone, by eased steps,
 * inside a walk zone, and when the target is gone. The fixture puts Camera and CameraFollow on one
 * object and gives the follow a separate target. Tests move that target, then either jump with
 * SetToEndPositionNow or let frames run with StepSeconds, and read the camera's position.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "framework/core/display/CameraFollow.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class CameraFollowTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cameraObject = GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 5.4f;
        follow = cameraObject->AddComponent<CameraFollow>();
        targetObject = GameObject::Create("Hero");
        follow->target = Ptr<GameObject>(targetObject);
    }
    void MoveTarget(float x) { targetObject->transform()->SetPosition({x, 0, 0}); }

    Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
    GameObject* targetObject = nullptr;
};

TEST_F(CameraFollowTest, TheDeadZoneHoldsSmallMovesAndDragsAtItsEdge) {
    follow->SetToEndPositionNow();
    EXPECT_FLOAT_EQ(follow->ScrollPos().x, 0);
    struct Case {
        float targetX;
        float scrollX;
    };
    // Dead zone (2, 2): 1.5 leaves the point; 3 drags it to 2 behind the target; back to 2.5 holds.
    for (const Case& c : {Case{1.5f, 0}, Case{3, 1}, Case{2.5f, 1}, Case{-4, -2}}) {
        // The cases share one camera, so each starts from the scroll the last one left. From 1, a
        // target at -4 is beyond the left edge and drags the point to -4 + 2 = -2.
        MoveTarget(c.targetX);
        follow->SetToEndPositionNow();
        EXPECT_FLOAT_EQ(follow->ScrollPos().x, c.scrollX) << c.targetX;
        EXPECT_FLOAT_EQ(camera->transform()->position().x, c.scrollX) << c.targetX;
        EXPECT_FLOAT_EQ(camera->transform()->position().z, -10) << c.targetX;
    }
}

TEST_F(CameraFollowTest, EasedStepsApproachAndTheFinishRunsOnceWhenArrived) {
    int finished = 0;
    CameraProperty property;
    property.target = Ptr<GameObject>(targetObject);
    property.tweenSpeed = 10;
    property.camSize = 3;
    property.camSizeSpeed = 10;
    property.followFinish = [&] { ++finished; };
    // The dead zone of 2 makes the goal 6 - 2 = 4, not 6.
    MoveTarget(6);
    follow->SetProperty(property);
    StepSeconds(0.05f);
    float partway = camera->transform()->position().x;
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 4);
    EXPECT_LT(camera->orthographicSize, 5.4f);
    StepSeconds(3);
    EXPECT_NEAR(camera->transform()->position().x, 4, 0.02f);
    EXPECT_NEAR(camera->orthographicSize, 3, 0.02f);
    // Many frames pass after the arrival, so a count of 1 shows that the callback does not repeat.
    EXPECT_EQ(finished, 1);
}

TEST_F(CameraFollowTest, TheWalkZoneClampsTheCameraAndItsRemovalStopsFollowing) {
    GameObject* zoneObject = GameObject::Create("Zone");
    auto* box = zoneObject->AddComponent<BoxCollider2D>();
    box->size = {30, 20};
    follow->UpdateWalkZone(box, false);
    // The 30 x 20 box is centred on the origin, so the rect's corner is at (-15, -10).
    EXPECT_EQ(follow->WalkZone(), (Rect{-15, -10, 30, 20}));
    // Without the clamp the camera would go to 40 - 2 = 38.
    MoveTarget(40);
    follow->SetToEndPositionNow();
    // Half the view is 5.4 x 16/9 = 9.6 wide: the camera stops 9.6 inside the zone's right edge.
    EXPECT_NEAR(camera->transform()->position().x, 15 - 9.6f, 1e-3f);

    follow->Release(true);
    EXPECT_FALSE(follow->enabled());
    EXPECT_EQ(follow->WalkZone(), Rect());
    // The release also brings the camera back from 5.4 to 0.
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 0);
}

TEST_F(CameraFollowTest, ADestroyedTargetStopsTheFollow) {
    MoveTarget(5);
    DestroyImmediate(targetObject);
    StepSeconds(0.5f);
    // No frame ran between the move and the destruction; a follow still at work would have pulled
    // the camera towards 5 - 2 = 3.
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 0);
}

}  // namespace
