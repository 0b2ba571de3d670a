/*
 * Moves the token by pointer drags, with GB18Data deciding whether each step is allowed.
 * OnBeginDrag opens the drag, OnDrag applies one limited step per event, and OnEndDrag asks the
 * manager for a verdict.
 */
#include "game/minigames/board/gb18/DragGB18.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gb18/GB18Data.h"
#include "game/minigames/board/gb18/GridMgrGB18.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb18 {

bool DragGB18::Accepts(const PointerEventData& data) {
    if (!VellicorGameManager::Controllable() || !IsLeftMouse(data)) return false;
    return data.pointerId == -1 || data.pointerId == 0;
}

void DragGB18::OnBeginDrag(PointerEventData& data) {
    if (!Accepts(data)) return;
    dragging_ = true;
    transform()->SetAsLastSibling();
    if (!au_move.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(au_move);
}

void DragGB18::OnDrag(PointerEventData& data) {
    if (!dragging_ || !Accepts(data) || !dataMgr) return;
    RectTransform* rect = Rect();
    if (!rect) return;
    // Screen units to the canvas's.
    float scale = 1;
    // On a root canvas scaled by 2, a pointer movement of 6 becomes 3 units, so the limit in
    // DragStep applies to canvas units.
    if (auto* canvas = GetComponentInParent<Canvas>())
        if (Canvas* root = canvas->rootCanvas()) scale = root->scaleFactor() > 0 ? root->scaleFactor() : 1;
    Gb18Point step = DragStep({data.delta.x / scale, data.delta.y / scale});
    Vector2 target = rect->anchoredPosition + Vector2{step.x, step.y};
    // The rules judge the target before it is clamped, and a refused step leaves the token where
    // it is.
    if (!dataMgr->TryMove(target, {step.x, step.y})) return;
    if (maxPos) target = {std::min(target.x, maxPos->anchoredPosition.x), std::min(target.y, maxPos->anchoredPosition.y)};
    // Applied after the upper bound, so minPos wins if the two bounds conflict.
    if (minPos) target = {std::max(target.x, minPos->anchoredPosition.x), std::max(target.y, minPos->anchoredPosition.y)};
    rect->anchoredPosition = target;
}

void DragGB18::OnEndDrag(PointerEventData& data) {
    if (!dragging_ || !Accepts(data)) return;
    dragging_ = false;
    RectTransform* rect = Rect();
    // With maxPos at x 300, a release beyond 280 counts as outside.
    bool outside = rect && maxPos && rect->anchoredPosition.x > maxPos->anchoredPosition.x - 20;
    if (dataMgr && dataMgr->manager) dataMgr->manager->CheckClear(outside);
}

}  // namespace kesh::gb18

KESH_TYPE(kesh::gb18::DragGB18) { KESH_FIELDS(kesh::gb18::DragGB18, dataMgr, minPos, maxPos, au_move); }
