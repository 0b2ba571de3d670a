#pragma once
// KeshDragAndDrop: moves an object (or a copy of it) under the finger and reports what it is over
// during the drag and what it was dropped on. The dragged object's colliders are off while it is
// dragged, so it never hides what lies under it.

#include "engine/core/CallbackList.h"
#include "engine/physics/Collider2D.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh {

class KeshDragAndDrop : public KeshDragInput {
    KESH_OBJECT(KeshDragAndDrop, KeshDragInput)
public:
    bool cloneOnDrag = false;
    bool useOffset = true;
    int dropLayerMask = -1;
    Ptr<Transform> checkAnchor;
    Ptr<Transform> minPos;
    Ptr<Transform> maxPos;
    Ptr<GameObject> dragTarget;
    CallbackList<> onDragBegin;
    CallbackList<> onDrag;
    CallbackList<> onDragEnd;
    Ptr<Collider2D> dragColl;
    // The transform moved by the current (or last) drag: the target or its copy.
    Ptr<Transform> mTransform;
    Vector3 offset;
    Vector3 originalPos;

    // The transform of dragTarget, or this component's own when it is none or destroyed.
    Transform* DragTransform() const;

    GameObject* GetObjectByScreenPos(Vector2 screenPos) const { return GetObjectByScreenPos(screenPos, dropLayerMask); }
    // With a live canvas, a 2D ray from the point (pixels as world units) straight down; else, or
    // when that hits nothing, the first 2D collider under the point through the main camera.
    GameObject* GetObjectByScreenPos(Vector2 screenPos, int layerMask) const;

    void SetColliderEnable(bool enable);
    void ResetToOriginalPos();

    void OnDragStart() { onDragBegin.Invoke(); }
    void OnDragMove() { onDrag.Invoke(); }
    void OnDragEnd() { onDragEnd.Invoke(); }

    void OnAwake() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

    virtual void DragBegin(GameObject* /*from*/) {}
    virtual void DragMove(GameObject* /*from*/, GameObject* /*to*/) {}
    virtual void DragEnd(GameObject* /*from*/, GameObject* /*to*/) {}
};

}  // namespace kesh
