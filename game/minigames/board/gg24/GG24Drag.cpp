/*
 * Drags a loose piece and leaves its placing to the manager. `busy_` shuts out drags from creation
 * until Init, and again while Back slides the piece home. A piece lifted off the board sets
 * `recheck_`, so after a failed drop it is offered to the manager once more from its home place.
 */
#include "game/minigames/board/gg24/GG24Drag.h"

#include <algorithm>

#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/media/widgets/KeshUIInput.h"
#include "game/minigames/board/gg24/GG24Mgr.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gg24 {

void GG24Drag::OnStart() {
    GG24Obj::OnStart();
    UpdateBg();
    Invoke("Init", 0.4f);
}

void GG24Drag::Init() {
    // Back returns to this angle and position, so they are read before the first drag is let in.
    originEuler_ = transform()->localEulerAngles().z;
    if (Rect()) originPos_ = Rect()->anchoredPosition;
    busy_ = false;
}

bool GG24Drag::Accepts(const PointerEventData& data) const {
    if (busy_ || !KeshUIInput::IsLeftMouse(data) || (data.pointerId != -1 && data.pointerId != 0)) return false;
    return VellicorGameManager::Controllable();
}

bool GG24Drag::PointerLocal(const PointerEventData& data, Vector2& local) const {
    auto* parent = dynamic_cast<RectTransform*>(transform()->parent());
    return parent && RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, data.position, local);
}

void GG24Drag::OnBeginDrag(PointerEventData& data) {
    Vector2 local;
    if (!Accepts(data) || !Rect() || !PointerLocal(data, local)) return;
    dragging_ = true;
    // Keeps the grabbed spot under the pointer: with the piece at x 100 and the pointer at 90 the
    // offset is 10, and a pointer at 120 puts the piece at 130.
    offset_ = Rect()->anchoredPosition - local;
    tweenlib::DOLocalRotate(transform(), {0, 0, 0}, 0.2f);
    if (cells.size() > 1) {
        recheck_ = true;
        // The cells must be freed before CheckLine, or the fill would still run through the lifted
        // piece.
        ClearCells();
        if (mgr) mgr->CheckLine();
    }
}

void GG24Drag::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!dragging_ || !Accepts(data) || !PointerLocal(data, local)) return;
    Vector2 p = local + offset_;
    if (maxPos) p = {std::min(p.x, maxPos->anchoredPosition.x), std::min(p.y, maxPos->anchoredPosition.y)};
    if (minPos) p = {std::max(p.x, minPos->anchoredPosition.x), std::max(p.y, minPos->anchoredPosition.y)};
    Rect()->anchoredPosition = p;
}

void GG24Drag::OnEndDrag(PointerEventData& data) {
    // Control is not tested here, so a drag under way is still settled if the game stops being
    // controllable.
    if (!dragging_ || (data.pointerId != -1 && data.pointerId != 0)) return;
    dragging_ = false;
    if (mgr) mgr->CheckPoint(this);
}

void GG24Drag::UpdateBg() {
    if (maskBg) maskBg->SetActive(cells.size() == 2);
}

void GG24Drag::Back() {
    busy_ = true;
    // A quick drop can leave the turn to upright running, and it would compete with the turn back.
    tweenlib::Tweens::Kill(transform());
    tweenlib::DOLocalRotate(transform(), {0, 0, originEuler_}, 0.2f);
    tweenlib::DOAnchorPos(Rect(), originPos_, 0.3f)->OnComplete([self = Ptr<GG24Drag>(this)] {
        if (!self) return;
        const bool again = self->recheck_;
        // Both flags are cleared before CheckPoint because that call may run Back again, which
        // sets `busy_` anew. With `recheck_` off, the second slide ends the matter.
        self->recheck_ = false;
        self->busy_ = false;
        if (again && self->mgr) self->mgr->CheckPoint(self.get());
    });
}

Vector2 GG24Drag::rPos(size_t i) const {
    Vector2 at = Rect() ? Rect()->anchoredPosition : Vector2{};
    return i < points.size() && points[i] ? at + points[i]->anchoredPosition : at;
}

void GG24Drag::PosAdd(Vector2 delta) {
    if (Rect()) Rect()->anchoredPosition = Rect()->anchoredPosition + delta;
}

}  // namespace kesh::gg24

KESH_TYPE(kesh::gg24::GG24Drag) {
    KESH_FIELDS(kesh::gg24::GG24Drag, mgr, minPos, maxPos, maskBg, points, posType);
    t.Method("Init", &kesh::gg24::GG24Drag::Init);
}
