/*
 * Turns pointer drags of one weed into calls on the shared rule model and moves the weed to match
 * the result. Beginning a drag lifts the weed in the rules, each move refreshes the marks when the
 * anchor enters another cell, and the drop asks Place for a verdict. The weed then settles on the
 * cell or glides back to its tray, and stays busy until that tween ends. The manager's Begin is
 * called only when Place reports a turn.
 */
#include "game/minigames/board/gb25/WeedObj.h"

#include <algorithm>

#include "engine/tweenlib/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/app/KeshManager.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gb25/GB25Mgr.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::gb25 {

void WeedObj::OnStart() {
    BaseObject::OnStart();
    // The tray position is read only after this delay. Until then `_busy` keeps its initial true,
    // so no drag can start before Back has a place to return to.
    Invoke("Init", initDelay);
}

void WeedObj::Init() {
    originPos_ = transform()->position();
    _busy = false;
    _began = false;
}

std::vector<RowCol> WeedObj::Shape() const {
    std::vector<RowCol> shape;
    for (Vector2 v : posList) shape.push_back(Gb25ToCell(v));
    return shape;
}

GB25Mgr* WeedObj::Manager() const { return GetComponentInParent<GB25Mgr>(true); }

bool WeedObj::Controlable(const PointerEventData& data) const {
    const bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    GB25Mgr* manager = Manager();
    return firstPointer && data.button == InputButton::Left && !_busy && manager && !manager->Busy() && VellicorGameManager::Controllable();
}

Vector3 WeedObj::GetWorldPos(Vector2 screenPoint) const {
    // Starts as the weed's own position, which remains the result if the conversion writes
    // nothing.
    Vector3 world = transform()->position();
    RectTransform* plane = nullptr;
    if (KeshManager* root = KeshManager::Current())
        if (Canvas* canvas = root->RootCanvas()) plane = dynamic_cast<RectTransform*>(canvas->transform());
    if (!plane) plane = dynamic_cast<RectTransform*>(transform());
    RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, screenPoint, world);
    return world;
}

RowCol WeedObj::AnchorCell() const {
    GB25Mgr* manager = Manager();
    // Row and column -1 lie off the board, so no real cell is named when there is no board data.
    if (!manager || !manager->dataMgr) return {-1, -1};
    const Vector3 at = anchor ? anchor->position() : transform()->position();
    const Vector3 local = manager->dataMgr->transform()->InverseTransformPoint(at);
    return manager->dataMgr->GetCoord({local.x, local.y});
}

void WeedObj::OnBeginDrag(PointerEventData& data) {
    if (!Controlable(data)) return;
    // From the press point, so the weed does not jump by the drag threshold.
    offset_ = transform()->position() - GetWorldPos(data.pressPosition);
    transform()->SetAsLastSibling();
    // Lift keeps the weed's previous anchor, so putting it back on the same cell costs no turn.
    // Its old cells are free from here on and can be marked again.
    if (GB25Mgr* manager = Manager()) manager->Rules().Lift(manager->IndexOf(this));
    // Cleared so that the first OnDrag marks cells even if the anchor has not left its cell.
    gridCoord_.reset();
    _began = true;
}

void WeedObj::OnDrag(PointerEventData& data) {
    if (!_began || !Controlable(data)) return;
    Vector3 target = GetWorldPos(data.position) + offset_;
    if (maxPos) {
        target.x = std::min(target.x, maxPos->position().x);
        target.y = std::min(target.y, maxPos->position().y);
    }
    // Applied after the upper limits, so the lower ones win if the two cross.
    if (minPos) {
        target.x = std::max(target.x, minPos->position().x);
        target.y = std::max(target.y, minPos->position().y);
    }
    transform()->SetPosition({target.x, target.y, transform()->position().z});
    CheckCoord();
}

void WeedObj::CheckCoord() {
    GB25Mgr* manager = Manager();
    if (!manager) return;
    const RowCol a = AnchorCell();
    if (gridCoord_ && *gridCoord_ == a) return;
    manager->ClearGridMark();
    gridCoord_ = a;
    // Cells are marked one by one: a weed over one free and one blocked cell shows one mark,
    // though Place would refuse the whole drop.
    for (RowCol cell : manager->Rules().Footprint(manager->IndexOf(this), a))
        if (manager->Rules().Board().CanMoveTo(cell) && cell != manager->Rules().Insect()) manager->GridMark(cell);
}

void WeedObj::OnEndDrag(PointerEventData& data) {
    if (!_began || !Controlable(data)) return;
    UpdateGrid();
    if (!au_put.empty()) AudioSystem::PlayAudioWith(au_put);
}

void WeedObj::UpdateGrid() {
    GB25Mgr* manager = Manager();
    if (!manager || !manager->dataMgr) return;
    manager->ClearGridMark();
    const RowCol a = AnchorCell();
    const Gb25Rules::Drop drop = manager->Rules().Place(manager->IndexOf(this), a);
    gridCoord_.reset();
    if (!drop.placed) {
        // Place has already cleared the weed in the rules; the second clearing changes nothing,
        // and this call adds the glide to the tray.
        Back();
        return;
    }
    // Settle with the anchor on the cell's centre.
    GB25Data* data = manager->dataMgr.get();
    const Vector2 centre = data->GetCenterPostion(a);
    const Vector3 anchorAt = anchor ? anchor->position() : transform()->position();
    // The centre takes the anchor's depth in the board's space, so the weed moves only within the
    // board's plane. The whole weed shifts by the anchor's error: an anchor 20 left of the centre
    // moves it 20 to the right.
    const Vector3 cellAt = data->transform()->TransformPoint({centre.x, centre.y, data->transform()->InverseTransformPoint(anchorAt).z});
    MoveTo(transform()->position() + (cellAt - anchorAt));
    if (drop.turn) manager->Begin();
}

void WeedObj::Back() {
    if (GB25Mgr* manager = Manager()) manager->Rules().Back(manager->IndexOf(this));
    gridCoord_.reset();
    MoveTo(originPos_);
}

void WeedObj::MoveTo(Vector3 world) {
    // Blocks new drags during the tween. `_began` is cleared at its end, so later drag events need
    // a fresh OnBeginDrag.
    _busy = true;
    tweenlib::DOMove(transform(), world, moveSeconds)->OnComplete([self = Ptr<WeedObj>(this)] {
        if (!self) return;
        self->_busy = false;
        self->_began = false;
    });
}

}  // namespace kesh::gb25

KESH_TYPE(kesh::gb25::WeedObj) {
    using T = kesh::gb25::WeedObj;
    KESH_FIELDS(T, anchor, minPos, maxPos, posList, au_put, moveSeconds, initDelay);
    t.Method("Init", &T::Init);
}
