#pragma once
// BallDragAreaGB9: the slingshot's handle. Pulled with the left button (or the first finger), it
// stays inside the circle of `range` around its parent, the slingshot's centre; the band follows
// it. Let go, it shoots the ball at `force` x the pull, away from the pull, and springs back.

#include "engine/core/Transform.h"
#include "framework/media/drag/KeshDragAndDrop.h"

namespace kesh::gb9 {

class BallGB9;

class BallDragAreaGB9 : public KeshDragAndDrop {
    KESH_OBJECT(BallDragAreaGB9, KeshDragAndDrop)
public:
    static constexpr float restBandHeight = 200;

    Ptr<RectTransform> linkLine;
    Ptr<Transform> linkFrontCharacter;
    Ptr<Transform> linkBackCharacter;
    float distance = 100;
    Ptr<Transform> range;
    float force = 3;
    Ptr<Transform> forceObj;
    Ptr<BallGB9> ball;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

    // The pull radius: the distance of `range` from its parent.
    float GetRangeDistance() const;
    // The velocity a release now would give.
    Vector2 GetVelocity() const;

private:
    Vector3 Centre() const;
    void FollowBand();
};

}  // namespace kesh::gb9
