/*
 * Lets a tile follow the pointer and hands the drop to the board. The start of a drag stores the
 * gap between tile and pointer, each move adds it back and limits the result, and the end passes
 * the position on, then has the road searched again. isDrag_ links the three steps: moves and
 * drops without an accepted start do nothing.
 */
#include "game/minigames/board/gg19/GridDragGG19.h"

#include <algorithm>

#include "engine/ui/RectTransformUtility.h"
#include "game/minigames/board/gg19/GG19Data.h"
#include "game/minigames/board/gg19/GridMgrGG19.h"

namespace kesh::gg19 {

void GridDragGG19::OnAwake() {
    GridGG19::OnAwake();
    colorBlock_ = true;
    if (Rect()) pos_ = Rect()->anchoredPosition;
}

void GridDragGG19::SetPos(Vector2 p) {
    if (Rect()) Rect()->anchoredPosition = p;
    // pos_ is the resting place. Dragging leaves it alone, so a refused drop can still send the
    // tile back to it.
    pos_ = p;
}

bool GridDragGG19::PointerLocal(const PointerEventData& data, Vector2& local) {
    auto* parent = dynamic_cast<RectTransform*>(transform()->parent());
    return parent && RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, data.position, local);
}

void GridDragGG19::OnBeginDrag(PointerEventData& data) {
    KeshUIInput::OnBeginDrag(data);
    Vector2 local;
    if (!FirstLeft(data) || !Rect() || !PointerLocal(data, local)) return;
    offset_ = Rect()->anchoredPosition - local;
    transform()->SetAsLastSibling();
    if (manager) manager->BlockFloatUp();
    isDrag_ = true;
}

void GridDragGG19::OnDrag(PointerEventData& data) {
    KeshUIInput::OnDrag(data);
    Vector2 local;
    if (!isDrag_ || !FirstLeft(data) || !PointerLocal(data, local)) return;
    Vector2 p = local + offset_;
    if (maxPos) p = {std::min(p.x, maxPos->anchoredPosition.x), std::min(p.y, maxPos->anchoredPosition.y)};
    // The lower limit is applied last, so it wins if the two limits cross.
    if (minPos) p = {std::max(p.x, minPos->anchoredPosition.x), std::max(p.y, minPos->anchoredPosition.y)};
    Rect()->anchoredPosition = p;
}

void GridDragGG19::OnEndDrag(PointerEventData& data) {
    KeshUIInput::OnEndDrag(data);
    // Only the pointer is checked, not Controllable, so a drag under way can still end after
    // control is taken away.
    if (!isDrag_ || (data.pointerId != -1 && data.pointerId != 0)) return;
    if (dataMgr && Rect()) dataMgr->SwapGrid(gridCoord, Rect()->anchoredPosition);
    if (manager) {
        manager->Begin();
        manager->BlockFall();
    }
    isDrag_ = false;
}

}  // namespace kesh::gg19

KESH_TYPE(kesh::gg19::GridDragGG19) { KESH_FIELDS(kesh::gg19::GridDragGG19, dataMgr, minPos, maxPos); }
