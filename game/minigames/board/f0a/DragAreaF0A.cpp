/*
 * Turns pointer input into points for GameF0A::CheckAndAddItem. A press offers its point at once,
 * so the path can change without a drag; drag moves arrive in OnDragMoveHandle and are offered the
 * same way. The game decides whether a point changes the path.
 */
#include "game/minigames/board/f0a/DragAreaF0A.h"

#include <algorithm>

#include "engine/ui/RectTransformUtility.h"
#include "game/minigames/board/f0a/GameF0A.h"

namespace kesh::f0a {

namespace {

bool F0aFirstLeft(const PointerEventData& data) {
    return KeshUIInput::IsLeftMouse(data) && (data.pointerId == -1 || data.pointerId == 0);
}

}  // namespace

void DragAreaF0A::OnPointerDown(PointerEventData& data) {
    KeshDragArea::OnPointerDown(data);
    if (!F0aFirstLeft(data) || !Controllable() || !game) return;
    game->CheckAndAddItem(data.position);
}

void DragAreaF0A::OnBeginDrag(PointerEventData& data) {
    // Other buttons and fingers never take the drag.
    if (!F0aFirstLeft(data)) return;
    KeshDragArea::OnBeginDrag(data);
}

void DragAreaF0A::OnDragMoveHandle(Vector2 fingerPos, Vector2 /*delta*/) {
    if (!game) return;
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
        Rect area = RectTransformUtility::ScreenRect(rect);
        // With an area that starts at x 100 and is 400 wide, a finger at 620 is offered as 500, so
        // a drag past the edge still follows the border.
        fingerPos.x = std::clamp(fingerPos.x, area.x, area.x + area.width);
        fingerPos.y = std::clamp(fingerPos.y, area.y, area.y + area.height);
    }
    game->CheckAndAddItem(fingerPos);
}

}  // namespace kesh::f0a

KESH_TYPE(kesh::f0a::DragAreaF0A) { KESH_FIELDS(kesh::f0a::DragAreaF0A, game); }
