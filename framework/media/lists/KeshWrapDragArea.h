#pragma once
// KeshWrapDragArea: moves a wrap view with the finger along one axis; the view stays where the
// finger leaves it.

#include "framework/media/drag/KeshDragInput.h"
#include "framework/media/lists/KeshWrapView.h"

namespace kesh {

class KeshWrapDragArea : public KeshDragInput {
    KESH_OBJECT(KeshWrapDragArea, KeshDragInput)
public:
    enum class Movement { Horizontal = 0, Vertical = 1 };

    Movement movement = Movement::Horizontal;
    Ptr<KeshWrapView> wrapView;
    Vector3 cacheDragPos;
    Vector3 cacheWrapPos;

    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    virtual void WrapDragBegin() {}
    virtual void WrapDragMove(Vector2 /*movement*/) {}
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::KeshWrapDragArea::Movement, "Horizontal", "Vertical")
