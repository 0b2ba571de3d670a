/*
 * Scrolls a caption leftwards in a loop when it is wider than its display. Enabling parks it at
 * the left edge, and one second later its width is measured to decide whether the per-frame update
 * moves it.
 */
#include "game/screens/behaviours/CaptionScroll.h"

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace kesh {

void CaptionScroll::OnEnable() {
    xl = -displayWidth / 2;
    xr = displayWidth / 2;
    if (captionRect) captionRect->anchoredPosition = {xl, 0};
    doScroll = false;
    Invoke("Init", 1);
}

void CaptionScroll::Init() {
    captionWidth = 0;
    if (captionRect)
        if (auto* label = captionRect->gameObject()->GetComponent<LabelGraphic>()) captionWidth = label->preferredWidth();
    doScroll = captionWidth > displayWidth;
}

void CaptionScroll::Update() {
    if (!doScroll || !captionRect) return;
    Vector2 p = captionRect->anchoredPosition;
    // With a display width of 2048 and a caption 3000 wide, x restarts at 1024 once it has fallen
    // below -4024.
    if (p.x < xl - captionWidth) p = {xr, 0};
    p.x += speed * Time::deltaTime();
    captionRect->anchoredPosition = p;
}

}  // namespace kesh

KESH_TYPE(kesh::CaptionScroll) {
    using T = kesh::CaptionScroll;
    KESH_FIELDS(T, displayWidth, speed, xl, xr, doScroll, captionRect, captionWidth);
    t.Method("Init", &T::Init);
}
