#pragma once
// KeshDragAround: turns a drag into an angle around an anchor (degrees counter-clockwise from the
// right, in [0, 360)) with a count of full turns made during the drag.

#include "framework/media/drag/KeshDragInput.h"

namespace kesh {

class KeshDragAround : public KeshDragInput {
    KESH_OBJECT(KeshDragAround, KeshDragInput)
public:
    float offsetAngleZ = 0;
    Ptr<Transform> aroundAnchor;  // this component's transform when unset
    bool fixAngle = true;
    float oldAngle = -1;
    int aroundCount = 0;
    float cacheAngle = 0;

    float GetAngle(Vector2 fingerPos) const { return GetAngle(fingerPos, cacheAngle); }
    float GetAngle(Vector2 fingerPos, float offsetAngle) const;

    // The angle the driven object shows now.
    virtual float CurrentAngle() const { return 0; }

    void OnAwake() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

    virtual void OnDragAngleBeginHandle(float /*angle*/, int /*count*/) {}
    virtual void OnDragAngleMoveHandle(float /*angle*/, int /*count*/) {}
    virtual void OnDragAngleEndHandle(float /*angle*/, int /*count*/) {}
};

}  // namespace kesh
