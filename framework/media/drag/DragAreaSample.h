#pragma once
// DragAreaSample: a slot that holds at most one DragItemSample piece; an AirPort slot takes
// pieces, a Forbidden one refuses them. Slot and piece point at each other (inItem, owner).

#include "engine/text/TextMeshLabel.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class DragItemSample;

enum class AreaType { AirPort = 0, Forbidden = 1 };

class DragAreaSample : public BaseObject {
    KESH_OBJECT(DragAreaSample, BaseObject)
public:
    AreaType areaType = AreaType::AirPort;
    Ptr<TextMeshLabel> textMesh;
    Ptr<Transform> putAnchor;
    Ptr<DragItemSample> inItem;

    // No piece held (a destroyed piece counts as none).
    bool IsEmpty() const { return !inItem; }
    bool IsAllowIn() const { return areaType != AreaType::Forbidden && IsEmpty(); }
    void MoveIn(DragItemSample* piece);
    void MoveInOffset(DragItemSample* piece, Vector3 offset);
    // Holds the piece without moving it.
    void SetInItem(DragItemSample* piece);
    void MoveOut();
    // Kept for callers bound to it; it leaves the slot as it is.
    void ClearInItem() {}
    void UpdateProperty();
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::AreaType, "AirPort", "Forbidden")
