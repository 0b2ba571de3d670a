/*
 * Lets the pointer drag a panel and brings it back on screen when released. OnBeginDrag stores the
 * offset that OnDrag adds to each pointer position, so the panel doesn't jump to the pointer.
 * OnEndDrag works out the nearest position fully inside the screen and tweens there.
 */
#include "kits/antiaddiction/AntiDragContent.h"

#include "engine/input/Input.h"
#include "kits/antiaddiction/AntiTweenPosition.h"

namespace kesh {

// Looked up on first use and cached; null when the object has a plain Transform, in which case
// OnEndDrag does nothing.
RectTransform* AntiDragContent::UIRect() {
    if (!_uiRect) _uiRect = dynamic_cast<RectTransform*>(transform());
    return _uiRect.get();
}

void AntiDragContent::OnBeginDrag(PointerEventData& eventData) {
    Vector3 position = transform()->position();
    _offset = Vector2(position.x, position.y) - eventData.position;
}

void AntiDragContent::OnDrag(PointerEventData& eventData) {
    Vector2 position = eventData.position + _offset;
    transform()->SetPosition(Vector3(position.x, position.y, 0));
}

// Keeps a centre `at` with a half extent `half` inside 0..limit.
static float KeepInside(float at, float half, float limit) {
    // With half 100 and limit 1920, a centre at 50 moves to 100 and one at 1900 to 1820. If both
    // edges stick out, the low edge wins.
    if (at - half < 0) return half;
    if (at + half > limit) return limit - half;
    return at;
}

void AntiDragContent::OnEndDrag(PointerEventData&) {
    RectTransform* rect = UIRect();
    if (!rect) return;
    Vector3 scale = rect->lossyScale();
    Rect size = rect->rect();
    // The rect's size is in local units; the lossy scale brings it to the units of the position it
    // is compared with.
    float halfWidth = size.width * scale.x * 0.5f;
    float halfHeight = size.height * scale.y * 0.5f;
    Vector3 position = rect->position();
    Vector3 inside(KeepInside(position.x, halfWidth, static_cast<float>(Screen::width())),
                   KeepInside(position.y, halfHeight, static_cast<float>(Screen::height())), position.z);
    AntiTweenPosition::Begin(gameObject(), SlideBackSeconds, inside, true);
}

}  // namespace kesh

KESH_TYPE(kesh::AntiDragContent) {}
