#pragma once
// DragArea: moves its own object with the finger while it is dragged, along x, y or both, keeping
// the grab offset when asked and staying within optional bounds. Scene scripts derive from it
// through the empty OnDragBegin, OnDragMove and OnDragEnd hooks.

#include "framework/media/drag/KeshDragInput.h"

namespace kesh {

enum class EDragType { Horizontal = 0, Vertical = 1, Any = 2 };

class DragArea : public KeshDragInput {
    KESH_OBJECT(DragArea, KeshDragInput)
public:
    bool useOffset = false;
    EDragType dragType = EDragType::Horizontal;
    // Upper and lower bounds of x and y, each optional; the lower one wins when they cross.
    Ptr<Transform> minPos, maxPos;
    Ptr<Transform> cachedTransform;
    // The grab offset of the current drag.
    Vector3 offset;
    bool controlable = true;

    void OnAwake() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

    virtual void OnDragBegin() {}
    virtual void OnDragMove() {}
    virtual void OnDragEnd() {}

private:
    // The target on the axes the drag type allows; z kept.
    void MoveTo(Vector3 target);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::EDragType, "Horizontal", "Vertical", "Any")
