#pragma once
// SlotView: a place a dragged piece can be dropped on. It holds one piece at a time, of any id or
// only of `accept`, and puts it at its anchor.

#include <string>

#include "framework/core/app/BaseObject.h"

namespace kesh::mgview {

class PieceDrag;

class SlotView : public BaseObject {
    KESH_OBJECT(SlotView, BaseObject)
public:
    // The piece id this slot takes; any piece when empty.
    std::string accept;
    // Where a placed piece sits; this object when none.
    Ptr<Transform> anchor;
    // The piece in the slot, if any.
    Ptr<PieceDrag> occupant;

    bool Accepts(const PieceDrag& piece) const;
    // Puts the piece at the anchor and makes it the occupant (the piece's previous slot lets it go).
    void Place(PieceDrag& piece);
    // Lets the occupant go; it stays where it is.
    void Clear();
    Vector3 AnchorPosition() const;
};

}  // namespace kesh::mgview
