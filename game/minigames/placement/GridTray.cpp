/*
 * Pages a row or column of child pieces by moving their shared parent. Layout gives each child a
 * fixed place by its sibling index, pager_ holds the position in view, and Slide moves `content`
 * so that the position from FirstShown comes to the front. Refresh has to run after pieces come or
 * go, since it recounts them for the pager before the buttons and the slide use the count.
 */
#include "game/minigames/placement/GridTray.h"

#include <algorithm>

#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/placement/GridPiece.h"

namespace kesh::gridkit {

void GridTray::OnStart() {
    if (buttonNext) buttonNext->onClick.AddListener(Delegate<void()>(this, "next", [this] { ClickNext(); }));
    if (buttonLast) buttonLast->onClick.AddListener(Delegate<void()>(this, "last", [this] { ClickLast(); }));
    if (buttonRotate) buttonRotate->onClick.AddListener(Delegate<void()>(this, "rotate", [this] { ClickRotateCurrent(); }));
    if (buttonRotateRight)
        buttonRotateRight->onClick.AddListener(Delegate<void()>(this, "rotateRight", [this] { ClickRotateRight(); }));
    pager_.index = 0;
    Layout();
    Refresh();
}

void GridTray::Refresh() {
    pager_.count = content ? content->childCount() : 0;
    pager_.inView = std::max(inView, 1);
    if (buttonLast) buttonLast->gameObject()->SetActive(pager_.ShowsLast());
    if (buttonNext) buttonNext->gameObject()->SetActive(pager_.ShowsNext());
    // Pieces gone or come back can move the first shown: the tray follows.
    if (content && FirstShown() != slidTo_) Slide();
    if (!content || !hideOutOfView) return;
    int first = FirstShown();
    for (int i = 0; i < content->childCount(); ++i)
        content->GetChild(i)->gameObject()->SetActive(i >= first && i < first + pager_.inView);
}

// With 5 pieces, 2 in view and index 4 this gives min(4, 3) = 3, so the last two stay shown; with
// 1 piece the difference is -1 and the outer max makes it 0.
int GridTray::FirstShown() const { return std::max(0, std::min(pager_.index, pager_.count - pager_.inView)); }

void GridTray::ClickRotateCurrent() { RotateAt(pager_.index); }

void GridTray::ClickRotateRight() { RotateAt(pager_.index + 1 < pager_.count ? pager_.index + 1 : pager_.index); }

void GridTray::RotateAt(int index) {
    if (!content || index < 0 || index >= content->childCount()) return;
    Transform* child = content->GetChild(index);
    child->Rotate(Vector3(0, 0, -90));
    // The picture has turned already; the footprint must turn with it, or the board would judge
    // the old shape.
    if (auto* piece = child->GetComponent<GridPiece>()) piece->Rotate();
}

void GridTray::StepBackIfPast() {
    // Counted anew, as the pager's count may date from before the piece left.
    pager_.count = content ? content->childCount() : 0;
    if (!pager_.StepBackIfPast()) return;
    Refresh();
    Slide();
}

void GridTray::ClickNext() {
    if (!pager_.Next()) return;
    Refresh();
    Slide();
}

void GridTray::ClickLast() {
    if (!pager_.Last()) return;
    Refresh();
    Slide();
}

void GridTray::Slide() {
    if (!content) return;
    Vector3 at = content->localPosition();
    slidTo_ = FirstShown();
    float step = static_cast<float>(slidTo_);
    // Layout runs right or down, so the parent moves left or up: a first shown position of 2 at
    // width 120 means x -240.
    Vector3 target = vertical ? Vector3(at.x, cellHeight * step, 0) : Vector3(-cellWidth * step, at.y, 0);
    // Only one slide may run; an older tween would still pull towards its own target.
    tweenlib::Tweens::Kill(this);
    tweenlib::DOLocalMove(content.get(), target, slideDuration)->SetTarget(this);
}

void GridTray::Insert(Transform* piece) {
    if (!content || !piece) return;
    piece->SetParent(content.get(), true);
    // Read after SetParent, so the count includes the new piece and the clamped index is in range.
    int last = content->childCount() - 1;
    piece->SetSiblingIndex(std::clamp(pager_.index, 0, std::max(last, 0)));
    Layout();
    Refresh();
}

void GridTray::Layout() {
    if (!content) return;
    for (int i = 0; i < content->childCount(); ++i) {
        float step = static_cast<float>(i);
        content->GetChild(i)->SetLocalPosition(vertical ? Vector3(0, -cellHeight * step, 0) : Vector3(cellWidth * step, 0, 0));
    }
}

}  // namespace kesh::gridkit

KESH_TYPE(kesh::gridkit::GridTray) {
    KESH_FIELDS(kesh::gridkit::GridTray, content, buttonNext, buttonLast, buttonRotate, buttonRotateRight, inView, hideOutOfView,
                cellWidth, cellHeight, vertical, slideDuration);
}
