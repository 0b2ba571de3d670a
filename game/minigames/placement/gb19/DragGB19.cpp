#include "game/minigames/placement/gb19/DragGB19.h"

#include <algorithm>

#include "engine/tweenlib/Shortcuts.h"

namespace kesh::gb19 {

RectTransform* DragGB19::Rect() const { return dynamic_cast<RectTransform*>(transform()); }

void DragGB19::OnStart() {
    if (RectTransform* rect = Rect()) originPos_ = rect->anchoredPosition;
    if (!canvasRect) {
        if (auto* canvas = GetComponentInParent<Canvas>()) {
            if (Canvas* root = canvas->rootCanvas()) canvasRect = root->gameObject()->GetComponent<RectTransform>();
        }
    }
    StartHook();
}

void DragGB19::OnDisabled() {
    disabling_ = true;
    KeshDragInput::OnDisabled();
    disabling_ = false;
}

void DragGB19::OnBeginDrag(PointerEventData& data) {
    bool firstPointer = data.pointerId == -1 || data.pointerId == 0;
    if (!firstPointer || !IsLeftMouse(data) || !Dragable) return;
    KeshDragInput::OnBeginDrag(data);
}

void DragGB19::OnDragBeginHandle(Vector2 fingerPos, Vector2) {
    offset_ = transform()->position() - GetWorldPos(fingerPos);
    BeginDragHook();
}

void DragGB19::OnDragMoveHandle(Vector2 fingerPos, Vector2) {
    Vector3 at = GetWorldPos(fingerPos) + offset_;
    if (maxPos) {
        at.x = std::min(at.x, maxPos->position().x);
        at.y = std::min(at.y, maxPos->position().y);
    }
    if (minPos) {
        at.x = std::max(at.x, minPos->position().x);
        at.y = std::max(at.y, minPos->position().y);
    }
    transform()->SetPosition({at.x, at.y, transform()->position().z});
    DragHook();
}

void DragGB19::OnDragEndHandle(Vector2) {
    if (disabling_) {
        // Turned off mid-drag (the window closing): home at once, nothing judged.
        JumpHome();
        return;
    }
    EndDragHook();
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
    Dragable = false;
    returning_ = true;
    tweenlib::DOAnchorPos(rect, originPos_, snapSeconds)->OnComplete([this, done = std::move(after)] {
        returning_ = false;
        Dragable = true;
        if (done) done();
    });
}

void DragGB19::JumpHome() {
    if (RectTransform* rect = Rect()) {
        tweenlib::Tweens::Kill(rect);
        rect->anchoredPosition = originPos_;
    }
}

}  // namespace kesh::gb19

KESH_TYPE(kesh::gb19::DragGB19) {
    using T = kesh::gb19::DragGB19;
    KESH_FIELDS(T, game, minPos, maxPos, checkPoint, Dragable);
}
