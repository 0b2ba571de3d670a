/*
 * Builds a world rectangle around the component and clamps points into it.
 */
#include "framework/media/drag/KeshDragArea.h"

#include <algorithm>

namespace kesh {

// A position of (10, 0), offset (2, 0) and size (4, 6) give left 10, right 14, up 3 and down -3.
void KeshDragArea::GetBound(float& left, float& right, float& up, float& down) const {
    Vector3 p = transform()->position();
    left = p.x + offset.x - size.x / 2;
    right = p.x + offset.x + size.x / 2;
    up = p.y + offset.y + size.y / 2;
    down = p.y + offset.y - size.y / 2;
}

void KeshDragArea::RestricInRect(Vector3& pos) const {
    float left, right, up, down;
    GetBound(left, right, up, down);
    pos.x = std::min(std::max(pos.x, left), right);
    pos.y = std::min(std::max(pos.y, down), up);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshDragArea) { KESH_FIELDS(kesh::KeshDragArea, offset, size); }
