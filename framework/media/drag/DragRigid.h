#pragma once
// Physics drags: a 2D rigid body pulled by a joint towards an anchor object that follows the
// finger. DragRigid pulls with a relative joint; DragRigidItem also takes gravity off during the
// drag and turns the object upright; DragRigidItemWithScope reports a drop outside its rectangle.

#include "engine/core/CallbackList.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh {

class DragRigid : public KeshDragInput {
    KESH_OBJECT(DragRigid, KeshDragInput)
public:
    bool useOffset = true;
    float force = 500;
    float gravityScale = 5;  // kept for content; this drag does not use it
    Ptr<Rigidbody2D> rigid;
    Ptr<GameObject> go;
    bool isGoStay = false;
    bool isEndStatic = false;
    bool isDrag = false;
    bool isMove = true;
    CallbackList<Vector3, GameObject*> onDragBegin;
    CallbackList<Vector3, GameObject*> onDragMove;
    CallbackList<Vector3, GameObject*> onDragEnd;
    CallbackList<Vector3, GameObject*> onMoveStop;

    // Alternative anchors, built at the finger's drag world point: a hinge or a distance joint.
    void GoCreate(Vector2 finger);
    void GoDisCreate(Vector2 finger);

    void OnAwake() override;
    void Update() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;
};

class DragRigidItem : public KeshDragInput {
    KESH_OBJECT(DragRigidItem, KeshDragInput)
public:
    bool useOffset = true;
    float force = 1000;
    float gravityScale = 5;
    Ptr<Rigidbody2D> rigid;
    Ptr<GameObject> go;
    bool isGoStay = false;
    bool isEndStatic = false;
    bool isDrag = false;
    bool isMove = true;
    CallbackList<Vector3, GameObject*> onDragBegin;
    CallbackList<Vector3, GameObject*> onDragMove;
    CallbackList<Vector3, GameObject*> onDragEnd;
    CallbackList<Vector3, GameObject*> onMoveStop;

    void OnAwake() override;
    void Update() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;
};

class DragRigidItemWithScope : public DragRigidItem {
    KESH_OBJECT(DragRigidItemWithScope, DragRigidItem)
public:
    Ptr<Transform> scopeCenter;
    float width = 0;  // half-extents of the scope rectangle
    float height = 0;
    CallbackList<> onOutScope;

    // False without a scope centre.
    bool CheckOutScope(Vector3 position) const;
    void OnDragEndHandle(Vector2 fingerPos) override;
};

}  // namespace kesh
