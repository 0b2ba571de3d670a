#pragma once
// KeshDragArea: a drag input with a clamp rectangle (offset from its position, size) for its
// subclasses; it moves nothing itself.

#include "framework/media/drag/KeshDragInput.h"

namespace kesh {

class KeshDragArea : public KeshDragInput {
    KESH_OBJECT(KeshDragArea, KeshDragInput)
public:
    Vector2 offset;
    Vector2 size;

    void GetBound(float& left, float& right, float& up, float& down) const;
    // Clamps x into [left, right] and y into [down, up], the lower bound first.
    void RestricInRect(Vector3& pos) const;
};

}  // namespace kesh
