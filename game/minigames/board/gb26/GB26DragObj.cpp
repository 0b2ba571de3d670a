/*
 * Lets the player drag one beam piece between cells and keeps the board's map in step. The piece
 * is lifted from the map when a drag begins, then written to the new cell on a drop or to its old
 * one after gliding back. The manager's Begin follows each of these changes, so it runs with the
 * map up to date. A press also shows a tip for two seconds.
 */
#include "game/minigames/board/gb26/GB26DragObj.h"

#include <algorithm>

#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gb26/GB26Data.h"
#include "game/minigames/board/gb26/GB26Mgr.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb26 {

void GB26DragObj::OnStart() {
    KeshUIInput::OnStart();
    // With no tip assigned, the second child serves as one, if there is one.
    if (!tipBg && transform()->childCount() > 1) tipBg = transform()->GetChild(1)->gameObject();
    if (tipBg) tipBg->SetActive(false);
    if (dataMgr && Rect()) gridCoord_ = dataMgr->PlaceStart(id, Rect()->anchoredPosition);
}

bool GB26DragObj::Controlable(const PointerEventData& data) const {
    if (busy_ || (dataMgr && dataMgr->unlocked) || !IsLeftMouse(data)) return false;
    if (data.pointerId != -1 && data.pointerId != 0) return false;
    return VellicorGameManager::Controllable();
}

bool GB26DragObj::PointerLocal(const PointerEventData& data, Vector2& local) {
    auto* parent = dynamic_cast<RectTransform*>(transform()->parent());
    return parent && RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, data.position, local);
}

void GB26DragObj::OnPointerDown(PointerEventData& data) {
    KeshUIInput::OnPointerDown(data);
    if (!Controlable(data) || !Rect()) return;
    // Saved before the tip check, so a press while the tip is still showing also updates the place
    // Back returns to.
    prePos_ = Rect()->anchoredPosition;
    if (tipShowing_) return;
    if (tipBg) tipBg->SetActive(true);
    tipShowing_ = true;
    Invoke("CloseTip", 2.f);
}

void GB26DragObj::CloseTip() {
    if (tipBg) tipBg->SetActive(false);
    tipShowing_ = false;
}

void GB26DragObj::OnBeginDrag(PointerEventData& data) {
    KeshUIInput::OnBeginDrag(data);
    Vector2 local;
    if (!Controlable(data) || !Rect() || !PointerLocal(data, local)) return;
    dragging_ = true;
    // Keeps the distance between piece and pointer, so the piece does not jump to the pointer.
    offset_ = Rect()->anchoredPosition - local;
    transform()->SetAsLastSibling();
    if (dataMgr) dataMgr->Lift(gridCoord_, id);
    if (mgr) mgr->Begin();
}

void GB26DragObj::OnDrag(PointerEventData& data) {
    KeshUIInput::OnDrag(data);
    Vector2 local;
    if (!dragging_ || !Controlable(data) || !PointerLocal(data, local)) return;
    Vector2 p = local + offset_;
    if (maxPos) p = {std::min(p.x, maxPos->anchoredPosition.x), std::min(p.y, maxPos->anchoredPosition.y)};
    if (minPos) p = {std::max(p.x, minPos->anchoredPosition.x), std::max(p.y, minPos->anchoredPosition.y)};
    Rect()->anchoredPosition = p;
}

void GB26DragObj::OnEndDrag(PointerEventData& data) {
    KeshUIInput::OnEndDrag(data);
    // Controlable is not asked here, so a drag still ends properly if the board is solved or
    // control is lost midway.
    if (!dragging_ || (data.pointerId != -1 && data.pointerId != 0)) return;
    dragging_ = false;
    if (!dataMgr || !Rect()) return;
    const RowCol c = dataMgr->GetCoord(Rect()->anchoredPosition);
    // Zero marks a free cell; with any other value the piece goes back and `gridCoord_` keeps its
    // old cell.
    if (dataMgr->GetValue(c) != 0) {
        Back();
    } else {
        gridCoord_ = c;
        dataMgr->UpdateMap(c, id);
        if (mgr) mgr->Begin();
        Rect()->anchoredPosition = dataMgr->GetCenterPostion(c);
    }
    PlayPut();
}

void GB26DragObj::Back() {
    // Keeps the piece from being grabbed while it glides, as it returns to the map only when the
    // tween completes.
    busy_ = true;
    tweenlib::DOAnchorPos(Rect(), prePos_, 0.3f)->OnComplete([self = Ptr<GB26DragObj>(this)] {
        if (!self) return;
        if (self->dataMgr && self->gridCoord_) self->dataMgr->UpdateMap(*self->gridCoord_, self->id);
        if (self->mgr) self->mgr->Begin();
        self->busy_ = false;
    });
}

void GB26DragObj::PlayPut() const {
    if (au_put.empty()) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(au_put);
}

}  // namespace kesh::gb26

KESH_TYPE(kesh::gb26::GB26DragObj) {
    KESH_FIELDS(kesh::gb26::GB26DragObj, dataMgr, mgr, id, colorType, dir, minPos, maxPos, au_put, tipBg);
    t.Method("CloseTip", &kesh::gb26::GB26DragObj::CloseTip);
}
