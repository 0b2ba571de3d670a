/*
 * Ties the clip offset to the negated position of the view: a move passes from LocalPosition
 * through ClipOffset to the onClipMove listeners.
 */
#include "framework/media/lists/KeshWrapView.h"

#include <cmath>

namespace kesh {

void KeshWrapView::LocalPosition(Vector3 value) {
    // The limit applies to the squared distance, so moves shorter than about 0.00001 are dropped.
    if ((value - transform()->localPosition()).SqrMagnitude() < 9.9999994e-11f) return;
    transform()->SetLocalPosition(value);
    ClipOffset({-value.x, -value.y});
}

void KeshWrapView::ClipOffset(Vector2 value) {
    // Compared with the last stored offset, so small steps on an axis add up until they pass the
    // limit.
    if (std::fabs(value.x - clipOffset.x) <= 0.001f && std::fabs(value.y - clipOffset.y) <= 0.001f) return;
    clipOffset = value;
    onClipMove.Invoke(this);
}

const std::array<Vector3, 4>& KeshWrapView::WorldCorners() const {
    float x0 = clipOffset.x + clipCenter.x - clipSize.x / 2;
    float y0 = clipOffset.y + clipCenter.y - clipSize.y / 2;
    float w = clipSize.x, h = clipSize.y;
    const Vector3 local[4] = {{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
    for (int i = 0; i < 4; ++i) mCorners[static_cast<size_t>(i)] = transform()->TransformPoint(local[i]);
    return mCorners;
}

}  // namespace kesh

KESH_TYPE(kesh::KeshWrapView) { KESH_FIELDS(kesh::KeshWrapView, clipOffset, clipCenter, clipSize); }
