/*
 * Gives the tools their shared drag behaviour and turns the base piece's events into hooks. Start,
 * begin and move call the base first and then the hook, while the end of a drag arrives through
 * onDropped. Subclasses judge the drop with NearTo and finish it with SnapBack or JumpHome.
 */
#include "game/minigames/placement/gb19/DragGB19.h"

#include "engine/tweenlib/Shortcuts.h"

namespace kesh::gb19 {

RectTransform* DragGB19::Rect() const { return dynamic_cast<RectTransform*>(transform()); }

void DragGB19::OnAwake() {
    FreeDragPiece::OnAwake();
    // Reads Dragable each time it is asked, so changing the flag needs no further call.
    busy = Delegate<bool()>(this, "gb19NotDragable", [this] { return !Dragable; });
    onDropped.Add(Delegate<void(mgview::FreeDragPiece*)>(this, "gb19Dropped", [this](mgview::FreeDragPiece*) { EndDragHook(); }));
}

void DragGB19::OnStart() {
    FreeDragPiece::OnStart();
    // Home is recorded before StartHook runs, so whatever a subclass moves there does not shift
    // it.
    if (RectTransform* rect = Rect()) originPos_ = rect->anchoredPosition;
    // A canvasRect that is already set is kept; otherwise the root canvas above the tool supplies
    // it.
    if (!canvasRect) {
        if (auto* canvas = GetComponentInParent<Canvas>()) {
            if (Canvas* root = canvas->rootCanvas()) canvasRect = root->gameObject()->GetComponent<RectTransform>();
        }
    }
    StartHook();
}

void DragGB19::OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) {
    FreeDragPiece::OnDragBeginHandle(fingerPos, startPos);
    BeginDragHook();
}

void DragGB19::OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) {
    FreeDragPiece::OnDragMoveHandle(fingerPos, delta);
    DragHook();
}

bool DragGB19::NearTo(const Transform* target, Gb19Point limit) const {
    if (!target) return false;
    Vector3 from = checkPoint ? checkPoint->position() : transform()->position();
    Vector3 to = target->position();
    return Gb19Rules::Near({to.x, to.y}, {from.x, from.y}, limit);
}

void DragGB19::SnapBack(std::function<void()> after) {
    RectTransform* rect = Rect();
    if (!rect) return;
    // Blocks a new drag during the glide, which would otherwise pull against the pointer.
    Dragable = false;
    returning_ = true;
    tweenlib::DOAnchorPos(rect, originPos_, snapSeconds)->OnComplete([this, done = std::move(after)] {
        // Both flags are restored before `after` runs, so the callback sees a tool at rest and may
        // turn Dragable off again.
        returning_ = false;
        Dragable = true;
        if (done) done();
    });
}

void DragGB19::JumpHome() {
    if (RectTransform* rect = Rect()) {
        // A glide still running would go on writing the position after the jump.
        tweenlib::Tweens::Kill(rect);
        rect->anchoredPosition = originPos_;
    }
}

}  // namespace kesh::gb19

KESH_TYPE(kesh::gb19::DragGB19) {
    using T = kesh::gb19::DragGB19;
    KESH_FIELDS(T, game, checkPoint, Dragable);
}
